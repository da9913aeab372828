/*
 * Runs one animation track and separates what happens on it from telling anyone about it.
 * setAnimation(), addAnimation(), clearTrack() and advance() change current_ and queue_ and append
 * to pending_ through record(); listeners run only when deliverNotifications() empties that list.
 * Entries point into clips_, which is sorted in the constructor and not changed afterwards, and
 * nextEvent walks each clip's sorted events so that each fires once per cycle. A caller therefore
 * advances first and delivers afterwards to pass on what that step produced.
 */
#include "engine/anim/skeleton_animation.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animation_time.hpp"
#include "engine/anim/animation_warning.hpp"

namespace engine {

namespace {

using animation_time::kMaxCyclesPerAdvance;
using animation_time::reached;

// Turns a negative or non-finite duration into 0, so the arithmetic in advance() never meets NaN
// or infinity from a clip.
double clipDuration(const AnimationClipDef& clip) {
    return std::isfinite(clip.durationSeconds) && clip.durationSeconds > 0.0f ? clip.durationSeconds : 0.0;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::SkeletonAnimation(const ActorLook& look)
    : SkeletonAnimation(look.animations, look.skins, look.templatePath) {}

SkeletonAnimation::SkeletonAnimation(std::vector<AnimationClipDef> clips, std::vector<std::string> skins,
                                     std::string name)
    : name_(name.empty() ? std::string("skeleton") : std::move(name)),
      clips_(std::move(clips)),
      skins_(std::move(skins)) {
    // Events fire in time order; equal times keep the order of the data.
    for (auto& clip : clips_) {
        // fireEventsReached() stops at the first event not yet due, so an unsorted list would hold
        // back earlier events placed behind a later one.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEventDef& a, const AnimationEventDef& b) {
                             return a.timeSeconds < b.timeSeconds;
                         });
    }
}

// A deliverNotifications() still on the stack holds its own reference to this flag and reads it
// after the object is gone.
SkeletonAnimation::~SkeletonAnimation() {
    *alive_ = false;
}

const AnimationClipDef* SkeletonAnimation::findClip(const std::string& name) const {
    for (const auto& clip : clips_) {
        if (clip.name == name)
            return &clip;
    }
    return nullptr;
}

std::optional<SkeletonAnimation::Entry> SkeletonAnimation::makeEntry(const std::string& name, bool loop,
                                                                     const char* operation) const {
    const AnimationClipDef* clip = findClip(name);
    if (clip == nullptr) {
        animationWarning(name_ + ": " + operation + ": unknown animation \"" + name + "\" ignored");
        return std::nullopt;
    }
    // The entry borrows the clip from clips_, so that vector must not grow or be reordered while
    // entries exist.
    Entry entry;
    entry.clip = clip;
    entry.loop = loop;
    return entry;
}

void SkeletonAnimation::record(AnimationNotificationKind kind, const std::string& animation,
                               const std::string& event) {
    pending_.push_back(AnimationNotification{kind, animation, event});
}

void SkeletonAnimation::startEntry(Entry entry) {
    // Records the start only. An event at time 0 is left to advance(), which fires it at once for
    // a queued entry but on the next step after setAnimation().
    current_ = entry;
    record(AnimationNotificationKind::Start, entry.clip->name);
}

// Leaves current_ in place, marked as ended; the caller replaces or resets it next. Looping
// entries pass through without a notification.
void SkeletonAnimation::endCurrentIfUnfinished() {
    if (current_ && !current_->loop && !current_->ended) {
        current_->ended = true;
        record(AnimationNotificationKind::End, current_->clip->name);
    }
}

bool SkeletonAnimation::setAnimation(const std::string& name, bool loop) {
    // Looked up before anything is touched, so an unknown name leaves the queue and the current
    // entry as they were.
    std::optional<Entry> entry = makeEntry(name, loop, "setAnimation");
    if (!entry)
        return false;
    queue_.clear();
    endCurrentIfUnfinished();
    startEntry(*entry);
    return true;
}

bool SkeletonAnimation::addAnimation(const std::string& name, bool loop) {
    std::optional<Entry> entry = makeEntry(name, loop, "addAnimation");
    if (!entry)
        return false;
    // An entry may start at once only if nothing waits ahead of it; otherwise it would overtake
    // the queue.
    if (!current_ || (queue_.empty() && current_->ended)) {
        startEntry(*entry);
    } else {
        queue_.push_back(*entry);
    }
    return true;
}

void SkeletonAnimation::clearTrack() {
    queue_.clear();
    endCurrentIfUnfinished();
    current_.reset();
}

void SkeletonAnimation::fireEventsReached(Entry& entry) {
    const auto& events = entry.clip->events;
    while (entry.nextEvent < events.size() && reached(entry.time, events[entry.nextEvent].timeSeconds)) {
        record(AnimationNotificationKind::Event, entry.clip->name, events[entry.nextEvent].name);
        ++entry.nextEvent;
    }
}

void SkeletonAnimation::fireRemainingEvents(Entry& entry) {
    const auto& events = entry.clip->events;
    while (entry.nextEvent < events.size()) {
        record(AnimationNotificationKind::Event, entry.clip->name, events[entry.nextEvent].name);
        ++entry.nextEvent;
    }
}

void SkeletonAnimation::advance(float dt) {
    if (!std::isfinite(dt) || dt <= 0.0f || timeScale_ <= 0.0f)
        return;
    // Time left over at the end of an entry is passed on to what follows. With an entry at 0.75 of
    // a 1 s clip and a step of 0.5, 0.25 finishes it and the queued entry starts and runs for the
    // other 0.25.
    double remaining = static_cast<double>(dt) * timeScale_;
    int cycles = 0;
    while (remaining > 0.0 && current_ && !current_->ended) {
        Entry& entry = *current_;
        const double duration = clipDuration(*entry.clip);
        const double toEnd = duration - entry.time;
        if (!reached(remaining, toEnd)) {
            entry.time += remaining;
            fireEventsReached(entry);
            return;
        }
        remaining = std::max(0.0, remaining - std::max(0.0, toEnd));
        entry.time = duration;
        // Fires everything left, including events timed beyond the clip's duration, so that they
        // come before the End recorded below.
        fireRemainingEvents(entry);
        if (!entry.loop) {
            entry.ended = true;
            record(AnimationNotificationKind::End, entry.clip->name);
        } else if (!queue_.empty()) {
            // A looping entry gives way to the one queued behind it at the end of a cycle.
            record(AnimationNotificationKind::End, entry.clip->name);
        } else if (duration <= 0.0) {
            // A zero-length loop has no cycles to run.
            entry.time = 0.0;
            // nextEvent is not reset here, so the events of a zero-length loop fire once rather
            // than on every advance().
            return;
        } else {
            entry.time = 0.0;
            entry.nextEvent = 0;
            if (++cycles >= kMaxCyclesPerAdvance) {
                // At the cycle limit the rest of the step is folded into one cycle without firing
                // its events. With a 0.5 s clip and 10.25 s remaining, time becomes 0.25; an event
                // at 0.1 is passed over and one at 0.4 is the next to fire.
                entry.time = std::fmod(remaining, duration);
                entry.nextEvent = 0;
                while (entry.nextEvent < entry.clip->events.size() &&
                       entry.clip->events[entry.nextEvent].timeSeconds <= entry.time) {
                    ++entry.nextEvent;
                }
                return;
            }
            // Fires events at time 0 of the new cycle even when no time remains and the loop is
            // about to exit.
            fireEventsReached(entry);
            continue;
        }
        if (queue_.empty())
            return;  // a finished entry holds its last frame
        // Copied out first, because pop_front() destroys the queued element.
        Entry next = queue_.front();
        queue_.pop_front();
        startEntry(next);
        fireEventsReached(*current_);
    }
}

void SkeletonAnimation::deliverNotifications() {
    if (pending_.empty() || delivering_)
        return;
    std::vector<AnimationNotification> batch;
    // Swapping leaves pending_ empty, so a listener may call setAnimation() and record more
    // without disturbing the batch being walked.
    batch.swap(pending_);
    const std::shared_ptr<bool> alive = alive_;
    delivering_ = true;
    for (const auto& notification : batch) {
        // Snapshot: listeners added or removed by a listener take effect from the next notification.
        std::vector<ListenerSlot> slots = listeners_;
        for (const auto& slot : slots) {
            if (std::none_of(listeners_.begin(), listeners_.end(),
                             [&](const ListenerSlot& s) { return s.id == slot.id; })) {
                continue;  // removed by an earlier listener of this notification
            }
            // Calls the copy in slots, so a listener that removes itself does not destroy the
            // function it is running in.
            slot.listener(notification);
            // If a listener destroyed this object, no member may be touched any more, not even
            // delivering_; batch, slots and alive are locals and remain valid.
            if (!*alive)
                return;
        }
    }
    delivering_ = false;
}

SkeletonAnimation::ListenerId SkeletonAnimation::addListener(Listener listener) {
    const ListenerId id = nextListenerId_++;
    listeners_.push_back(ListenerSlot{id, std::move(listener)});
    return id;
}

// Ids count up from 1 for each addListener() call; an id that is not registered removes nothing.
void SkeletonAnimation::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const ListenerSlot& slot) { return slot.id == id; });
}

std::string SkeletonAnimation::currentName() const {
    return current_ ? current_->clip->name : std::string();
}

float SkeletonAnimation::currentDuration() const {
    return current_ ? static_cast<float>(clipDuration(*current_->clip)) : 0.0f;
}

// A finished non-looping entry reports its full duration, while a loop that has just wrapped
// reports 0.
float SkeletonAnimation::currentTime() const {
    return current_ ? static_cast<float>(current_->time) : 0.0f;
}

bool SkeletonAnimation::currentLoops() const {
    return current_ && current_->loop;
}

bool SkeletonAnimation::currentHasEnded() const {
    return current_ && current_->ended;
}

void SkeletonAnimation::setTimeScale(float scale) {
    // NaN and infinity fail isfinite() and become 0, which makes advance() return before it does
    // any work.
    timeScale_ = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    // The check comes before the assignment, so skin_ is either empty or one of the names in
    // skins_.
    if (std::find(skins_.begin(), skins_.end(), name) == skins_.end()) {
        animationWarning(name_ + ": setSkin: unknown skin \"" + name + "\" ignored");
        return false;
    }
    skin_ = name;
    return true;
}

}  // namespace engine
