/*
 * Runs one connection attempt per component start and turns its outcome into a flag here and in
 * LevelManager. An attempt that settles at once is recorded in start; a pending one is kept and
 * polled each update until it answers, fails or runs out of time. Both paths end in the same two
 * outcome methods.
 */
#include "core/InternetChecker.hpp"

#include "core/LevelManager.hpp"
#include "engine/config/settings.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace {

InternetChecker::ProbeFactory& probeFactory() {
    static InternetChecker::ProbeFactory factory;
    return factory;
}

std::unique_ptr<engine::ReachabilityProbe> makeProbe() {
    if (probeFactory()) {
        return probeFactory()();
    }
    return std::make_unique<engine::TcpReachabilityProbe>();
}

}  // namespace

void InternetChecker::SetProbeFactory(ProbeFactory factory) {
    probeFactory() = std::move(factory);
}

void InternetChecker::start() {
    const engine::Settings& settings = engine::Settings::current();
    auto host = settings.getString("probe.host");
    auto port = settings.getInt("probe.port");
    if (!host || !port) {
        // The port's error is read only when the host is present, because error() is meaningful
        // only on a failed result.
        engine::logWarning() << "connectivity probe: "
                             << (!host ? host.error().message() : port.error().message());
        InternetIsNotAvailable();
        return;
    }
    pingAddress = *host;
    pingPort = *port;

    auto probe = makeProbe();
    const engine::ProbeStatus status = probe->start(pingAddress, pingPort);
    pingStartTime = engine().clock().time();
    switch (status.state) {
        case engine::ProbeState::Pending:
            // Only a pending probe is kept; a settled one is destroyed when start returns, and
            // update then has nothing to do.
            ping_ = std::move(probe);
            break;
        case engine::ProbeState::Reached:
            engine::logInfo() << "Ping time: " << static_cast<int>(status.roundTripMs);
            InternetAvailable();
            break;
        case engine::ProbeState::Failed:
            engine::logInfo() << "No network: " << status.detail;
            InternetIsNotAvailable();
            break;
    }
}

void InternetChecker::update(float) {
    if (!ping_) {
        return;
    }
    const engine::ProbeStatus status = ping_->poll();
    if (status.state == engine::ProbeState::Reached) {
        engine::logInfo() << "Ping time: " << static_cast<int>(status.roundTripMs);
        // Dropped before the outcome is recorded, so Pending() is already false by then and later
        // updates return early.
        ping_.reset();
        InternetAvailable();
        return;
    }
    if (status.state == engine::ProbeState::Failed) {
        engine::logInfo() << "Ping failed: " << status.detail;
        ping_.reset();
        InternetIsNotAvailable();
        return;
    }
    // Tested after the poll, so an answer found in the same frame as the limit still counts. An
    // attempt started at 3.0 times out in the first frame at 13.0 or later.
    if (engine().clock().time() - pingStartTime >= waitingTime) {
        engine::logInfo() << "Ping timeout...";
        ping_->cancel();
        ping_.reset();
        InternetIsNotAvailable();
    }
}

// Cancels without recording an outcome, so LevelManager keeps the flag it had.
void InternetChecker::onDestroy() {
    if (ping_) {
        ping_->cancel();
        ping_.reset();
    }
}

void InternetChecker::InternetAvailable() {
    isConnected = true;
    LevelManager::Instance().hasInternet = true;
}

void InternetChecker::InternetIsNotAvailable() {
    isConnected = false;
    LevelManager::Instance().hasInternet = false;
}
