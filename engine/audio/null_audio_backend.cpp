/*
 * Records voice commands in a map keyed by voice id instead of producing sound. startVoice creates
 * or overwrites an entry; the other functions here change one only if it exists, so commands for
 * an unknown voice are ignored.
 */
#include "engine/audio/null_audio_backend.hpp"

namespace engine {

void NullAudioBackend::startVoice(VoiceId voice, const ClipInfo& clip, double offsetSeconds, bool loop,
                                  float gain) {
    voices_[voice] = Voice{clip.name, offsetSeconds, loop, false, gain};
}

void NullAudioBackend::setVoicePaused(VoiceId voice, bool paused) {
    if (auto found = voices_.find(voice); found != voices_.end())
        found->second.paused = paused;
}

void NullAudioBackend::setVoiceLoop(VoiceId voice, bool loop) {
    if (auto found = voices_.find(voice); found != voices_.end())
        found->second.loop = loop;
}

void NullAudioBackend::setVoiceGain(VoiceId voice, float gain) {
    if (auto found = voices_.find(voice); found != voices_.end())
        found->second.gain = gain;
}

// The stored offset does not advance as time passes.
void NullAudioBackend::seekVoice(VoiceId voice, double offsetSeconds) {
    if (auto found = voices_.find(voice); found != voices_.end())
        found->second.offsetSeconds = offsetSeconds;
}

}  // namespace engine
