/*
 * Tests whether a numeric address answers a TCP connect, without ever waiting. start() either
 * settles the matter at once or leaves a connecting socket for poll() to ask about. Final outcomes
 * of an attempt pass through finish(), which closes the socket, so an open socket means a pending
 * attempt. The caller must keep the first final answer: polling again after it gives Failed.
 */
#include "engine/net/reachability_probe.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// A refused connect means the host itself answered, so it counts as reachable.
bool answeredByHost(int error) {
    return error == 0 || error == ECONNREFUSED;
}

}  // namespace

TcpReachabilityProbe::~TcpReachabilityProbe() {
    cancel();
}

void TcpReachabilityProbe::cancel() {
    if (socket_ >= 0) {
        ::close(socket_);
        // Marks that nothing is in flight, so a repeated cancel() can't close a descriptor number
        // since reused elsewhere.
        socket_ = -1;
    }
}

// Ends the attempt. The time runs from startedAt_, so for a result found by poll() it includes the
// delay until that call.
ProbeStatus TcpReachabilityProbe::finish(ProbeState state, std::string detail) {
    ProbeStatus status;
    status.state = state;
    status.detail = std::move(detail);
    if (state == ProbeState::Reached) {
        const auto elapsed = std::chrono::steady_clock::now() - startedAt_;
        status.roundTripMs = std::chrono::duration<float, std::milli>(elapsed).count();
    }
    cancel();
    return status;
}

ProbeStatus TcpReachabilityProbe::start(const std::string& address, int port) {
    cancel();
    startedAt_ = std::chrono::steady_clock::now();
    if (port <= 0 || port > 65535) {
        return finish(ProbeState::Failed, "port " + std::to_string(port) + " is out of range");
    }
    sockaddr_storage target{};
    socklen_t targetLength = 0;
    int family = AF_INET;
    // Both pointers view the same zeroed storage, which is large and aligned enough for either
    // address kind.
    auto* v4 = reinterpret_cast<sockaddr_in*>(&target);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&target);
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(port));
        targetLength = sizeof(sockaddr_in);
    } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        family = AF_INET6;
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(port));
        targetLength = sizeof(sockaddr_in6);
    } else {
        return finish(ProbeState::Failed, "\"" + address + "\" is not a numeric address");
    }
    socket_ = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        return finish(ProbeState::Failed, std::string("no socket: ") + std::strerror(errno));
    }
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&target), targetLength) == 0) {
        return finish(ProbeState::Reached, {});
    }
    // Saved at once, since later calls may overwrite errno.
    const int error = errno;
    // The usual result for a non-blocking connect; the socket stays open for poll().
    if (error == EINPROGRESS) {
        return ProbeStatus{ProbeState::Pending, 0.0f, {}};
    }
    if (answeredByHost(error)) {
        return finish(ProbeState::Reached, {});
    }
    return finish(ProbeState::Failed, std::strerror(error));
}

ProbeStatus TcpReachabilityProbe::poll() {
    if (socket_ < 0) {
        return ProbeStatus{ProbeState::Failed, 0.0f, "no attempt in flight"};
    }
    // A connecting socket turns writable when the attempt ends, in success or failure, so
    // readiness alone does not tell which.
    pollfd waiting{socket_, POLLOUT, 0};
    const int ready = ::poll(&waiting, 1, 0);
    if (ready == 0 || (ready < 0 && errno == EINTR)) {
        return ProbeStatus{ProbeState::Pending, 0.0f, {}};
    }
    if (ready < 0) {
        return finish(ProbeState::Failed, std::strerror(errno));
    }
    int error = 0;
    socklen_t length = sizeof error;
    // SO_ERROR holds the connect's outcome: 0 when connected, otherwise the error, such as
    // ECONNREFUSED.
    if (::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
        error = errno;
    }
    if (answeredByHost(error)) {
        return finish(ProbeState::Reached, {});
    }
    return finish(ProbeState::Failed, std::strerror(error));
}

}  // namespace engine
