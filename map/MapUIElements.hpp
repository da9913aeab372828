#pragma once
// The map scene's holder of its screen elements: the currency counters, set by the run-wide manager
// at start and after every map load through the handler this holder registers, and the hatch that
// closes over the map when a mission starts (its object also carries the Hatch relay with the
// mission and hint captions).

#include <cstdint>

#include "core/NumberLabel.hpp"
#include "core/SceneHolder.hpp"
#include "engine/components/animator_component.hpp"

class MapUIElements : public SceneHolder {
  public:
    engine::ComponentRef<engine::AnimatorComponent> _hatch;
    engine::ComponentRef<NumberLabel> _cashLabel;
    engine::ComponentRef<NumberLabel> _goldLabel;

    // Registers as `mapUiElms` and as the manager's handler of the counters.
    void RegisterWith(LevelManager& manager) override;
    // Shows the stored amounts on the counters at once (no count-up).
    void ShowCounters(std::int32_t cash, std::int32_t gold);
};
