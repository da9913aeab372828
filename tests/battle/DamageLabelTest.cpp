// The floating damage label: where it goes, its text and tint, its rise and fade, its end.

#include "battle/DamageLabel.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "battle/EffectTemplates.hpp"
#include "engine/harness/scenario.hpp"
#include "engine/ui/label.hpp"

namespace {

// Follows one floating label from creation to its end in a bare scenario with no battle loaded.
// Each test creates the label from its template through make, starts it with go and then steps the
// time, reading position, text, tint and alpha. The label destroys its own object, so the fixture
// holds a handle, which gives null afterwards, and not a pointer.
class DamageLabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterEffectTemplates(s.engine().templates());
        drawAfter = &s.world().createObject("drawAfter");
        // An offset other than zero makes local and world positions differ, so the position checks
        // show that go places the label relative to its parent.
        drawAfter->transform().setLocalPosition({5.0f, 7.0f, 0.0f});
        panelA = &s.world().createObject("charactersPanel");
        panelB = &s.world().createObject("otherPanel");
    }

    // The caller's part: create the template and take its DamageLabel.
    DamageLabel& make() {
        engine::GameObject* made = s.engine().instantiate(DamageLabel::templatePath).get();
        EXPECT_NE(made, nullptr);
        labelObject = made->handle();
        return *made->getComponent<DamageLabel>();
    }
    // Looks the label up anew on each call and dereferences it unchecked, so it may be used only
    // while the object is alive.
    engine::Label& label() { return *labelObject.get()->getComponent<engine::Label>(); }

    engine::Scenario s;
    engine::GameObject* drawAfter = nullptr;
    engine::GameObject* panelA = nullptr;
    engine::GameObject* panelB = nullptr;
    engine::ObjectHandle labelObject;
};

TEST_F(DamageLabelTest, GoesUnderDrawAfterWithItsTextAndTintWhateverThePanel) {
    ASSERT_TRUE(s.engine().templates().has("Prefab/UI/DamageLabel"));
    const engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    struct Case {
        const char* what;
        bool useOtherPanel;
        std::optional<engine::Color> color;
        engine::Color expectedTint;
    };
    const Case cases[] = {
        {"no colour", false, std::nullopt, engine::kWhite},
        {"green", false, green, green},
        {"another panel", true, green, green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel argument doesn't choose the parent: both panels lead to drawAfter.
        make().go("-125", c.useOtherPanel ? panelB : panelA, {30.0f, -12.5f}, c.color);
        engine::GameObject* shown = labelObject.get();
        EXPECT_EQ(shown->parent(), drawAfter);
        // Depth is 1 straight after go and 0 once the rise is over, as the next test shows.
        EXPECT_EQ(shown->transform().localPosition(), engine::Vec3(30.0f, -12.5f, 1.0f));
        EXPECT_EQ(shown->transform().localScale(), engine::Vec3(3.0f, 3.0f, 1.0f));
        EXPECT_EQ(label().text(), "-125");
        EXPECT_EQ(label().color().r, c.expectedTint.r);
        EXPECT_EQ(label().color().g, c.expectedTint.g);
        EXPECT_EQ(label().color().b, c.expectedTint.b);
    }
}

TEST_F(DamageLabelTest, RisesFortyUnitsWhileFadingInThenFadesOutAndIsGone) {
    make().go("12", panelA, {100.0f, 50.0f}, std::nullopt);
    EXPECT_EQ(label().alpha(), 0.0f);

    s.runFrames(1);
    EXPECT_GT(label().alpha(), 0.0f);
    EXPECT_LT(label().alpha(), 0.1f);
    EXPECT_GT(labelObject.get()->transform().localPosition().y, 50.0f);

    // One frame has already run, so its step is taken off to land on 0.5 s exactly. The label has
    // then risen from y 50 to 90 and is fully opaque.
    s.runSeconds(0.5f - s.stepSeconds());
    EXPECT_EQ(labelObject.get()->transform().localPosition(), engine::Vec3(100.0f, 90.0f, 0.0f));
    EXPECT_EQ(label().alpha(), 1.0f);
    EXPECT_EQ(labelObject.get()->transform().localScale(), engine::Vec3(3.0f, 3.0f, 1.0f));

    // Held until 0.8 s, faded out 0.2 s later, destroyed 1.1 s after go (to the next frame).
    s.runSeconds(0.25f);
    EXPECT_EQ(label().alpha(), 1.0f);
    // This brings the time to 1.05 s: the fade ended at 1.0 s, but the object lives on until 1.1
    // s.
    s.runSeconds(0.3f);
    ASSERT_NE(labelObject.get(), nullptr);
    EXPECT_EQ(label().alpha(), 0.0f);
    EXPECT_EQ(labelObject.get()->transform().localPosition(), engine::Vec3(100.0f, 90.0f, 0.0f));
    s.runSeconds(0.1f);
    EXPECT_EQ(labelObject.get(), nullptr);
}

TEST_F(DamageLabelTest, WithoutDrawAfterItStillShowsAndEnds) {
    // With no drawAfter in the world the label must stay without a parent and still run to its
    // end, so 1.2 s is enough to see it gone.
    s.world().destroyNow(*drawAfter);
    make().go("7", panelA, {1.0f, 2.0f}, std::nullopt);
    EXPECT_EQ(labelObject.get()->parent(), nullptr);
    EXPECT_EQ(label().text(), "7");
    s.runSeconds(1.2f);
    EXPECT_EQ(labelObject.get(), nullptr);
}

}  // namespace
