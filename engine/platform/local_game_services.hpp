#pragma once
// A game-services client that keeps the achievements service on this device: the local user signs
// in on the next frame, and each achievement's unlocked flag and steps live in a JSON file of their
// own (or in memory only, with no file). Counted achievements stop at their totals and unlock
// there; increments of 0 succeed; ids it was not given, increments of an achievement without steps, negative
// steps and calls while signed out fail. A damaged file is logged and its contents start over, never a crash.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/game_services_client.hpp"

namespace engine {

class LocalGameServices : public GameServicesClient {
  public:
    // One achievement of the service: its id and its step total (0: reported whole, no steps).
    struct Slot {
        std::string id;
        std::int32_t totalSteps = 0;
    };
    // What the service holds of one achievement.
    struct Entry {
        std::string id;
        std::int32_t totalSteps = 0;
        std::int32_t steps = 0;
        bool unlocked = false;
    };

    // `file` empty: nothing is written.
    LocalGameServices(std::filesystem::path file, std::vector<Slot> slots);

    void activate() override;
    void signIn(Result done) override;
    bool isSignedIn() const override { return signedIn_; }
    void reportComplete(const std::string& id, Result done) override;
    void increment(const std::string& id, std::int32_t steps, Result done) override;
    // Logs one line per achievement: its id, its steps of its total, and whether it is unlocked.
    void showAchievements() override;

    // The service's own view: every achievement in the order given.
    std::vector<Entry> entries() const;
    const std::filesystem::path& file() const { return file_; }

  private:
    void load();
    void save() const;
    void answer(Result done, bool success);

    std::filesystem::path file_;
    std::vector<Slot> slots_;
    std::map<std::string, Entry> state_;
    bool signedIn_ = false;
    bool activated_ = false;
};

}  // namespace engine
