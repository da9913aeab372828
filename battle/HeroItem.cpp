/*
 * Turns a hero's progress into a drawn row: update calls Fill while initHeroItem is false, and
 * Fill sets it again at its end, so the work is done once per clearing. The numbers come from the
 * live hero or, failing that, from the saved progress. This battle's experience is added before
 * the new rank is worked out, and a rank-up also reports its gold to the popup. The references
 * have to be set before the flag is cleared, because Fill reads them just then.
 */
#include "battle/HeroItem.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "battle/GameEndPopup.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/NumberLabel.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

namespace {

constexpr engine::Color kDeadTint = engine::Color::fromBytes(88, 88, 88, 255);
constexpr engine::Color kLivingName = engine::Color::fromBytes(104, 50, 12, 255);

}  // namespace

std::string HeroItem::HealthText(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

// False undoes what true did, so the same row can be filled again for a living hero.
void HeroItem::heroDeadState(bool dead) {
    if (auto* cross = crossSprite.get()) {
        cross->gameObject().setActive(dead);
    }
    for (const auto& picture : {avatarSprite, ringSprite, plankSprite}) {
        if (auto* sprite = picture.get()) {
            sprite->setColor(dead ? kDeadTint : engine::kWhite);
        }
    }
    if (auto* name = nameLabel.get()) {
        name->setColor(dead ? engine::kBlack : kLivingName);
    }
}

void HeroItem::update(float) {
    if (!initHeroItem) {
        Fill();
    }
}

void HeroItem::Fill() {
    const Hero* hero = heroParams.get();
    // A hero at zero health who is not marked dead is passed over, and the saved values are used
    // as if there were no hero.
    if (hero != nullptr && (hero->_hp != 0.0f || hero->isDead)) {
        rank = hero->_rank;
        exp = hero->_exp;
        hp = hero->_hp;
        hpRank = hero->_hpRank;
    } else {
        const std::string name = EnumLowerName(heroName);
        rank = EncryptedPlayerPrefs::GetInt(name + "_rank", 1);
        exp = static_cast<float>(EncryptedPlayerPrefs::GetInt(name + "_exp", 0));
        hp = static_cast<float>(EncryptedPlayerPrefs::GetInt(name + "_hp", 0));
        hpRank = EncryptedPlayerPrefs::GetInt(name + "_hp_rank", 1);
    }
    const float e0 = Hero::GetExperienceByRank(rank);
    // GetExperienceByRank gives 0 beyond rank 50, so at the top rank both ends of the span are
    // made equal.
    const float e1 = rank >= 50 ? e0 : Hero::GetExperienceByRank(rank + 1);
    StatParameters health = Hero::GetHeroHealth(hpRank, heroName);
    const float fullHealth = health["health"];
    heroDeadState(hero != nullptr && hero->isDead);

    GameEndPopup* popup = gameEndPopup.get();
    const MainGameSystem* controller = popup != nullptr ? popup->mgs.get() : nullptr;
    const bool won = controller != nullptr && controller->isLevelWon;
    const std::int32_t battleExp = hero != nullptr ? hero->currentExp : 0;
    // A battle that is not won pays a tenth, rounded down: 57 gives 570 / 100 = 5. Without a popup
    // or controller it counts as not won.
    const std::int32_t earned = won ? battleExp : battleExp * 10 / 100;
    exp += static_cast<float>(earned);
    const std::int32_t newRank = Hero::GetRankByExperience(exp);
    if (newRank > rank) {
        if (engine::GameObject* marker = levelUpGo.get()) {
            marker->setActive(true);
        }
        if (auto* label = rankLabel.get()) {
            label->setText(std::to_string(newRank));
        }
        if (popup != nullptr) {
            // The gold follows the rank reached: going from 3 to 5 reports 500 once.
            popup->AddLevelUpGold(100 * newRank);
        }
    } else {
        if (engine::GameObject* marker = levelUpGo.get()) {
            marker->setActive(false);
        }
        if (auto* label = rankLabel.get()) {
            label->setText(std::to_string(rank));
        }
    }
    if (auto* bar = rankBar.get()) {
        if (newRank >= 50) {
            bar->setFillAmount(1.0f);
        } else {
            const float f = e1 > e0 ? (exp - e0) / (e1 - e0) : 1.0f;
            bar->setFillAmount(f > 1.0f ? f - 1.0f : f);
        }
    }
    if (auto* label = hpLabel.get()) {
        label->setText(HealthText(hp));
    }
    if (auto* bar = hpBar.get(); bar != nullptr && fullHealth > 0.0f) {
        bar->setFillAmount(hp / fullHealth);
    }
    earnedExp = earned;
    initHeroItem = true;
}
