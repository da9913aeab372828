#pragma once
// One power-strike button of the battle screen ("MinigunStrike", "MedkitStrike", "FireStrike",
// "IceStrike", "LauncherStrike": the object's name tells which strike it is). Once the bus is set up
// the button loads its strike's values at the stored rank into the bus, or shows itself locked when
// the bus has not unlocked it yet. Destroyed blocks of its gauge's colour fill it; a full gauge pulses
// and makes the button clickable; a click while the player may move drives the bus in to strike.

#include <cstdint>
#include <optional>
#include <string>

#include "core/PowerStrikeEnums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

class MainGameSystem;
class LevelManager;
namespace engine {
class Sprite;
class Label;
class GameObject;
}  // namespace engine

class PowerStrike : public engine::Component {
  public:
    using Name = ::PowerStrikeName;
    using Power = ::PowerStrikePower;

    // What a button object's name stands for.
    struct Kind {
        Name name;
        const char* rankKey;
        const char* chargeKey;
        const char* animation;
    };
    static std::optional<Kind> KindOf(const std::string& objectName);
    // Whether a strike is unlocked for a bus whose last unlocked strike is `lastPowerStrike`.
    static bool IsUnlocked(Name name, const std::string& lastPowerStrike);

    engine::ComponentRef<MainGameSystem> mgs;
    engine::ComponentRef<LevelManager> LM;
    float currentPower = 0.0f;
    // Scene setting.
    float maxPower = 30.0f;
    bool available = false;
    engine::ComponentRef<engine::Sprite> bar;
    engine::ComponentRef<engine::Sprite> emptyBar;
    engine::ComponentRef<engine::Label> rank;
    bool playSound = true;
    bool isBlinking = false;
    bool init = false;

    void InitPowerStrikes();
    void OnButtonClick();
    void BusMovingFinished(engine::GameObject& bus);
    // One destroyed block of the gauge's colour; whether the gauge gained a point.
    bool Feed();

  protected:
    void start() override;
    void update(float dtSeconds) override;

  private:
    void SetClickable(bool on);
    void SetFull(float fill);
};
