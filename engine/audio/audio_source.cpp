/*
 * Forwards calls on a handle to the audio system that holds the real state. The operations look
 * the slot up afresh through AudioSystem::access, from the weak pointer, index and generation; no
 * slot pointer is kept between calls. Setters then go through the system, which also informs the
 * backend, while getters read the slot directly and fall back to an empty string, false or 0.
 * Ownership of the slot moves with the handle and ends in release().
 */
#include "engine/audio/audio_source.hpp"

#include <utility>

#include "engine/audio/audio_system.hpp"

namespace engine {

AudioSource::~AudioSource() {
    release();
}

// Empties the other handle, so that its destructor cannot release the slot this one now owns.
AudioSource::AudioSource(AudioSource&& other) noexcept
    : system_(std::exchange(other.system_, {})),
      index_(std::exchange(other.index_, 0)),
      generation_(std::exchange(other.generation_, 0)) {}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    // Without this check a self-move would release the very source it is meant to keep. Otherwise
    // the source held so far is released before the new one is taken over.
    if (this != &other) {
        release();
        system_ = std::exchange(other.system_, {});
        index_ = std::exchange(other.index_, 0);
        generation_ = std::exchange(other.generation_, 0);
    }
    return *this;
}

void AudioSource::release() {
    // Locking fails once the system is destroyed, and then there is nothing left to release. The
    // reset below turns a second call into a no-op.
    if (auto system = system_.lock())
        system->release(index_, generation_);
    system_.reset();
}

bool AudioSource::isValid() const {
    return AudioSystem::access(system_, index_, generation_).slot != nullptr;
}

void AudioSource::setClip(const std::string& clipName) {
    // The shared pointer returned by access lives until the function ends, so the system cannot be
    // destroyed while slot is in use. The methods below rely on the same pattern.
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    if (slot)
        system->setClip(*slot, clipName);
}

std::string AudioSource::clip() const {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    return slot ? slot->clip : std::string();
}

void AudioSource::setLoop(bool loop) {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    if (slot)
        system->setLoop(*slot, loop);
}

bool AudioSource::loop() const {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    return slot && slot->loop;
}

void AudioSource::setVolume(float volume) {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    if (slot)
        system->setVolume(*slot, volume);
}

float AudioSource::volume() const {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    return slot ? slot->volume : 0.0f;
}

void AudioSource::play() {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    if (slot)
        system->play(*slot);
}

void AudioSource::pause() {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    if (slot)
        system->pause(*slot);
}

void AudioSource::resume() {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    if (slot)
        system->resume(*slot);
}

void AudioSource::stop() {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    if (slot)
        system->stop(*slot);
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    if (slot)
        system->playOneShot(*slot, clipName, volumeScale);
}

float AudioSource::time() const {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    return slot ? static_cast<float>(slot->time) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    if (slot)
        system->setTime(*slot, seconds);
}

float AudioSource::length() const {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    return slot ? static_cast<float>(slot->length) : 0.0f;
}

bool AudioSource::isPlaying() const {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    // The playing flag stays true while the clip is paused, so both flags have to be tested.
    return slot && slot->playing && !slot->paused;
}

int AudioSource::activeOneShots() const {
    auto [system, slot] = AudioSystem::access(system_, index_, generation_);
    return slot ? static_cast<int>(slot->oneShots.size()) : 0;
}

}  // namespace engine
