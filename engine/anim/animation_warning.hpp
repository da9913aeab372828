#pragma once
// Problems the animation models meet (an unknown animation, skin, state or parameter) are faults of
// data or game code, not of the player: they are logged and otherwise ignored. Each distinct
// message is written once per run, so a call repeated every frame does not flood the log.

#include <string>

#include "engine/log/log.hpp"

namespace engine {

inline void animationWarning(const std::string& message) {
    Log::once(LogLevel::Warning, "animation: " + message, "animation: " + message);
}

}  // namespace engine
