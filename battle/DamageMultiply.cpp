/*
 * Keeps the multiplier's text current and ties the battle's audio source to the banner's active
 * state. SetText serves both setDamage and the delayed call that onEnable schedules; it reads
 * _damage at that moment, so the last stored value is the one shown. The source belongs to the
 * manager's LevelData: enabling the banner gives it a clip and starts it, disabling the banner
 * stops it.
 */
#include "battle/DamageMultiply.hpp"

#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "engine/components/audio_source_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/label.hpp"

namespace {

// The battle's sound holder as the run-wide manager found it. Looked up without making a manager:
// the banner is also disabled while the scene or the whole run is torn down.
LevelData* battleSoundHolder(engine::World& world) {
    LevelManager* manager = engine::findComponent<LevelManager>(world, engine::Inactive::Include);
    return manager != nullptr ? manager->levelData.get() : nullptr;
}

}  // namespace

void DamageMultiply::setDamage(float value) {
    _damage = value;
    SetText();
}

void DamageMultiply::SetText() {
    engine::Label* text = label.get();
    // Without a label the multiplier is still stored; only the text is skipped.
    if (text == nullptr) {
        return;
    }
    if (const engine::Localization* texts = engine().service<engine::Localization>()) {
        text->setText(texts->format(messageKey, _damage));
    } else {
        // Without the localization service the key itself serves as the pattern.
        text->setText(engine::formatPlaceholders(messageKey, {engine::placeholderText(_damage)}));
    }
}

void DamageMultiply::onEnable() {
    invoke("SetText", textDelaySeconds, &DamageMultiply::SetText);
    LevelData* holder = battleSoundHolder(world());
    if (engine::AudioSourceComponent* source = holder != nullptr ? holder->audio.get() : nullptr) {
        source->source().setLoop(true);
        source->source().setClip(holder->hearbeat);
        source->source().play();
    }
}

void DamageMultiply::onDisable() {
    LevelData* holder = battleSoundHolder(world());
    if (engine::AudioSourceComponent* source = holder != nullptr ? holder->audio.get() : nullptr) {
        source->source().stop();
    }
}
