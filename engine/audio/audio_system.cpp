/*
 * Keeps a slot of playback state per source and mirrors changes to it into backend voices. A slot
 * has at most one main voice, for its clip, plus a list of one-shot voices; voice ids come from
 * one counter starting at 1, so 0 can mean no voice. update() advances positions by the step it is
 * given and decides when sounds end, without asking the backend. startMain, stopMain and
 * endOneShots keep slot and backend in step, and setClip, play and stop build on them.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/null_audio_backend.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

// Positions nearer the end than this (far less than one sample) count as the end, so a clip ends
// on the frame whose steps add up to its length despite float rounding of the steps.
constexpr double kEndTolerance = 1e-6;

// NaN needs its own test because std::clamp would hand it back unchanged.
float clampUnit(float value) {
    if (std::isnan(value))
        return 0.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<AudioSystem> AudioSystem::create(std::unique_ptr<AudioBackend> backend, AudioLog log) {
    // A null pointer becomes the null backend, so the methods can use backend_ without checking
    // it.
    if (!backend)
        backend = std::make_unique<NullAudioBackend>();
    return std::make_shared<AudioSystem>(Token{}, std::move(backend), std::move(log));
}

std::shared_ptr<AudioSystem> AudioSystem::createNull(AudioLog log) {
    return create(std::make_unique<NullAudioBackend>(), std::move(log));
}

AudioSystem::AudioSystem(Token, std::unique_ptr<AudioBackend> backend, AudioLog log)
    : backend_(std::move(backend)), log_(std::move(log)) {}

AudioSystem::~AudioSystem() {
    // Voices are stopped in the body, while backend_ and slots_ still exist. Weak pointers to this
    // system have already expired, so handles can no longer reach it.
    slots_.forEachLive([this](Slot& slot) { stop(slot); });
}

void AudioSystem::setClips(std::map<std::string, ClipInfo> clips) {
    clips_.clear();
    // Rebuilt entry by entry because clips_ uses another comparator, std::less<>, which lets
    // findClip search by string_view without making a string.
    for (auto& [name, info] : clips) clips_.emplace(name, std::move(info));
    // Refreshes the cached lengths. A length of 0 for a clip that vanished makes update() stop it;
    // one-shots keep the length copied when they started.
    slots_.forEachLive([this](Slot& slot) {
        if (!slot.clip.empty())
            slot.length = knownLength(slot.clip);
    });
}

const ClipInfo* AudioSystem::findClip(std::string_view name) const {
    auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : &found->second;
}

AudioSource AudioSystem::createSource() {
    const SlotKey key = slots_.acquire();
    return AudioSource(weak_from_this(), key.index, key.generation);
}

void AudioSystem::update(float dtSeconds) {
    // A step of 0 passes, and still ends a non-looping clip that was moved to its end.
    if (!std::isfinite(dtSeconds) || dtSeconds < 0.0f)
        return;
    const double step = dtSeconds;
    slots_.forEachLive([&](Slot& slot) {
        if (slot.playing && !slot.paused) {
            slot.time += step;
            if (slot.length <= 0.0) {
                stopMain(slot);
            } else if (slot.time >= slot.length - kEndTolerance) {
                if (slot.loop) {
                    // Keeps the overshoot, so a loop does not drift: with length 2, time 5 becomes
                    // 1. A time just short of the end, such as 1.9999995, comes out of fmod
                    // unchanged, so the next test sends it to 0.
                    slot.time = std::fmod(slot.time, slot.length);
                    if (slot.time >= slot.length - kEndTolerance)
                        slot.time = 0.0;
                } else {
                    stopMain(slot);
                }
            }
        }
        std::erase_if(slot.oneShots, [&](OneShot& shot) {
            if (!shot.paused)
                shot.elapsed += step;
            if (shot.elapsed < shot.length - kEndTolerance)
                return false;
            // Stopped before the entry is erased, because the voice id goes with it.
            backend_->stopVoice(shot.voice);
            return true;
        });
    });
}

void AudioSystem::setMasterVolume(float volume) {
    masterVolume_ = clampUnit(volume);
    backend_->setMasterVolume(masterVolume_);
}

AudioSystem::Slot* AudioSystem::find(std::uint32_t index, std::uint32_t generation) {
    return slots_.find(SlotKey{index, generation});
}

AudioSystem::Access AudioSystem::access(const std::weak_ptr<AudioSystem>& system, std::uint32_t index,
                                        std::uint32_t generation) {
    // Holding the result keeps the system alive, and with it the owner of the slot pointer.
    Access result{system.lock(), nullptr};
    if (result.system)
        result.slot = result.system->find(index, generation);
    return result;
}

void AudioSystem::release(std::uint32_t index, std::uint32_t generation) {
    Slot* slot = find(index, generation);
    if (slot == nullptr)
        return;
    // Stopping comes first, since the voice ids it needs are in the slot.
    stop(*slot);
    slots_.release(SlotKey{index, generation});
}

// Needs a slot whose clip is in the catalogue, since info is dereferenced unchecked. play()
// ensures that by requiring a positive length, which knownLength gives only to clips it finds.
void AudioSystem::startMain(Slot& slot, double offset) {
    if (slot.voice != 0)
        backend_->stopVoice(slot.voice);
    const ClipInfo* info = findClip(slot.clip);
    slot.voice = nextVoice_++;
    backend_->startVoice(slot.voice, *info, offset, slot.loop, slot.volume);
    slot.time = offset;
    slot.playing = true;
    slot.paused = false;
}

void AudioSystem::stopMain(Slot& slot) {
    if (slot.voice != 0)
        backend_->stopVoice(slot.voice);
    slot.voice = 0;
    slot.playing = false;
    slot.paused = false;
    slot.time = 0.0;
}

void AudioSystem::endOneShots(Slot& slot) {
    for (const OneShot& shot : slot.oneShots) backend_->stopVoice(shot.voice);
    slot.oneShots.clear();
}

// Returns a usable length or 0, so callers need only test for a positive value. Inserting into the
// set succeeds once per name, which limits the log to one message for it.
double AudioSystem::knownLength(const std::string& clipName) {
    const ClipInfo* info = findClip(clipName);
    if (info != nullptr && std::isfinite(info->lengthSeconds) && info->lengthSeconds > 0.0f) {
        return info->lengthSeconds;
    }
    if (reportedMissing_.insert(clipName).second) {
        log(info == nullptr ? "Audio: no clip named \"" + clipName + "\" in the manifest; it plays nothing"
                            : "Audio: clip \"" + clipName + "\" has no length; it plays nothing");
    }
    return 0.0;
}

void AudioSystem::log(const std::string& message) const {
    if (log_) {
        log_(message);
    } else {
        Log::warning(message);
    }
}

void AudioSystem::setClip(Slot& slot, const std::string& clipName) {
    stopMain(slot);
    slot.clip = clipName;
    slot.length = clipName.empty() ? 0.0 : knownLength(clipName);
}

void AudioSystem::setLoop(Slot& slot, bool loop) {
    slot.loop = loop;
    if (slot.voice != 0)
        backend_->setVoiceLoop(slot.voice, loop);
}

void AudioSystem::setVolume(Slot& slot, float volume) {
    slot.volume = clampUnit(volume);
    if (slot.voice != 0)
        backend_->setVoiceGain(slot.voice, slot.volume);
    // A one-shot's gain is rebuilt from its stored scale: volume 0.5 and scale 0.8 give 0.4.
    for (const OneShot& shot : slot.oneShots) backend_->setVoiceGain(shot.voice, slot.volume * shot.scale);
}

void AudioSystem::play(Slot& slot) {
    // Read before resume(), which clears the paused flag. A paused clip then just continues, a
    // playing one restarts at 0, and a stopped one starts at slot.time.
    const bool wasPaused = slot.playing && slot.paused;
    resume(slot);  // the clip and any paused one-shots
    if (wasPaused || slot.length <= 0.0)
        return;
    startMain(slot, slot.playing ? 0.0 : slot.time);
}

void AudioSystem::pause(Slot& slot) {
    if (slot.playing && !slot.paused) {
        slot.paused = true;
        backend_->setVoicePaused(slot.voice, true);
    }
    for (OneShot& shot : slot.oneShots) {
        if (shot.paused)
            continue;
        shot.paused = true;
        backend_->setVoicePaused(shot.voice, true);
    }
}

void AudioSystem::resume(Slot& slot) {
    if (slot.playing && slot.paused) {
        slot.paused = false;
        backend_->setVoicePaused(slot.voice, false);
    }
    for (OneShot& shot : slot.oneShots) {
        if (!shot.paused)
            continue;
        shot.paused = false;
        backend_->setVoicePaused(shot.voice, false);
    }
}

void AudioSystem::stop(Slot& slot) {
    stopMain(slot);
    endOneShots(slot);
}

void AudioSystem::playOneShot(Slot& slot, const std::string& clipName, float volumeScale) {
    double length = knownLength(clipName);
    if (length <= 0.0)
        return;
    OneShot shot;
    shot.voice = nextVoice_++;
    shot.length = length;
    shot.scale = clampUnit(volumeScale);
    // The positive length proves that findClip succeeds here. The new shot starts unpaused even if
    // the source is paused.
    backend_->startVoice(shot.voice, *findClip(clipName), 0.0, false, slot.volume * shot.scale);
    slot.oneShots.push_back(shot);
}

void AudioSystem::setTime(Slot& slot, float seconds) {
    // With length 3, 10 becomes 3 and -1 becomes 0; without a known clip the length is 0, and so
    // is the position.
    double time = std::isnan(seconds) ? 0.0 : std::clamp(static_cast<double>(seconds), 0.0, slot.length);
    slot.time = time;
    if (slot.voice != 0)
        backend_->seekVoice(slot.voice, time);
}

}  // namespace engine
