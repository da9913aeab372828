// Skeletal actors and particle systems drawn headless: what an actor does, its skin, flip and tint
// show in the pixels; particles appear with a burst and are gone once stopped and spent.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "component_fixture.hpp"
#include "engine/components/actor_figure.hpp"
#include "engine/components/material_component.hpp"
#include "engine/components/particle_system_component.hpp"
#include "engine/components/skeleton_animation_component.hpp"
#include "engine/ui/scene_drawer.hpp"
#include "engine/video/headless_renderer.hpp"

namespace engine::testing {
namespace {

const Rgba kBackground{16, 18, 24, 255};

// Counts pixels whose summed red, green and blue difference exceeds 30, so slight shading
// differences do not count: 10 in each channel is still equal. Both images must have the same
// size, as the loops follow `a`.
int differingPixels(const RgbaImage& a, const RgbaImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Rgba p = a.at(x, y);
            const Rgba q = b.at(x, y);
            count += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ? 1 : 0;
        }
    }
    return count;
}

// The same measure against one colour; with the background colour it counts the pixels something
// was drawn on.
int pixelsUnlike(const RgbaImage& image, Rgba colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba p = image.at(x, y);
            count +=
                (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) > 30) ? 1 : 0;
        }
    }
    return count;
}

class FigureRenderTest : public ComponentTest {
  protected:
    // Done here rather than in a constructor because a fatal assertion needs a function it can
    // return from; a failure then stops the test before it uses a null renderer.
    void SetUp() override {
        std::string error;
        renderer_ = HeadlessRenderer::create(kCanvasWidth, kCanvasHeight, &error);
        ASSERT_NE(renderer_, nullptr) << error;
    }

    // Collects the scene afresh and draws it without advancing time, so two calls with no change
    // between them should show the same picture.
    RgbaImage render() {
        DrawList list;
        collectSceneDraws(engine_.world(), list, manifest_.get(), renderer_.get());
        renderer_->renderFrame(list, kBackground);
        return renderer_->readCanvasPixels();
    }

    SkeletonAnimationComponent& zombie() {
        GameObject& actor = object("zombie");
        // Places the actor's origin at the horizontal middle and 100 units below the centre; the
        // side and colour checks further down rely on this spot.
        actor.transform().setPosition(Vec3{0.0f, -100.0f, 0.0f});
        return actor.addComponent<SkeletonAnimationComponent>("Prefab/Monsters/Zombie");
    }

    // The actor's picture `seconds` into an animation.
    RgbaImage posed(SkeletonAnimationComponent& actor, const std::string& animation, float seconds) {
        // The clip is dereferenced unchecked, so the name has to be one of the animations in the
        // fixture's manifest.
        const bool loop = actor.skeleton().findClip(animation)->loop;
        actor.skeleton().setAnimation(animation, loop);
        // Moves only this skeleton; no engine frame runs and other components stay where they are.
        actor.skeleton().advance(seconds);
        return render();
    }

    std::unique_ptr<HeadlessRenderer> renderer_;
};

TEST_F(FigureRenderTest, EveryActionOfAnActorLooksDifferent) {
    SkeletonAnimationComponent& actor = zombie();
    struct Shot {
        std::string animation;
        float seconds;
    };
    // Each time lies inside its clip, such as 0.3 s of the 0.6 s attack, where the pose should
    // differ clearly from the others.
    const Shot shots[] = {
        {"idle", 0.25f}, {"walk", 0.2f}, {"melee_attack", 0.3f}, {"hurt", 0.25f}, {"die", 0.9f}};
    std::vector<RgbaImage> images;
    for (const Shot& shot : shots) {
        images.push_back(posed(actor, shot.animation, shot.seconds));
        // Makes sure that a figure of some size was drawn, so two images cannot count as different
        // merely because one is empty.
        EXPECT_GT(pixelsUnlike(images.back(), kBackground), 3000) << shot.animation;
    }
    for (std::size_t a = 0; a < images.size(); ++a) {
        // Starting at `a + 1` compares each pair once and never an image with itself: five images
        // give ten pairs.
        for (std::size_t b = a + 1; b < images.size(); ++b) {
            EXPECT_GT(differingPixels(images[a], images[b]), 400)
                << shots[a].animation << " and " << shots[b].animation << " look the same";
        }
    }
}

TEST_F(FigureRenderTest, SkinFlipAndTintChangeThePicture) {
    SkeletonAnimationComponent& actor = zombie();
    // The reference picture. No time passes afterwards, so each later difference comes from the
    // one setting changed.
    const RgbaImage plain = posed(actor, "melee_attack", 0.3f);

    actor.skeleton().setSkin("anvil");
    const RgbaImage skinned = render();
    EXPECT_GT(differingPixels(plain, skinned), 200);
    // Each change is undone before the next, so the flip is compared without the skin.
    actor.skeleton().clearSkin();

    actor.skeleton().setFlip(true, false);
    const RgbaImage flipped = render();
    EXPECT_GT(differingPixels(plain, flipped), 1000);
    // The lunge goes the other way: the figure's mass moves to the other side of its feet.
    auto massRight = [](const RgbaImage& image) {
        long left = 0, right = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const Rgba p = image.at(x, y);
                const bool drawn = std::abs(p.r - kBackground.r) + std::abs(p.g - kBackground.g) > 30;
                (x < kCanvasWidth / 2 ? left : right) += drawn ? 1 : 0;
            }
        }
        return right > left;
    };
    EXPECT_TRUE(massRight(plain));
    EXPECT_FALSE(massRight(flipped));
    actor.skeleton().setFlip(false, false);

    // The frozen look: a special shader with a blue emission.
    Material& material = actor.gameObject().getComponent<MaterialComponent>()->material();
    material.setShader("Frozen");
    material.setColor("_EmisColor", Rgba{0, 75, 223, 255});
    const RgbaImage frozen = render();
    // Samples a point 48 pixels right of the actor and 65 above its origin. Image rows grow
    // downwards, so the origin lies at the centre plus 100.
    const Rgba body = frozen.at(kCanvasWidth / 2 + 48, kCanvasHeight / 2 + 100 - 65);
    EXPECT_GT(body.b, body.r + 60);
    material.setShader(Material::kSkeletonShader);
    // No differing pixel means that skin, flip and shader all left nothing behind. The emission
    // colour is still set, but must not show with the skeleton shader.
    EXPECT_EQ(differingPixels(plain, render()), 0);
}

TEST_F(FigureRenderTest, AnActorIsDrawnAtItsMaterialsRenderOrder) {
    SkeletonAnimationComponent& actor = zombie();
    actor.skeleton().setAnimation("idle", true);
    actor.gameObject().getComponent<MaterialComponent>()->material().setRenderQueue(3001);
    DrawList list;
    collectSceneDraws(engine_.world(), list, nullptr, nullptr);
    // The figure consists of several draws. Each must carry the material's order, or parts of it
    // could be sorted apart from the rest.
    ASSERT_GT(list.size(), 3u);
    for (const DrawList::Entry& entry : list.entries()) {
        EXPECT_EQ(entry.order.renderOrder, 3001);
    }
    // Disabled, it draws nothing.
    actor.setEnabled(false);
    DrawList hidden;
    collectSceneDraws(engine_.world(), hidden, nullptr, nullptr);
    EXPECT_EQ(hidden.size(), 0u);
}

// The action word decides, whatever weapon or style stands before it: "bow_melee_attack" is an
// attack and "throw_hurt" is a hurt. An empty name gives no action.
TEST(ActorFigureTest, AnimationNamesOfTheBattleTellTheAction) {
    const std::pair<const char*, ActorAction> cases[] = {
        {"", ActorAction::None},
        {"idle", ActorAction::Idle},
        {"crossbow_idle", ActorAction::Idle},
        {"walk", ActorAction::Walk},
        {"rifle_attack", ActorAction::Attack},
        {"bow_melee_attack", ActorAction::Attack},
        {"minigun_attack", ActorAction::Attack},
        {"throw_hurt", ActorAction::Hurt},
        {"chainsaw_die", ActorAction::Die},
        {"entry", ActorAction::Entry},
        {"hide", ActorAction::Hide},
    };
    for (const auto& [name, action] : cases) {
        EXPECT_EQ(classifyAnimation(name), action) << name;
    }
}

TEST_F(FigureRenderTest, ParticlesBurstAndAreGoneOnceStoppedAndSpent) {
    GameObject& holder = object("blood");
    // A particle lives 0.4 s and the cycle lasts 0.5 s, so two frames of 0.1 s after the start the
    // first burst is still alive.
    ParticleSystemSettings settings;
    settings.loop = true;
    settings.duration = 0.5f;
    settings.startLifetime = 0.4f;
    settings.emissionCount = 12;
    settings.startSize = 24.0f;
    settings.startColor = MaterialColor{0.85f, 0.1f, 0.1f, 1.0f};
    auto& blood = holder.addComponent<ParticleSystemComponent>(settings);
    // Adding the component must not start it; nothing is drawn before `play`.
    EXPECT_EQ(pixelsUnlike(render(), kBackground), 0);

    blood.play();
    frames(2);
    DrawList list;
    collectSceneDraws(engine_.world(), list, nullptr, nullptr);
    // Each live particle is one draw entry.
    EXPECT_EQ(list.size(), blood.particles().particles().size());
    ASSERT_GT(list.size(), 0u);
    EXPECT_EQ(list.entries().front().order.renderOrder, blood.particles().material().renderQueue());
    const RgbaImage burst = render();
    EXPECT_GT(pixelsUnlike(burst, kBackground), 200);

    blood.stop();
    EXPECT_FALSE(blood.isPlaying());
    frames(1);
    EXPECT_GT(pixelsUnlike(render(), kBackground), 0);  // live particles finish their lifetime
    // Together with the frame before, 0.6 s have passed since the stop. That exceeds the 0.4 s
    // lifetime, so even the youngest particle is gone.
    frames(5);
    EXPECT_FALSE(blood.particles().isAlive());
    EXPECT_EQ(pixelsUnlike(render(), kBackground), 0);
}

TEST_F(FigureRenderTest, AnEffectThatPlaysWithItsObjectStartsWhenShownAndHoldsWhileHidden) {
    GameObject& aura = object("aura");
    aura.setActive(false);
    // The last argument makes the effect play along with its object. It is added while the object
    // is hidden, so it must wait.
    auto& effect = aura.addComponent<ParticleSystemComponent>(ParticleSystemSettings{}, true);
    frames(2);
    EXPECT_FALSE(effect.isPlaying());
    aura.setActive(true);
    // Checked before any frame runs: activation itself starts the effect.
    EXPECT_TRUE(effect.isPlaying());
    frames(2);
    const float shown = effect.particles().time();
    EXPECT_GT(shown, 0.0f);
    aura.setActive(false);
    frames(2);
    // The effect's clock must stand still while hidden; had it run on, two frames would have added
    // 0.2 s.
    EXPECT_FLOAT_EQ(effect.particles().time(), shown);
}

}  // namespace
}  // namespace engine::testing
