#pragma once
// Where the animation models report problems (an unknown animation, skin or state name). They
// are faults of data or game code, not of the player, so they are logged and otherwise ignored.
// The sink can be re-pointed (tests capture it; the application forwards it to the engine log).

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AnimationLog {
  public:
    using Sink = std::function<void(std::string_view message)>;

    // Replaces the sink; an empty sink restores the default (standard error).
    static void setSink(Sink sink);

    // Writes one warning line through the current sink.
    static void warning(std::string_view message);
};

}  // namespace engine
