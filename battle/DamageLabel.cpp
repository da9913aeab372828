#include "battle/DamageLabel.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/label.hpp"

engine::Label* DamageLabel::label() const {
    return gameObject().getComponentInChildren<engine::Label>(engine::Inactive::Include);
}

void DamageLabel::go(const std::string& damage, engine::GameObject* panel, engine::Vec2 lastPos,
                     std::optional<engine::Color> color) {
    if (engine::GameObject* drawAfter = engine::findObject(world(), drawAfterName)) {
        gameObject().setParent(drawAfter);
    } else {
        // Without the layer the label still shows where it is, only perhaps under an actor.
        engine::Log::warning("DamageLabel: no scene object named \"drawAfter\"");
    }
    transform().setLocalScale({3.0f, 3.0f, 1.0f});
    transform().setLocalPosition({lastPos.x, lastPos.y, 1.0f});
    startRoutine("animStart", animStart());
    if (engine::Label* text = label()) {
        // The tint only: the label's opacity belongs to the fade.
        const engine::Color tint = color.value_or(engine::kWhite);
        text->setColor({tint.r, tint.g, tint.b, text->alpha()});
        text->setText(damage);
    }
}

engine::Routine DamageLabel::animStart() {
    engine::TweenRunner& tweens = engine().tweens();
    const engine::Vec3 v = transform().localPosition();
    const engine::Label* text = label();
    // The fade starts from the opacity the label has now, before go() tints it.
    const float startAlpha = text != nullptr ? text->alpha() : 0.0f;
    tweens.alpha(gameObject(), 1.0f, fadeInSeconds).from(startAlpha);
    tweens.moveLocal(gameObject(), {v.x, v.y + riseUnits, 0.0f}, fadeInSeconds);
    co_await engine::waitSeconds(holdSeconds);
    tweens.alpha(gameObject(), 0.0f, fadeOutSeconds);
    co_await engine::waitSeconds(fadeOutWaitSeconds);
    world().destroy(gameObject());
}
