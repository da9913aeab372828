/*
 * Logs each call in `calls`, where its position is the index that answer() and held() work with.
 * record() logs first and then answers through answer(), unless the outcome is Hold. An answer is
 * marked at once, but the signed-in state and the callback change only when deliverLater runs the
 * delivery.
 */
#include "tests/support/ScriptedGameServices.hpp"

namespace test_support {

void ScriptedGameServices::activate() {
    // Logged as answered, since there is no callback to wait for, so held() leaves it out.
    calls.push_back({"activate", {}, 0, {}, true});
}

void ScriptedGameServices::record(Call call, Outcome outcome) {
    calls.push_back(std::move(call));
    if (outcome != Outcome::Hold) {
        answer(calls.size() - 1, outcome == Outcome::Succeed);
    }
}

void ScriptedGameServices::signIn(Result done) {
    record({"signIn", {}, 0, std::move(done)}, signInOutcome);
}

void ScriptedGameServices::reportComplete(const std::string& id, Result done) {
    const auto found = outcomeById.find(id);
    record({"report", id, 0, std::move(done)}, found != outcomeById.end() ? found->second : callOutcome);
}

void ScriptedGameServices::increment(const std::string& id, std::int32_t steps, Result done) {
    const auto found = outcomeById.find(id);
    record({"increment", id, steps, std::move(done)},
           found != outcomeById.end() ? found->second : callOutcome);
}

void ScriptedGameServices::showAchievements() {
    calls.push_back({"show", {}, 0, {}, true});
}

void ScriptedGameServices::answer(std::size_t index, bool success) {
    Call& call = calls.at(index);
    // A second answer is ignored, so a callback is not delivered twice.
    if (call.answered) {
        return;
    }
    call.answered = true;
    succeeded_[index] = success;
    const bool isSignIn = call.kind == "signIn";
    // Copied, because `calls` may grow before the delivery runs and a reference into it would then
    // dangle.
    Result done = call.done;
    deliverLater([this, done, success, isSignIn] {
        if (isSignIn) {
            signedIn_ = success;
        }
        if (done)
            done(success);
    });
}

std::vector<std::size_t> ScriptedGameServices::held() const {
    std::vector<std::size_t> open;
    for (std::size_t index = 0; index < calls.size(); ++index) {
        if (!calls[index].answered)
            open.push_back(index);
    }
    return open;
}

std::vector<const ScriptedGameServices::Call*> ScriptedGameServices::achievementCalls() const {
    std::vector<const Call*> made;
    for (const Call& call : calls) {
        if (call.kind == "report" || call.kind == "increment")
            made.push_back(&call);
    }
    return made;
}

std::int32_t ScriptedGameServices::stepsSent(const std::string& id) const {
    std::int32_t sum = 0;
    // Held calls have no entry here. A successful increment counts from answer() on, even before
    // its callback has run.
    for (const auto& [index, success] : succeeded_) {
        const Call& call = calls[index];
        if (success && call.kind == "increment" && call.id == id)
            sum += call.steps;
    }
    return sum;
}

}  // namespace test_support
