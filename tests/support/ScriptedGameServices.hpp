#pragma once
// A game-services client for tests: each call's outcome is set beforehand (answer with success,
// with failure, or hold the call until the test answers it), held calls can be answered in any
// order, and every call is logged.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/game_services_client.hpp"

namespace test_support {

class ScriptedGameServices : public engine::GameServicesClient {
  public:
    enum class Outcome { Succeed, Fail, Hold };

    struct Call {
        std::string kind;  // "activate", "signIn", "report", "increment", "show"
        std::string id;
        std::int32_t steps = 0;
        Result done;
        bool answered = false;
    };

    // Outcome of the sign-in and, by default, of every report and increment.
    Outcome signInOutcome = Outcome::Succeed;
    Outcome callOutcome = Outcome::Succeed;
    // Outcomes of single ids, over `callOutcome`.
    std::map<std::string, Outcome> outcomeById;

    void activate() override;
    void signIn(Result done) override;
    bool isSignedIn() const override { return signedIn_; }
    void reportComplete(const std::string& id, Result done) override;
    void increment(const std::string& id, std::int32_t steps, Result done) override;
    void showAchievements() override;

    // Answers the held call at `index` of `calls` (later, as every answer).
    void answer(std::size_t index, bool success);
    // Indexes of the calls still held.
    std::vector<std::size_t> held() const;

    // Reports and increments only, in the order made.
    std::vector<const Call*> achievementCalls() const;
    // The sum of the steps sent to `id` by increments answered with success.
    std::int32_t stepsSent(const std::string& id) const;

    void signOut() { signedIn_ = false; }

    std::vector<Call> calls;

  private:
    void record(Call call, Outcome outcome);
    std::map<std::size_t, bool> succeeded_;
    bool signedIn_ = false;
};

}  // namespace test_support
