/*
 * Sums the active voices into one stereo buffer and advances each by the frames it played. Changes
 * go by voice id and do nothing when that id is not held. Voices that end are first marked by
 * mixVoice and then erased by mix.
 */
#include "engine/audio/software_mixer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void SoftwareMixer::start(VoiceId voice, std::shared_ptr<const SoundData> sound, double offsetSeconds,
                          bool loop, float gain) {
    // Keeps ids unique; since this comes first, starting with a null sound leaves the id silent.
    stop(voice);
    if (!sound)
        return;
    Voice added;
    added.id = voice;
    // Must come before the move below, which empties sound.
    added.position = framesAt(*sound, offsetSeconds);
    added.sound = std::move(sound);
    added.loop = loop;
    added.gain = gain;
    voices_.push_back(std::move(added));
}

void SoftwareMixer::stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void SoftwareMixer::setPaused(VoiceId voice, bool paused) {
    if (Voice* found = find(voice))
        found->paused = paused;
}

void SoftwareMixer::setLoop(VoiceId voice, bool loop) {
    if (Voice* found = find(voice))
        found->loop = loop;
}

void SoftwareMixer::setGain(VoiceId voice, float gain) {
    if (Voice* found = find(voice))
        found->gain = gain;
}

void SoftwareMixer::seek(VoiceId voice, double offsetSeconds) {
    if (Voice* found = find(voice))
        found->position = framesAt(*found->sound, offsetSeconds);
}

bool SoftwareMixer::hasVoice(VoiceId voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

void SoftwareMixer::mix(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(std::max(frames, 0)), 0.0f);
    for (Voice& voice : voices_) {
        if (!voice.paused)
            mixVoice(voice, out, frames);
    }
    // Erased after the loop, as removing a voice inside it would invalidate the iteration.
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
    // Clipped once after summing: two voices at 0.7 add up to 1.4 and come out as 1.0.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void SoftwareMixer::mixVoice(Voice& voice, float* out, int frames) const {
    const std::int64_t total = voice.sound->frameCount();
    const float gain = voice.gain * masterVolume_;
    int done = 0;
    // One pass per stretch of sound. A looping 300-frame sound at position 250 fills 100 frames as
    // 50, a wrap to 0, then 50 more.
    while (done < frames) {
        if (voice.position >= total) {
            // An empty sound ends even when looping, or this loop would never advance.
            if (!voice.loop || total == 0) {
                voice.finished = true;
                return;
            }
            voice.position = 0;
        }
        const int count = static_cast<int>(std::min<std::int64_t>(frames - done, total - voice.position));
        voice.sound->addTo(out + 2 * done, voice.position, count, gain);
        voice.position += count;
        done += count;
    }
    // A voice that ends exactly with the buffer is dropped now; a looping one wraps on the next
    // pass.
    if (voice.position >= total && !voice.loop)
        voice.finished = true;
}

SoftwareMixer::Voice* SoftwareMixer::find(VoiceId voice) {
    auto found =
        std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return found == voices_.end() ? nullptr : &*found;
}

std::int64_t SoftwareMixer::framesAt(const SoundData& sound, double offsetSeconds) const {
    if (!std::isfinite(offsetSeconds) || offsetSeconds <= 0.0)
        return 0;
    return std::min(sound.frameCount(), static_cast<std::int64_t>(std::llround(offsetSeconds * sampleRate_)));
}

}  // namespace engine
