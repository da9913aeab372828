#pragma once
// Tells the end popup's three cash revive buttons apart: the offer number 1, 2 or 3.

#include <cstdint>

#include "engine/core/component.hpp"

class ReviveButton : public engine::Component {
  public:
    std::int32_t revive = 1;
};
