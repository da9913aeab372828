#pragma once
// The connectivity probe of a scene: when it starts it checks, in-process, whether the configured
// address ("probe.host" and "probe.port" of the settings) answers, and records the outcome in
// isConnected and in LevelManager::hasInternet. Every outcome ends as connected or not connected:
// an answer within waitingTime seconds (game time) is connected, whatever its round-trip time; an
// attempt that cannot start (no network), fails, or gets no answer in time is not connected.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/net/reachability_probe.hpp"

class InternetChecker : public engine::Component {
  public:
    using ProbeFactory = std::function<std::unique_ptr<engine::ReachabilityProbe>()>;

    // Replaces the probe that new attempts use (tests); an empty factory restores the TCP probe.
    static void SetProbeFactory(ProbeFactory factory);

    static constexpr float waitingTime = 10.0f;

    // Numeric address and port of the attempt, read from the settings at start.
    std::string pingAddress;
    int pingPort = 0;
    // Game-clock time when the attempt in flight started.
    float pingStartTime = 0.0f;
    // Result of the last probe; false until an answer arrives.
    bool isConnected = false;

    // The attempt in flight, or null.
    bool Pending() const { return ping_ != nullptr; }

    void InternetAvailable();
    void InternetIsNotAvailable();

  protected:
    void start() override;
    void update(float dtSeconds) override;
    void onDestroy() override;

  private:
    std::unique_ptr<engine::ReachabilityProbe> ping_;
};
