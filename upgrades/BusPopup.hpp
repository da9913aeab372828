#pragma once
// The bus page of the map: one card per power strike (PowerStrikeUpgrade), the bus picture with a
// part for each open strike that carries one, and each strike's rank table. The page's object is
// inactive while it is shut; on its first showing in a map scene it asks every card to redraw, after
// which a card redraws itself after its own purchases.

#include <string>
#include <vector>

#include "engine/core/component.hpp"

class BusSprite;
class LevelManager;
class PowerStrikeUpgrade;

class BusPopup : public engine::Component {
  public:
    engine::ComponentRef<LevelManager> LM;
    engine::ComponentRef<BusSprite> _bus;
    std::vector<engine::ComponentRef<PowerStrikeUpgrade>> pStrikes;
    // The cards were asked to redraw in this scene.
    bool initBusUpgrade = false;

    // true: the standard opening, `current` BUS_POPUP, and the map's bus badge hidden (its flags
    // stay); false: closes and sets `current` NONE.
    void show(bool value);
    // The map's bus button: nothing while the map is busy; else the click clip and the opening.
    void OnBusPageClick();
    // The close button: plays the close clip, then closes the page.
    void OnBusPageCloseClick();
    // Receivers of the bus animation's callbacks; nothing to do.
    void OnStartedBusAnim(const std::string& type) {}
    void OnEventBusAnim(const std::string& type, const std::string& state) {}
    void OnFinishedBusAnim(const std::string& type) {}

  protected:
    // Registers the message box's BUS_NEW action: this page opens.
    void awake() override;
    void update(float dtSeconds) override;
};
