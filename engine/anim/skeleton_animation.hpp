#pragma once
// The skeletal-animation player of one battle actor: the clips of its template, one track with a
// current entry and a queue behind it, a time scale, a skin and flips. It draws nothing; the
// drawing reads the current entry, its time, the skin and the flips each frame.
//
// Notifications (start, named event, end) are produced by calls and by advance(), kept in order,
// and handed to the listeners only by deliverNotifications(), which the frame loop calls in its
// animation phase. The rules are in docs/animation.md; in short:
//   - an entry notifies its start when it becomes current;
//   - a non-looping entry notifies its end once: when it reaches its duration (while it is still the
//     current entry, before a queued entry starts, also when nothing is queued) or when it is
//     replaced or cleared before that;
//   - a looping entry never notifies an end at its cycles nor when replaced; it only ends when an
//     entry queued behind it takes over at the end of a cycle;
//   - events fire when the entry's time reaches them, in time order, at every cycle of a loop;
//   - with time scale 0 advance() does nothing at all.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_manifest.hpp"

namespace engine {

enum class AnimationNotificationKind { Start, Event, End };

// One notification. animationName is the entry it belongs to, whatever is current when it is
// delivered; eventName is set for events only.
struct AnimationNotification {
    AnimationNotificationKind kind = AnimationNotificationKind::Start;
    std::string animationName;
    std::string eventName;
    bool operator==(const AnimationNotification&) const = default;
};

class SkeletonAnimation {
  public:
    using Listener = std::function<void(const AnimationNotification&)>;
    using ListenerId = std::uint32_t;

    // An actor with no clips and no skins (everything asked of it is logged and ignored).
    SkeletonAnimation();
    // The clips and skins of an actor template. Nothing plays until an animation is set.
    explicit SkeletonAnimation(const ActorLook& look);
    // name says whose player it is in log lines (the template path).
    SkeletonAnimation(std::vector<AnimationClipDef> clips, std::vector<std::string> skins,
                      std::string name = {});
    ~SkeletonAnimation();

    SkeletonAnimation(const SkeletonAnimation&) = delete;
    SkeletonAnimation& operator=(const SkeletonAnimation&) = delete;

    const std::vector<AnimationClipDef>& clips() const { return clips_; }
    const std::vector<std::string>& skins() const { return skins_; }
    // Template clip by name, or null.
    const AnimationClipDef* findClip(const std::string& name) const;

    // Replaces the current entry and drops the queue. The replaced entry notifies its end if it is a
    // non-looping one that has not ended; the new one notifies its start. Unknown names are logged
    // and ignored (nothing changes). Returns whether the animation was set.
    bool setAnimation(const std::string& name, bool loop);

    // Queues an entry behind the last one, with no delay: it starts when the one before it ends (a
    // looping one at the end of its current cycle). With nothing current, or a current entry that
    // has already ended, it starts at once. Unknown names are logged and ignored.
    bool addAnimation(const std::string& name, bool loop);

    // Drops the queue and the current entry (notifying its end as setAnimation would).
    void clearTrack();

    // Advances the track by dt seconds times the time scale and records the notifications this
    // produces. Nothing happens for dt <= 0 (or not finite) or time scale 0.
    void advance(float dt);

    // Hands every notification recorded before this call to the listeners, in the order they
    // happened. Notifications raised by listeners during the call wait for the next call (a nested
    // call from a listener does nothing). Safe against a listener that adds or removes listeners or
    // destroys this object.
    void deliverNotifications();

    // Listeners are called in the order they were added.
    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);

    bool hasCurrent() const { return current_.has_value(); }
    // Empty when nothing is current.
    std::string currentName() const;
    // Duration of the current entry's clip in seconds; 0 when nothing is current.
    float currentDuration() const;
    // Time into the current entry (into the running cycle for a looping one).
    float currentTime() const;
    bool currentLoops() const;
    // A non-looping current entry that has reached its end and holds its last frame.
    bool currentHasEnded() const;
    std::size_t queuedCount() const { return queue_.size(); }
    // Recorded notifications not yet delivered.
    std::size_t pendingCount() const { return pending_.size(); }

    // Speed multiplier; negative or not finite values are taken as 0 (frozen).
    void setTimeScale(float scale);
    float timeScale() const { return timeScale_; }

    // No skin shown.
    void clearSkin() { skin_.clear(); }
    // Shows the named skin of the template; an unknown name is logged and leaves the skin as it is.
    bool setSkin(const std::string& name);
    // Empty when no skin is shown.
    const std::string& skin() const { return skin_; }

    void setFlip(bool horizontal, bool vertical) {
        flipX_ = horizontal;
        flipY_ = vertical;
    }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }

  private:
    struct Entry {
        const AnimationClipDef* clip = nullptr;
        bool loop = false;
        double time = 0.0;
        std::size_t nextEvent = 0;
        bool ended = false;
    };

    std::optional<Entry> makeEntry(const std::string& name, bool loop, const char* operation) const;
    void startEntry(Entry entry);
    void endCurrentIfUnfinished();
    void fireEventsReached(Entry& entry);
    void fireRemainingEvents(Entry& entry);
    void record(AnimationNotificationKind kind, const std::string& animation, const std::string& event = {});

    struct ListenerSlot {
        ListenerId id = 0;
        Listener listener;
    };

    std::string name_ = "skeleton";
    std::vector<AnimationClipDef> clips_;
    std::vector<std::string> skins_;
    std::optional<Entry> current_;
    std::deque<Entry> queue_;
    std::vector<AnimationNotification> pending_;
    std::vector<ListenerSlot> listeners_;
    ListenerId nextListenerId_ = 1;
    float timeScale_ = 1.0f;
    std::string skin_;
    bool flipX_ = false;
    bool flipY_ = false;
    bool delivering_ = false;
    // Cleared by the destructor so that a delivery in progress can tell it must stop.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
