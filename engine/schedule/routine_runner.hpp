#pragma once
// Runs the timed routines of all components: the first step inside start(), later steps in the
// routines phase of each frame once their wait is over. Every routine has an owner component and
// ends with it.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/schedule/clock.hpp"
#include "engine/schedule/routine.hpp"

namespace engine {

class RoutineRunner {
  public:
    explicit RoutineRunner(const Clock& clock) : clock_(clock) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Starts `routine` for `owner` and runs its first step before returning. Returns a null handle
    // when the routine ended within that step. Exceptions escaping a step end the routine and propagate.
    RoutineHandle start(ComponentRef<Component> owner, std::string name, Routine routine);
    // The same for a member routine of `subject`, a component other than the owner: the routine
    // (and every routine it awaits) also ends before any later step once `subject` reads empty.
    RoutineHandle start(ComponentRef<Component> owner, ComponentRef<Component> subject, std::string name,
                        Routine routine);

    // The routines phase: resumes, in start order, every routine started before this phase whose
    // wait is over. Routines started during the phase wait for the next frame.
    void run();

    bool isRunning(RoutineHandle handle) const;
    // Ends routines; a routine that stops itself runs on until its next wait and then ends.
    void stop(RoutineHandle handle);
    void stopNamed(HandleId owner, std::string_view name);
    void stopAll(HandleId owner);
    // Ends every routine without running anything (engine shutdown).
    void clear();

    std::size_t runningCount() const { return byId_.size(); }

    // Used by the awaiters.
    const Clock& clock() const { return clock_; }
    bool startChild(Routine::promise_type& parent, Routine child);

  private:
    struct Record {
        std::uint64_t id = 0;
        std::uint64_t parent = 0;
        ComponentRef<Component> owner;
        HandleId ownerId;
        // The component whose member the routine is, when that is not the owner.
        ComponentRef<Component> subject;
        bool hasSubject = false;
        std::string name;
        Routine::Handle frame;
        bool running = false;
        bool stopRequested = false;
    };

    std::uint64_t launch(ComponentRef<Component> owner, ComponentRef<Component> subject, std::string name,
                         Routine routine, std::uint64_t parent);
    void resume(Record& record);
    void finish(Record& record);
    void requestStop(Record& record);
    bool waitIsOver(const Record& record) const;
    void compact();

    const Clock& clock_;
    std::vector<std::unique_ptr<Record>> records_;
    std::unordered_map<std::uint64_t, Record*> byId_;
    std::uint64_t nextId_ = 1;
    bool clearing_ = false;
};

}  // namespace engine
