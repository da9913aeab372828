#pragma once
// Local stand-in of the placement-based rewarded-video service. No advert network exists on this
// platform: a placement has a video only once one is offered (development and tests), together with
// the outcome its showing will report. A shown video is used up; its outcome (finished, skipped or
// failed) reaches the result handler on a later frame, as the real service answers after the video
// has closed. The handler belongs to an owner component and is dropped with it.

#include <functional>
#include <map>
#include <string>

#include "engine/core/handle.hpp"

namespace engine {

class Engine;

class RewardedVideos {
  public:
    enum class Outcome { Finished, Skipped, Failed };
    using ResultHandler = std::function<void(Outcome)>;

    explicit RewardedVideos(Engine& engine) : engine_(engine) {}

    // The engine's service, installed on first use.
    static RewardedVideos& of(Engine& engine);

    bool isReady(const std::string& placement) const;
    // Shows the placement's video; false (and no answer) when none is ready.
    bool show(const std::string& placement, ComponentRef<Component> owner, ResultHandler handler);

    // Makes a video ready for the placement, to end with `outcome` when shown.
    void offer(const std::string& placement, Outcome outcome = Outcome::Finished);
    void withdraw(const std::string& placement);

  private:
    Engine& engine_;
    std::map<std::string, Outcome> ready_;
};

}  // namespace engine
