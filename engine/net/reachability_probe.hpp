#pragma once
// An in-process reachability check of one address: a non-blocking TCP connect, polled without
// waiting. No shell, no external program, no name lookup (the address is a numeric IPv4 or IPv6
// address). A connect that the far side answers proves the address reachable, whether it accepts
// the connection or refuses it; no route, an unreachable host or network, or an unusable address
// is a failure. The caller owns the time limit: it polls each frame and cancels when it gives up.

#include <chrono>
#include <memory>
#include <string>

namespace engine {

enum class ProbeState { Pending, Reached, Failed };

struct ProbeStatus {
    ProbeState state = ProbeState::Failed;
    float roundTripMs = 0.0f;  // set when Reached
    std::string detail;        // why it failed, for the log
};

class ReachabilityProbe {
  public:
    virtual ~ReachabilityProbe() = default;
    // Starts one attempt (cancelling one in flight). Failed at once when the attempt cannot even
    // start, e.g. the device has no network that routes to the address.
    virtual ProbeStatus start(const std::string& address, int port) = 0;
    // The state of the attempt; never blocks. Failed when nothing was started.
    virtual ProbeStatus poll() = 0;
    // Drops the attempt in flight (nothing happens when there is none).
    virtual void cancel() = 0;
};

class TcpReachabilityProbe final : public ReachabilityProbe {
  public:
    TcpReachabilityProbe() = default;
    ~TcpReachabilityProbe() override;
    TcpReachabilityProbe(const TcpReachabilityProbe&) = delete;
    TcpReachabilityProbe& operator=(const TcpReachabilityProbe&) = delete;

    ProbeStatus start(const std::string& address, int port) override;
    ProbeStatus poll() override;
    void cancel() override;

  private:
    ProbeStatus finish(ProbeState state, std::string detail);

    int socket_ = -1;
    std::chrono::steady_clock::time_point startedAt_;
};

}  // namespace engine
