// The damage multiplier banner: its localised text, the refresh after activation and the heartbeat
// that plays exactly while it is active.

#include "battle/DamageMultiply.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/LevelData.hpp"
#include "engine/components/audio_source_component.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/label.hpp"
#include "tests/core/RunFixture.hpp"

namespace {

// Checks a banner that writes the damage multiplier as text and controls a looping heartbeat
// through its active state. The fixture builds a small "_zombies" scene with the level data, its
// audio source and an inactive banner. Tests then set the multiplier or switch the banner, and
// read the label and the sound.
constexpr const char* kHeartbeat = "Sounds/hearbeat";

class DamageMultiplyTest : public run_fixture::RunFixture {
  protected:
    void SetUp() override {
        RunFixture::SetUp();
        // The clip is registered under the same name that the level data gives below, so the
        // banner's request finds it.
        audio->setClips({{kHeartbeat, {kHeartbeat, engine::ClipKind::Sfx, 0.85f}}});
        scenario->engine().setService(
            std::make_shared<engine::Localization>(engine::Resources::dataDir() / "localization"));
        scenario->engine().scenes().registerScene("_zombies", [](engine::World& world) {
            engine::GameObject& holder = world.createObject("LevelData");
            holder.addComponent<engine::AudioSourceComponent>();
            holder.addComponent<LevelData>().hearbeat = kHeartbeat;
            engine::GameObject& banner = world.createObject("damageMultiply");
            engine::GameObject& text = world.createObject("Label", &banner);
            // The label is wired while the banner is built, before any activation can need it.
            banner.addComponent<DamageMultiply>().label = &text.addComponent<engine::Label>();
            // Starts inactive, so the heartbeat and the text refresh begin when a test activates
            // the banner.
            banner.setActive(false);
        });
        startOnMap();
        scenario->engine().loadScene("_zombies");
        scenario->runFrames(2);
        // The banner is inactive at this point, and a search without Include would be expected to
        // miss it.
        banner = scenario->require("damageMultiply", engine::Inactive::Include);
        multiply = banner->getComponent<DamageMultiply>();
        text = multiply->label.get();
        sound = &scenario->require("LevelData")->getComponent<engine::AudioSourceComponent>()->source();
    }

    engine::GameObject* banner = nullptr;
    DamageMultiply* multiply = nullptr;
    engine::Label* text = nullptr;
    engine::AudioSource* sound = nullptr;
};

TEST_F(DamageMultiplyTest, WritingTheMultiplierShowsItInItsShortestForm) {
    struct Case {
        float damage;
        const char* shown;
    };
    // Trailing zeros and a bare decimal point are dropped: 3.0 is shown as "x3", while 1.5 keeps
    // its fraction.
    const Case cases[] = {
        {1.5f, "Damage x1.5"}, {3.0f, "Damage x3"}, {2.5f, "Damage x2.5"}, {1.0f, "Damage x1"}};
    for (const Case& c : cases) {
        multiply->setDamage(c.damage);
        EXPECT_EQ(multiply->damage(), c.damage);
        EXPECT_EQ(text->text(), c.shown);
    }
}

TEST_F(DamageMultiplyTest, ActivationRefreshesTheTextLaterAndLoopsTheHeartbeatUntilDeactivated) {
    multiply->setDamage(2.5f);
    EXPECT_EQ(text->text(), "Damage x2.5");
    EXPECT_FALSE(sound->isPlaying());

    // Blanked so that the refresh can be seen. The text is still empty 0.15 s after activation and
    // back by 0.25 s, whereas the sound starts at once.
    text->setText("");
    banner->setActive(true);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(sound->loop());
    EXPECT_EQ(sound->clip(), kHeartbeat);
    scenario->runSeconds(0.15f);
    EXPECT_EQ(text->text(), "");
    scenario->runSeconds(0.1f);
    EXPECT_EQ(text->text(), "Damage x2.5");
    scenario->runSeconds(2.0f);
    EXPECT_TRUE(sound->isPlaying());

    banner->setActive(false);
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(DamageMultiplyTest, AnActiveBannerEndsWithTheRunWithoutFault) {
    banner->setActive(true);
    ASSERT_TRUE(sound->isPlaying());
    // Shuts down while the heartbeat is still playing, so the banner is torn down in its active
    // state.
    scenario->engine().shutdown();
    EXPECT_EQ(scenario->find("damageMultiply", engine::Inactive::Include), nullptr);
}

}  // namespace
