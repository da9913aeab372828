/*
 * Turns one hero's stored rank, experience and health into the card's labels and bar fills. update
 * does this once each time initHeroSlide is cleared, calling RankFill and HealthFill, which are
 * static and work from their arguments and Hero's figures. The chosen look is separate:
 * setHeroActiveState applies it at once and reads nothing from the store.
 */
#include "map/HeroSlide.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/Hero.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/color.hpp"

namespace {
constexpr std::int32_t kTopRank = 50;

// std::clamp lets NaN through, so 0/0 has to be caught before it. An infinite ratio, such as 5 hp
// over 0 health, gives an empty bar too, not a full one.
float unitFill(float value) {
    if (!std::isfinite(value)) {
        return 0.0f;
    }
    return std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

float HeroSlide::RankFill(std::int32_t rank, std::int32_t exp) {
    // A damaged rank below 1 would read 0/0: it shows as rank 1.
    const std::int32_t shown = std::max(rank, 1);
    if (shown >= kTopRank) {
        return 1.0f;
    }
    // If two neighbouring ranks started at 100 and 300, then 150 experience would fill (150 - 100)
    // / (300 - 100) = 0.25.
    const float start = Hero::GetExperienceByRank(shown);
    const float next = Hero::GetExperienceByRank(shown + 1);
    return unitFill((static_cast<float>(exp) - start) / (next - start));
}

float HeroSlide::HealthFill(HeroName hero, std::int32_t hpRank, std::int32_t hp) {
    const float health = Hero::GetHeroHealth(hpRank, hero)["health"];
    return unitFill(static_cast<float>(hp) / health);
}

void HeroSlide::setHeroActiveState(bool active) {
    heroActiveState_ = active;
    const float scale = active ? 1.05f : 1.0f;
    transform().setLocalScale({scale, scale, scale});
    if (engine::Sprite* back = bgSprite.get()) {
        back->setColor(active ? engine::Color::fromBytes(57, 174, 0, 255)
                              : engine::Color::fromBytes(160, 108, 53, 255));
    }
    if (engine::Sprite* back = bg2Sprite.get()) {
        back->setColor(active ? engine::Color::fromBytes(180, 197, 169, 255)
                              : engine::Color::fromBytes(233, 226, 208, 255));
    }
}

void HeroSlide::update(float) {
    if (initHeroSlide) {
        return;
    }
    const std::string hero = EnumLowerName(heroName);
    rank = EncryptedPlayerPrefs::GetInt(hero + "_rank", 0);
    exp = EncryptedPlayerPrefs::GetInt(hero + "_exp", 0);
    hp = EncryptedPlayerPrefs::GetInt(hero + "_hp", 0);
    hpRank = EncryptedPlayerPrefs::GetInt(hero + "_hp_rank", 0);
    if (engine::Label* label = rankLabel.get()) {
        // The field keeps the stored rank, 0 for a hero with no entry; the label raises it to 1,
        // as RankFill does.
        label->setText(std::to_string(std::max(rank, 1)));
    }
    if (engine::Sprite* bar = rankBar.get()) {
        bar->setFillAmount(RankFill(rank, exp));
    }
    if (engine::Label* label = hpLabel.get()) {
        label->setText(std::to_string(hp));
    }
    if (engine::Sprite* bar = hpBar.get()) {
        bar->setFillAmount(HealthFill(heroName, hpRank, hp));
    }
    initHeroSlide = true;
}
