#pragma once
// Plug-in points of the frame for the layers above the core (input devices, pointer routing,
// animation, video, storage) so they join the frame without editing it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Engine;

enum class FramePhase {
    InputSample,  // before the input state is sampled: devices inject their events here
    Pointer,      // after start steps, before updates: pointer routing (clicks and drags)
    Animation,    // animation notifications, after tweens and before late updates
    Draw,         // drawing, last in the frame
    FrameEnd,     // after drawing: flushes (e.g. the preference store's durability point)
};

using FrameHook = std::function<void(Engine& engine, float dtSeconds)>;

struct FrameHookId {
    std::uint64_t value = 0;
    bool operator==(const FrameHookId&) const = default;
};

class FrameHooks {
  public:
    // Hooks of one phase run in the order they were added.
    FrameHookId add(FramePhase phase, FrameHook hook);
    void remove(FrameHookId id);
    void run(FramePhase phase, Engine& engine, float dtSeconds);

  private:
    struct Entry {
        FrameHookId id;
        FramePhase phase;
        std::shared_ptr<FrameHook> hook;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    int runDepth_ = 0;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
