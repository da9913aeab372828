/*
 * Runs one bus strike button from charging to the start of the attack. After the bus is ready,
 * update calls InitPowerStrikes once, which copies the strike's rank values to the bus and makes
 * the button available. Feed then fills the gauge, update makes a full button pulse and clickable,
 * and OnButtonClick empties it and drives the bus in. BusMovingFinished starts the attack when the
 * bus has arrived. The object's name decides which strike it is.
 */
#include "battle/PowerStrike.hpp"

#include <algorithm>

#include "battle/Bus.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/UIElements.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/Extensions.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/PowerStrikeCollection.hpp"
#include "core/TableResource.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kDriveInSeconds = 0.5f;
constexpr engine::Vec3 kStrikeStand{-220.0f, -72.0f, -3.0f};

// The order in which the bus unlocks its strikes.
constexpr const char* kUnlockOrder[] = {Bus::MINIGUN, Bus::MEDKIT, Bus::FLAMETHROWER, Bus::ICETHROWER,
                                        Bus::LAUNCHER};

// An unknown name gives -1, below every strike, while the overload for the enum gives 99, above
// every strike. An unknown value on either side therefore unlocks nothing.
int unlockIndex(const std::string& strike) {
    for (int i = 0; i < 5; ++i) {
        if (strike == kUnlockOrder[i]) {
            return i;
        }
    }
    return -1;
}

int unlockIndex(PowerStrikeName name) {
    switch (name) {
        case PowerStrikeName::MINIGUN:
            return 0;
        case PowerStrikeName::MEDKIT:
            return 1;
        case PowerStrikeName::FLAMETHROWER:
            return 2;
        case PowerStrikeName::ICETHROWER:
            return 3;
        case PowerStrikeName::LAUNCHER:
            return 4;
        default:
            return 99;
    }
}

}  // namespace

// Matches the exact object name, so renaming one of these objects leaves its button unavailable.
std::optional<PowerStrike::Kind> PowerStrike::KindOf(const std::string& objectName) {
    static const std::pair<const char*, Kind> kinds[] = {
        {"MinigunStrike", {Name::MINIGUN, "minigun_rank", "minigun_charged", "minigun_attack"}},
        {"MedkitStrike", {Name::MEDKIT, "medkit_rank", "medkit_charged", "medkit_attack"}},
        {"FireStrike",
         {Name::FLAMETHROWER, "flamethrower_rank", "flamethrower_charged", "flamethrower_attack"}},
        {"IceStrike", {Name::ICETHROWER, "icethrower_rank", "icethrower_charged", "icethrower_attack"}},
        {"LauncherStrike", {Name::LAUNCHER, "launcher_rank", "launcher_charged", "launcher_attack"}},
    };
    for (const auto& [object, kind] : kinds) {
        if (objectName == object) {
            return kind;
        }
    }
    return std::nullopt;
}

// Strikes up to the last one reached are open: with FLAMETHROWER (2) as the last, MEDKIT (1) is
// open and ICETHROWER (3) is locked. MINIGUN is open even when nothing is recorded.
bool PowerStrike::IsUnlocked(Name name, const std::string& lastPowerStrike) {
    if (name == Name::MINIGUN) {
        return true;
    }
    return unlockIndex(name) <= unlockIndex(lastPowerStrike);
}

void PowerStrike::start() {
    if (!mgs) {
        mgs = engine::findComponent<MainGameSystem>(world(), engine::Inactive::Include);
    }
    LM = &LevelManager::Instance();
    // Clickable only while full.
    SetClickable(false);
}

void PowerStrike::SetClickable(bool on) {
    if (auto* area = gameObject().getComponent<engine::ClickArea>()) {
        area->setOn(on);
    }
}

void PowerStrike::SetFull(float fill) {
    if (engine::GameObject* full = gameObject().childNamed("full")) {
        if (auto* sprite = full->getComponent<engine::Sprite>()) {
            sprite->setFillAmount(fill);
        }
    }
}

void PowerStrike::update(float) {
    MainGameSystem* controller = mgs.get();
    // Waits for the bus's startInit because InitPowerStrikes reads lastPowerStrike from the bus
    // and writes the attack values to it.
    if (!init && controller != nullptr && controller->_bus.valid() && controller->_bus->startInit) {
        InitPowerStrikes();
    }
    if (!available) {
        return;
    }
    // The clamp makes the equality test below exact. isBlinking lets the full state be set up once
    // per charge instead of on each frame.
    currentPower = std::min(currentPower, maxPower);
    if (currentPower == maxPower && !isBlinking) {
        // playSound is off only for a charge restored by InitPowerStrikes, so a strike that starts
        // the battle full makes no sound. Later charges do.
        if (playSound && LM && LM->levelData) {
            LM->PlaySingleShot(LM->levelData->powerupReady);
        }
        SetFull(1.0f);
        SetClickable(true);
        engine()
            .tweens()
            .scaleLocal(gameObject(), {kPulseScale, kPulseScale, kPulseScale}, kPulseSeconds)
            .setEase(engine::Ease::InOutSine)
            .setLoops(-1, engine::LoopMode::PingPong);
        playSound = true;
        isBlinking = true;
    }
}

// Sets init first, so a failed setup is not tried again on each frame. Each early return leaves
// available false, and then Feed, update and the click do nothing.
void PowerStrike::InitPowerStrikes() {
    init = true;
    const std::optional<Kind> kind = KindOf(gameObject().name());
    MainGameSystem* controller = mgs.get();
    Bus* bus = controller != nullptr ? controller->_bus.get() : nullptr;
    if (!kind || bus == nullptr) {
        return;
    }
    if (!IsUnlocked(kind->name, bus->lastPowerStrike)) {
        if (auto* gauge = bar.get()) {
            gauge->setFillAmount(0.0f);
        }
        SetClickable(false);
        if (auto* back = emptyBar.get()) {
            back->setSpriteName("ps_locked");
        }
        return;
    }
    std::int32_t strikeRank = EncryptedPlayerPrefs::GetInt(kind->rankKey, 0);
    auto table = LoadTableResource<PowerStrikeCollection>("PowerStrikeCollection");
    const PowerStrikeCollection::PowerStrikeContainer* entry =
        table ? table->GetPowerStrikeByName(EnumName(kind->name)) : nullptr;
    const PowerStrikeCollection::Rank* values = entry != nullptr ? entry->GetRankById(strikeRank) : nullptr;
    if (values == nullptr && entry != nullptr) {
        // An unlocked strike always works: a rank the table lacks (0 before the first purchase
        // was stored) plays at rank 1.
        engine::logWarning() << "power strike " << EnumName(kind->name) << ": no rank " << strikeRank
                             << ", using rank 1";
        strikeRank = 1;
        values = entry->GetRankById(1);
    }
    if (values != nullptr) {
        switch (kind->name) {
            case Name::MINIGUN:
                bus->_minigunAttackPoint = values->Damage;
                break;
            case Name::MEDKIT:
                bus->_medkitHealPoint = values->HealthRestore;
                // Only the exact text "TRUE" turns this on; other spellings count as off.
                bus->invulnarablityAllow = values->Invulnarable == "TRUE";
                break;
            case Name::FLAMETHROWER:
                bus->_flamethrowerAttackPoint = values->Damage;
                break;
            case Name::ICETHROWER:
                bus->_icethrowerAttackPoint = values->Damage;
                bus->freezeMoves = values->Moves;
                break;
            case Name::LAUNCHER:
                bus->_launcherAttackPoint = values->Damage;
                break;
            default:
                break;
        }
    } else {
        engine::logError() << "power strike " << EnumName(kind->name) << ": not in PowerStrikeCollection";
    }
    if (auto* label = rank.get()) {
        label->setText(std::to_string(strikeRank));
        if (kind->name != Name::MINIGUN && label->gameObject().parent() != nullptr) {
            label->gameObject().parent()->setActive(true);
        }
    }
    // The stored charge is used up as it is read, so it fills the gauge for one battle only.
    // update then shows the full state.
    if (EncryptedPlayerPrefs::GetInt(kind->chargeKey, 0) == 1) {
        currentPower = maxPower;
        EncryptedPlayerPrefs::SetInt(kind->chargeKey, 0);
        playSound = false;
    }
    available = true;
}

// Returns true only when the unit was taken, so a caller can tell that a full or locked strike did
// not use it. With a maxPower of 20, the fifth unit sets the gauge to 0.25.
bool PowerStrike::Feed() {
    if (!available || currentPower >= maxPower) {
        return false;
    }
    currentPower += 1.0f;
    if (auto* gauge = bar.get(); gauge != nullptr && maxPower > 0.0f) {
        gauge->setFillAmount(currentPower / maxPower);
    }
    return true;
}

// Does not test the charge itself: it relies on the click area being on only while the strike is
// full. Other calls must keep to that.
void PowerStrike::OnButtonClick() {
    MainGameSystem* controller = mgs.get();
    if (controller == nullptr || controller->_gameEnd || controller->_gameState != GameState::GAME_PLAYING) {
        return;
    }
    Bus* bus = controller->_bus.get();
    if (bus == nullptr || bus->isBusy || !available) {
        return;
    }
    bus->SetAnimationSpeed(1.0f);
    if (LM && LM->levelData) {
        LM->PlaySingleShot(LM->levelData->powerupActivate);
    }
    if (auto* source = bus->audio.get()) {
        source->source().setClip(bus->engineIdle);
        source->source().setLoop(true);
        source->source().play();
    }
    // The endless pulse has to be cancelled before the scale is reset, or it would go on changing
    // the scale.
    engine().tweens().cancelAll(gameObject().handle().id());
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
    isBlinking = false;
    SetClickable(false);
    SetFull(0.0f);
    currentPower = 0.0f;
    if (auto* gauge = bar.get()) {
        gauge->setFillAmount(0.0f);
    }
    controller->_gameState = GameState::GAME_BUS_ANIMATING;
    engine::GameObject& busObject = bus->gameObject();
    // The bus stops at a fixed offset from the hero's spawn point, and an empty handle is passed
    // when there is no UI.
    const engine::Vec3 stand =
        controller->spawnPoint(controller->ui() != nullptr ? controller->ui()->_heroSpawnPoint
                                                           : engine::ObjectHandle()) +
        kStrikeStand;
    // The callback holds a reference that can expire, not this pointer, because the button may be
    // gone before the half-second drive ends.
    auto self = refAs<PowerStrike>();
    startRoutine(Extensions::SmoothMove(&busObject, busObject.transform().localPosition(), stand,
                                        kDriveInSeconds, 0.0f, [self](engine::GameObject& moved) {
                                            if (PowerStrike* strike = self.get()) {
                                                strike->BusMovingFinished(moved);
                                            }
                                        }));
    // Blocks this and the other strike buttons, since each click checks the same bus flag.
    bus->isBusy = true;
}

void PowerStrike::BusMovingFinished(engine::GameObject& busObject) {
    const std::optional<Kind> kind = KindOf(gameObject().name());
    Bus* bus = busObject.getComponent<Bus>();
    if (!kind || bus == nullptr) {
        return;
    }
    // The attack name must be set before powerUsePlay, which is given no argument to say which
    // strike to play.
    bus->_currenAttack = kind->animation;
    bus->powerUsePlay();
}
