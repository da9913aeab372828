/*
 * Owns started routines and steps them once per frame. launch() registers a record and runs the
 * first step; run() then resumes the routines whose wait is over, and resume() closes those that
 * end, fail or were asked to stop. A live routine has a frame in its record and an entry in byId_;
 * finish() removes both, while the record itself stays in records_ until compact() or clear().
 * Record pointers therefore remain usable while routines start and stop one another.
 */
#include "engine/schedule/routine_runner.hpp"

#include <algorithm>

#include "engine/core/component.hpp"

namespace engine {

RoutineRunner::~RoutineRunner() {
    clear();
}

RoutineHandle RoutineRunner::start(ComponentRef<Component> owner, std::string name, Routine routine) {
    if (!owner.valid()) {
        return {};
    }
    return RoutineHandle{launch(std::move(owner), {}, std::move(name), std::move(routine), 0)};
}

RoutineHandle RoutineRunner::start(ComponentRef<Component> owner, ComponentRef<Component> subject,
                                   std::string name, Routine routine) {
    if (!owner.valid() || !subject.valid()) {
        return {};
    }
    return RoutineHandle{
        launch(std::move(owner), std::move(subject), std::move(name), std::move(routine), 0)};
}

// Takes over the coroutine frame and runs its first step. Returns 0 when nothing is left to wait
// for: launching was refused, or the routine ended within that step.
std::uint64_t RoutineRunner::launch(ComponentRef<Component> owner, ComponentRef<Component> subject,
                                    std::string name, Routine routine, std::uint64_t parent) {
    if (clearing_) {
        return 0;  // shutting down: a routine started by a destructor never runs
    }
    Routine::Handle frame = routine.release();
    if (!frame) {
        return 0;
    }
    // A subject passed in takes precedence over one set by endsWith().
    if (subject.id().isNull() && frame.promise().hasSubject) {
        subject = frame.promise().subject;
    }
    if (!subject.id().isNull() && !subject.valid()) {
        frame.destroy();  // its component is gone already: nothing of it runs
        return 0;
    }
    auto record = std::make_unique<Record>();
    record->id = nextId_++;
    record->parent = parent;
    record->ownerId = owner.id();
    record->owner = std::move(owner);
    record->hasSubject = !subject.id().isNull();
    record->subject = std::move(subject);
    record->name = std::move(name);
    record->frame = frame;
    frame.promise().runner = this;
    frame.promise().id = record->id;

    Record& started = *record;
    const std::uint64_t id = started.id;
    // Registration has to come before the first step, because the body may await a child and
    // startChild() looks the parent up in byId_. Records live on the heap, so these pointers
    // survive growth of records_.
    records_.push_back(std::move(record));
    byId_[id] = &started;
    resume(started);
    return byId_.contains(id) ? id : 0;
}

void RoutineRunner::resume(Record& record) {
    record.running = true;
    record.frame.resume();
    record.running = false;
    // Copied out first, because finish() destroys the promise that holds it. The exception then
    // reaches the caller of start() or run().
    std::exception_ptr failure = record.frame.promise().exception;
    if (failure || record.frame.done() || record.stopRequested) {
        finish(record);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// The record is detached before the frame is destroyed, so destructors of the routine's locals
// that call back into the runner find it already ended. A second call does nothing.
void RoutineRunner::finish(Record& record) {
    if (!record.frame) {
        return;
    }
    Routine::Handle frame = record.frame;
    record.frame = {};
    byId_.erase(record.id);
    frame.destroy();
}

void RoutineRunner::requestStop(Record& record) {
    if (!record.frame) {
        return;
    }
    // Routines awaited directly (co_await child()) are part of their parent and end with it.
    std::vector<Record*> children;
    // Collected before the parent ends, since destroying its frame can run code that changes
    // records_.
    for (auto& other : records_) {
        if (other->frame && other->parent == record.id) {
            children.push_back(other.get());
        }
    }
    // A frame cannot be destroyed while it executes. A routine that stops itself goes on to its
    // next suspension, where resume() finishes it.
    if (record.running) {
        record.stopRequested = true;
    } else {
        finish(record);
    }
    for (Record* child : children) {
        requestStop(*child);
    }
}

// The child inherits the parent's owner and subject. The result goes back through await_suspend:
// true keeps the parent suspended, false lets it continue. If the child throws in its first step,
// the exception surfaces at the parent's co_await.
bool RoutineRunner::startChild(Routine::promise_type& parent, Routine child) {
    auto it = byId_.find(parent.id);
    if (it == byId_.end()) {
        return false;
    }
    Record& parentRecord = *it->second;
    const std::uint64_t childId =
        launch(parentRecord.owner, parentRecord.subject, std::string(), std::move(child), parent.id);
    if (childId == 0) {
        return false;  // ended within its first step: the parent goes on at once
    }
    parent.wait = RoutineWait::forRoutine(childId, clock_.frameCount());
    return true;
}

bool RoutineRunner::waitIsOver(const Record& record) const {
    const RoutineWait& wait = record.frame.promise().wait;
    // Comes before the switch so that a wait never ends in the frame that began it, and a
    // condition is not evaluated in that frame either.
    if (clock_.frameCount() <= wait.suspendedFrame) {
        return false;
    }
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::ScaledTime:
            return clock_.timeExact() >= wait.dueSeconds;
        case RoutineWait::Kind::UnscaledTime:
            return clock_.unscaledTimeExact() >= wait.dueSeconds;
        case RoutineWait::Kind::Condition:
            // An empty condition counts as fulfilled.
            return !wait.condition || wait.condition();
        case RoutineWait::Kind::Routine:
            return !isRunning(RoutineHandle{wait.awaitedRoutine});
    }
    return true;
}

// Works from a snapshot of ids, so routines started during the pass wait for the next one and
// routines stopped during it are skipped by the lookup. Records are visited in starting order: a
// parent comes before its child, so when the child ends in this pass the parent goes on in the
// next frame.
void RoutineRunner::run() {
    std::vector<std::uint64_t> due;
    due.reserve(records_.size());
    for (const auto& record : records_) {
        if (record->frame && !record->running) {
            due.push_back(record->id);
        }
    }
    for (std::uint64_t id : due) {
        auto it = byId_.find(id);
        if (it == byId_.end()) {
            continue;
        }
        Record& record = *it->second;
        if (record.running) {
            continue;
        }
        // Checked before the wait, so no condition is called and no step runs once the owner or
        // subject is gone. Children share the owner and need no separate stop for it.
        if (!record.owner.valid() || (record.hasSubject && !record.subject.valid())) {
            finish(record);
            continue;
        }
        if (waitIsOver(record)) {
            resume(record);
        }
    }
    compact();
}

// Called at the end of run(), when the pass holds no more references to records.
void RoutineRunner::compact() {
    std::erase_if(records_, [](const std::unique_ptr<Record>& record) { return !record->frame; });
}

bool RoutineRunner::isRunning(RoutineHandle handle) const {
    return byId_.contains(handle.id);
}

void RoutineRunner::stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it != byId_.end()) {
        requestStop(*it->second);
    }
}

// Matches are gathered first because stopping one can run destructors that start or stop others. A
// match that has ended in the meantime is ignored by requestStop().
void RoutineRunner::stopNamed(HandleId owner, std::string_view name) {
    std::vector<Record*> matches;
    for (auto& record : records_) {
        if (record->frame && record->ownerId == owner && record->name == name) {
            matches.push_back(record.get());
        }
    }
    for (Record* record : matches) {
        requestStop(*record);
    }
}

void RoutineRunner::stopAll(HandleId owner) {
    std::vector<Record*> matches;
    for (auto& record : records_) {
        if (record->frame && record->ownerId == owner) {
            matches.push_back(record.get());
        }
    }
    for (Record* record : matches) {
        requestStop(*record);
    }
}

void RoutineRunner::clear() {
    // While this is set, launch() refuses new routines, so destructors run by the loop cannot add
    // to records_.
    clearing_ = true;
    // Frames are destroyed last-started first so that a child never outlives the parent awaiting it.
    for (std::size_t i = records_.size(); i-- > 0;) {
        Record& record = *records_[i];
        if (record.frame && !record.running) {
            Routine::Handle frame = record.frame;
            record.frame = {};
            byId_.erase(record.id);
            frame.destroy();
        }
    }
    byId_.clear();
    records_.clear();
    clearing_ = false;
}

}  // namespace engine
