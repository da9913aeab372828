/*
 * Compares the mission just reached with the opening missions of walls, strikes, weapons and
 * survival, and for a match fills the shared message box, does the store writes and shows the box.
 * Control runs from Announce through four independent steps, each of which goes through announce
 * for the sound and the texts. The stored ranks keep wall, strike and weapon openings from being
 * repeated. A missing box suppresses only the display, since the writes do not depend on it.
 */
#include "map/MissionUnlocks.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "achievements/AchievementSites.hpp"
#include "battle/Wall.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "core/HeroEnums.hpp"
#include "core/LevelManager.hpp"
#include "core/MapLevelData.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "core/PowerStrikeEnums.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/world.hpp"
#include "engine/localization/text_format.hpp"
#include "map/MapServices.hpp"

namespace {

constexpr std::int32_t kSurvivalMission = 110;

std::string text(engine::World& world, std::string_view key) {
    return PopupsContainer::LocalizedText(world.engine(), key);
}

struct Announcement {
    std::string message;
    std::string title;  // empty: the box keeps its title
    MessagePopup::MessageType type = MessagePopup::MessageType::NONE;
    std::string picture;
};

// Plays the clip and fills the box but does not show it, so that the caller can still set fields
// such as wallRank or heroWeapon and write the store before calling show. Returns null when there
// is no container or no box; the clip has been requested by then, and callers must carry on with
// their writes.
MessagePopup* announce(engine::World& world, const Announcement& what) {
    LevelManager& manager = LevelManager::Instance();
    if (const MapLevelData* sounds = manager.mapLevelData.get()) {
        manager.PlaySingleShot(sounds->weaponOpened);
    }
    PopupsContainer* popups = manager.popupContainer.get();
    MessagePopup* box = popups != nullptr ? popups->messagePopup.get() : nullptr;
    if (box == nullptr) {
        return nullptr;
    }
    if (engine::Label* message = box->message.get()) {
        message->setText(what.message);
    }
    if (engine::Label* title = box->title.get(); title != nullptr && !what.title.empty()) {
        title->setText(what.title);
    }
    box->messageType = what.type;
    if (engine::Sprite* picture = box->sprite.get()) {
        picture->setSpriteName(what.picture);
    }
    (void)world;
    return box;
}

// The chain of strikes in the order they open; the stored "power_strike" is the furthest reached.
constexpr std::string_view kStrikeChain[] = {"minigun", "medkit", "flamethrower", "icethrower", "launcher"};

// Gives the position in the chain, or -1 for a name outside it: "medkit" gives 1 and "launcher" 4.
// The comparison is exact, so names must come in lower case, and the bound 5 has to follow the
// length of the array.
int chainIndex(std::string_view strike) {
    for (int i = 0; i < 5; ++i) {
        if (kStrikeChain[i] == strike) {
            return i;
        }
    }
    return -1;
}

}  // namespace

void MissionUnlocks::Announce(engine::World& world, std::int32_t mission) {
    OpenWallRanks(world, mission);
    OpenPowerStrikes(world, mission);
    OpenWeaponRanks(world, mission);
    OpenSurvival(world, mission);
}

void MissionUnlocks::OpenWallRanks(engine::World& world, std::int32_t mission) {
    for (std::int32_t rank = 1; rank <= 5; ++rank) {
        const auto opensAt = static_cast<std::int32_t>(Wall::GetWallParameters(rank)["openAtMission"]);
        // The stored rank is the second guard: with wall_rank at 3, ranks 1 to 3 are passed over
        // even if their opening mission matches, and only 4 and 5 can be announced.
        if (opensAt != mission || EncryptedPlayerPrefs::GetInt("wall_rank", 0) >= rank) {
            continue;
        }
        const std::string r = std::to_string(rank);
        MessagePopup* box =
            announce(world, {engine::formatPlaceholders(text(world, "wall_new_rank_opened"), {r}),
                             text(world, "good_news"), MessagePopup::MessageType::WALL_NEW, "wall" + r});
        if (box != nullptr) {
            box->wallRank = rank;
        }
        // Only the flag of this rank is written, for example "wall3_new"; wall_rank itself is not
        // raised by an opening.
        EncryptedPlayerPrefs::SetInt("wall" + r + "_new", 1);
        MapServices::RefreshPowerupButtons(world);
        if (box != nullptr) {
            box->show(true);
        }
    }
}

void MissionUnlocks::OpenPowerStrikes(engine::World& world, std::int32_t mission) {
    LevelManager& manager = LevelManager::Instance();
    for (std::int32_t value = 0; value <= static_cast<std::int32_t>(PowerStrikeName::NONE); ++value) {
        const auto strike = static_cast<PowerStrikeName>(value);
        // Read afresh on each pass, because an opening in an earlier pass of this same loop moves
        // the stored strike forward.
        const std::string stored = EncryptedPlayerPrefs::GetString("power_strike", "minigun");
        // The launcher ends the chain, so once it is stored nothing is left to open.
        if (stored == "launcher") {
            return;
        }
        if (strike == PowerStrikeName::NONE || strike == PowerStrikeName::MINIGUN) {
            continue;
        }
        const std::string name = EnumLowerName(strike);
        // Strikes at or before the stored one in the chain are owned already.
        const int storedIndex = chainIndex(stored);
        // With "flamethrower" stored (index 2), medkit (1) and flamethrower (2) are skipped while
        // icethrower (3) goes on to the mission test. With "minigun" stored the index is 0 and
        // this test skips nothing.
        if (storedIndex >= 1 && chainIndex(name) <= storedIndex) {
            continue;
        }
        const PowerStrikeCollection::PowerStrikeContainer* record =
            manager.psCollection.GetPowerStrikeByName(EnumName(strike));
        const PowerStrikeCollection::Rank* first = record != nullptr ? record->GetRankById(1) : nullptr;
        if (first == nullptr || first->OpenAtMission != mission ||
            EncryptedPlayerPrefs::GetInt(name + "_rank", 0) > 0) {
            continue;
        }
        MessagePopup* box =
            announce(world, {engine::formatPlaceholders(text(world, "powerup_opened"), {text(world, name)}),
                             text(world, "good_news"), MessagePopup::MessageType::BUS_NEW, name + "_pic"});
        EncryptedPlayerPrefs::SetInt(name + "_new", 1);
        MapServices::RefreshPowerupButtons(world);
        // Unlike walls and weapons, a strike is granted at once: it gets rank 1 and becomes the
        // furthest one reached. Both writes matter, as the rank blocks a second announcement and
        // "power_strike" feeds the chain test of the following passes.
        EncryptedPlayerPrefs::SetInt(name + "_rank", 1);
        EncryptedPlayerPrefs::SetString("power_strike", name);
        AchievementSites::StrikeUnlocked();
        if (box != nullptr) {
            box->show(true);
        }
    }
}

void MissionUnlocks::OpenWeaponRanks(engine::World& world, std::int32_t mission) {
    LevelManager& manager = LevelManager::Instance();
    // The loop takes KATANA as the last enumerator, so a weapon added after it would not be looked
    // at.
    for (std::int32_t value = 0; value <= static_cast<std::int32_t>(WeaponName::KATANA); ++value) {
        const auto weapon = static_cast<WeaponName>(value);
        const WeaponCollection::WeaponContainer* record =
            manager.wCollection.GetWeaponByName(EnumName(weapon));
        if (record == nullptr) {
            continue;
        }
        const std::string name = EnumLowerName(weapon);
        for (std::int32_t rank = 1; rank <= 5; ++rank) {
            const WeaponCollection::Rank* entry = record->GetRankById(rank);
            // A weapon stored at rank 2 can be announced only for ranks 3 to 5, and only for a
            // rank whose opening mission is exactly this one.
            if (entry == nullptr || entry->OpenAtMission != mission ||
                EncryptedPlayerPrefs::GetInt(name + "_rank", 0) >= rank) {
                continue;
            }
            MessagePopup* box =
                announce(world, {engine::formatPlaceholders(text(world, "weapon_new_rank_opened"),
                                                            {text(world, name), std::to_string(rank)}),
                                 text(world, "good_news"), MessagePopup::MessageType::WEAPON_NEW, name});
            if (box != nullptr) {
                box->hero = record->Owner;
                box->heroWeapon = name;
            }
            // The flag is kept per weapon, not per rank as for walls, and the weapon's stored rank
            // stays unchanged.
            EncryptedPlayerPrefs::SetInt(name + "_new", 1);
            MapServices::RefreshHeroButtons(world);
            if (box != nullptr) {
                box->show(true);
            }
        }
    }
}

// Works without a stored guard: it writes nothing, so each call with mission 110 makes the
// announcement.
void MissionUnlocks::OpenSurvival(engine::World& world, std::int32_t mission) {
    if (mission != kSurvivalMission) {
        return;
    }
    MessagePopup* box = announce(world, {text(world, "survival_open"), "",
                                         MessagePopup::MessageType::SURVIVAL_OPEN, "mission_survival"});
    if (box != nullptr) {
        box->show(true);
    }
}
