#pragma once
// The map scene's holder of its screen elements: so far the currency counters, set by the run-wide
// manager at start and after every map load. The map's hatch and buttons join with the map.

#include "core/NumberLabel.hpp"
#include "engine/core/component.hpp"

class MapUIElements : public engine::Component {
  public:
    engine::ComponentRef<NumberLabel> _cashLabel;
    engine::ComponentRef<NumberLabel> _goldLabel;
};
