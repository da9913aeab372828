#pragma once
// The run's audio: the clip catalogue from the asset manifest, every sound source, and the backend
// that makes them audible. Sources advance with the game clock through update(), never with the
// wall clock, so headless runs and tests hear exactly what a player would at the same frames.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_manifest.hpp"
#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/util/slot_pool.hpp"

namespace engine {

class AudioSystem : public std::enable_shared_from_this<AudioSystem> {
    struct Token {};

  public:
    // Sources hold weak references, so the system lives in a shared pointer.
    static std::shared_ptr<AudioSystem> create(std::unique_ptr<AudioBackend> backend, AudioLog log = {});
    // With the null backend (headless runs and tests).
    static std::shared_ptr<AudioSystem> createNull(AudioLog log = {});

    AudioSystem(Token, std::unique_ptr<AudioBackend> backend, AudioLog log);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The clips by name, as the asset manifest gives them. Replacing the catalogue keeps what
    // plays; a clip that is no longer known ends at the next update.
    void setClips(std::map<std::string, ClipInfo> clips);
    // Null when the name is not a known clip.
    const ClipInfo* findClip(std::string_view name) const;

    // A new source: no clip, no loop, volume 1.
    AudioSource createSource();

    // Advances every playing clip and one-shot by the game clock's frame time; ends the
    // non-looping ones that reach their length. A negative or non-finite step is ignored.
    void update(float dtSeconds);

    // Scales everything; clamped to [0, 1].
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    AudioBackend& backend() { return *backend_; }
    std::size_t sourceCount() const { return slots_.liveCount(); }

  private:
    friend class AudioSource;

    struct OneShot {
        VoiceId voice = 0;
        double elapsed = 0.0;
        double length = 0.0;
        float scale = 1.0f;
        bool paused = false;
    };
    struct Slot {
        std::string clip;
        double length = 0.0;  // of the clip, 0 when unknown
        bool loop = false;
        float volume = 1.0f;
        double time = 0.0;
        bool playing = false;
        bool paused = false;
        VoiceId voice = 0;
        std::vector<OneShot> oneShots;
    };

    // A source's system and state, both null when either is gone.
    struct Access {
        std::shared_ptr<AudioSystem> system;
        Slot* slot = nullptr;
    };
    static Access access(const std::weak_ptr<AudioSystem>& system, std::uint32_t index,
                         std::uint32_t generation);

    Slot* find(std::uint32_t index, std::uint32_t generation);
    void release(std::uint32_t index, std::uint32_t generation);
    void startMain(Slot& slot, double offset);
    void stopMain(Slot& slot);
    void endOneShots(Slot& slot);
    double knownLength(const std::string& clipName);
    void log(const std::string& message) const;

    // Per-source operations behind AudioSource.
    void setClip(Slot& slot, const std::string& clipName);
    void setLoop(Slot& slot, bool loop);
    void setVolume(Slot& slot, float volume);
    void play(Slot& slot);
    void pause(Slot& slot);
    void resume(Slot& slot);
    void stop(Slot& slot);
    void playOneShot(Slot& slot, const std::string& clipName, float volumeScale);
    void setTime(Slot& slot, float seconds);

    std::unique_ptr<AudioBackend> backend_;
    AudioLog log_;
    std::map<std::string, ClipInfo, std::less<>> clips_;
    SlotPool<Slot> slots_;
    VoiceId nextVoice_ = 1;
    float masterVolume_ = 1.0f;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
