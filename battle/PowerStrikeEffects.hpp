#pragma once
// What the bus's strikes do once the bus has driven in: its animation events fire the minigun,
// the flame and ice breath and the launcher; the animation's end sends the bus off and applies the
// strike (damage, burn, freeze, missiles, or a heal with the protective aura); the launcher's
// missiles drop one by one and the last one shows the launcher's hit.
//
// The steps work on the controller's shared fields; MainGameSystem's operations forward here.

#include <string>

class MainGameSystem;
namespace engine {
class GameObject;
}

class PowerStrikeEffects {
  public:
    explicit PowerStrikeEffects(MainGameSystem& mgs) : mgs_(mgs) {}

    void OnEventBusAnim(const std::string& type, const std::string& state);
    void OnFinishedBusAnim(const std::string& type);
    void PlayMissileAttack();
    void OnBusArrived();
    void OnMissileArrived(engine::GameObject& missile);
    void OnSmokeArrived(engine::GameObject& smoke);

  private:
    void SendSmoke();
    void AddToRecord(float value);
    void Medkit();

    MainGameSystem& mgs_;
    // The launcher's hit: its damage is taken at the end of the animation, its label shows with the
    // last missile, whichever of the two comes first.
    bool launcherLabelPending_ = false;
    bool missilesLanded_ = false;
};
