#pragma once
// The map scene's holder of its screen elements: so far the currency counters, set by the run-wide
// manager at start and after every map load through the handler this holder registers. The map's
// hatch and buttons join with the map.

#include <cstdint>

#include "core/NumberLabel.hpp"
#include "core/SceneHolder.hpp"

class MapUIElements : public SceneHolder {
  public:
    engine::ComponentRef<NumberLabel> _cashLabel;
    engine::ComponentRef<NumberLabel> _goldLabel;

    // Registers as `mapUiElms` and as the manager's handler of the counters.
    void RegisterWith(LevelManager& manager) override;
    // Shows the stored amounts on the counters at once (no count-up).
    void ShowCounters(std::int32_t cash, std::int32_t gold);
};
