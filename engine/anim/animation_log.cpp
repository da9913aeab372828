/*
 * Sends animation warnings to a replaceable process-wide sink, or to standard error while none is
 * set.
 */
#include "engine/anim/animation_log.hpp"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

AnimationLog::Sink& currentSink() {
    static AnimationLog::Sink sink;
    return sink;
}

}  // namespace

void AnimationLog::setSink(Sink sink) {
    currentSink() = std::move(sink);
}

void AnimationLog::warning(std::string_view message) {
    const Sink& sink = currentSink();
    if (sink) {
        sink(message);
        return;
    }
    // The precision bounds the print, since a string_view need not end in a null.
    std::fprintf(stderr, "[warning] animation: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace engine
