#pragma once
// A sound source as the game's objects hold one: a clip that plays (once or looping) plus any
// number of overlapping one-shots. The audio system owns the state; an AudioSource is the owning
// handle to it, so a component can hold one by value. A handle whose system is gone, or a
// default-made one, does nothing and reports nothing playing.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioSystem;

class AudioSource {
  public:
    AudioSource() = default;
    ~AudioSource();
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Whether the handle still refers to a source of a living audio system.
    bool isValid() const;

    // Makes the named manifest clip the source's clip: what was playing on it stops and the
    // position goes back to 0; one-shots go on. An unknown name plays nothing (logged once).
    void setClip(const std::string& clipName);
    std::string clip() const;

    // May change while the clip plays: turned off, the clip ends at its end; turned on, it goes on.
    void setLoop(bool loop);
    bool loop() const;

    // Clamped to [0, 1] (not a number: 0); applies at once to the clip and to playing one-shots.
    void setVolume(float volume);
    float volume() const;

    // Starts the clip from the current position (0 unless set); while it plays, starts it over
    // from 0; while paused, resumes (paused one-shots too). Nothing starts without a known clip.
    void play();
    // Holds the clip and the one-shots where they are; isPlaying is false until play or resume.
    void pause();
    void resume();
    // Ends the clip and the one-shots; the position goes back to 0.
    void stop();

    // Plays a clip once at volume x volumeScale (scale clamped to [0, 1]), on top of whatever the
    // source plays; clip, position and isPlaying are not touched.
    void playOneShot(const std::string& clipName, float volumeScale = 1.0f);

    // The play position in seconds. Setting it moves a playing clip there, or sets where the next
    // play starts; values outside [0, length] are clamped, and a clip set to its length ends (or,
    // looping, starts over) at the next update.
    float time() const;
    void setTime(float seconds);

    // The clip's length in seconds from the manifest; 0 without a known clip.
    float length() const;

    // The clip is playing and not paused (one-shots do not count).
    bool isPlaying() const;
    // One-shots started on this source that have not ended yet.
    int activeOneShots() const;

  private:
    friend class AudioSystem;
    AudioSource(std::weak_ptr<AudioSystem> system, std::uint32_t index, std::uint32_t generation)
        : system_(std::move(system)), index_(index), generation_(generation) {}
    void release();

    std::weak_ptr<AudioSystem> system_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
