/*
 * Plays the achievements service from memory, backed by an optional file. The constructor makes an
 * entry for each slot, activate merges saved progress into those entries, and an accepted report
 * changes its entry, saves, then queues the answer. activate must run before the first report, or
 * save would replace the file before it was read. Lookups by id go through the state map, while
 * listing walks the slots to keep their order.
 */
#include "engine/platform/local_game_services.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/json/json_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/file_reader.hpp"

namespace engine {

LocalGameServices::LocalGameServices(std::filesystem::path file, std::vector<Slot> slots)
    : file_(std::move(file)), slots_(std::move(slots)) {
    // A negative total counts as 0, meaning no steps. Two slots with the same id share one entry,
    // and the later total wins.
    for (const Slot& slot : slots_) {
        state_[slot.id] = Entry{slot.id, std::max(slot.totalSteps, 0), 0, false};
    }
}

void LocalGameServices::activate() {
    // A second load could put older file values over newer progress, for example after a save that
    // failed.
    if (activated_) {
        return;
    }
    activated_ = true;
    load();
}

void LocalGameServices::load() {
    if (file_.empty() || !std::filesystem::exists(file_)) {
        return;
    }
    // Read like every outside file: a regular file of bounded size, JSON of bounded depth.
    nlohmann::json content;
    if (const auto text = FileReader::read(file_, FileKind::Settings)) {
        if (auto parsed = JsonReader::parse(*text))
            content = std::move(*parsed);
    }
    // A file that could not be read or parsed leaves content null, which fails is_object and so
    // ends here too.
    if (!content.is_object() || !content.contains("achievements") || !content["achievements"].is_object()) {
        logWarning() << "game services file " << file_.string() << " is damaged: it starts over";
        return;
    }
    for (const auto& [id, saved] : content["achievements"].items()) {
        // Ids without a slot are skipped. save writes slots only, so they are gone from the file
        // after the next save.
        auto found = state_.find(id);
        if (found == state_.end() || !saved.is_object()) {
            continue;
        }
        Entry& entry = found->second;
        if (saved.contains("steps") && saved["steps"].is_number_integer()) {
            // Clamped in 64 bits before narrowing to the entry's 32: with a total of 10, a saved
            // 5000000000 becomes 10 and -3 becomes 0.
            entry.steps = std::clamp(saved["steps"].get<std::int64_t>(), std::int64_t{0},
                                     static_cast<std::int64_t>(entry.totalSteps));
        }
        if (saved.contains("unlocked") && saved["unlocked"].is_boolean()) {
            entry.unlocked = saved["unlocked"].get<bool>();
        }
    }
}

void LocalGameServices::save() const {
    if (file_.empty()) {
        return;
    }
    nlohmann::json achievements = nlohmann::json::object();
    for (const Slot& slot : slots_) {
        // at finds an entry each time: the constructor made one per slot and nothing erases them.
        const Entry& entry = state_.at(slot.id);
        achievements[slot.id] = {{"steps", entry.steps}, {"unlocked", entry.unlocked}};
    }
    // Written beside the file and renamed over it, so a crash leaves the old or the new file.
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    {
        // The enclosing block ends before the rename so that the stream is flushed and closed
        // first.
        std::ofstream out(temporary, std::ios::trunc);
        out << nlohmann::json{{"achievements", achievements}}.dump(2) << '\n';
        if (!out) {
            logWarning() << "game services file " << temporary.string() << " cannot be written";
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file_, error);
    if (error) {
        logWarning() << "game services file " << file_.string() << " cannot be replaced: " << error.message();
    }
}

// The callback may be empty; the test matters because calling an empty std::function throws.
void LocalGameServices::answer(Result done, bool success) {
    deliverLater([done = std::move(done), success] {
        if (done)
            done(success);
    });
}

void LocalGameServices::signIn(Result done) {
    // The flag changes on delivery, not in this call: a first report made right after signIn,
    // before the queue runs, still fails.
    deliverLater([this, done = std::move(done)] {
        signedIn_ = true;
        if (done)
            done(true);
    });
}

void LocalGameServices::reportComplete(const std::string& id, Result done) {
    auto found = state_.find(id);
    if (!signedIn_ || found == state_.end()) {
        answer(std::move(done), false);
        return;
    }
    Entry& entry = found->second;
    // A counted achievement jumps to its total, so 3 of 10 becomes 10 of 10; one without steps
    // stays at 0 of 0.
    entry.unlocked = true;
    entry.steps = entry.totalSteps;
    save();
    answer(std::move(done), true);
}

void LocalGameServices::increment(const std::string& id, std::int32_t steps, Result done) {
    // A total of 0 has to be refused here, because the comparison of steps with the total below
    // would be 0 >= 0 and unlock it.
    auto found = state_.find(id);
    // An achievement reported whole has no steps to add to.
    if (!signedIn_ || found == state_.end() || found->second.totalSteps == 0 || steps < 0) {
        answer(std::move(done), false);
        return;
    }
    Entry& entry = found->second;
    // Summed in 64 bits, since two 32-bit values can overflow. At 95 of 100, adding 10 gives
    // min(105, 100) = 100, which unlocks; the flag is never cleared again here.
    const std::int64_t total =
        std::min<std::int64_t>(static_cast<std::int64_t>(entry.steps) + steps, entry.totalSteps);
    entry.steps = static_cast<std::int32_t>(total);
    entry.unlocked = entry.unlocked || entry.steps >= entry.totalSteps;
    save();
    answer(std::move(done), true);
}

void LocalGameServices::showAchievements() {
    for (const Entry& entry : entries()) {
        logInfo() << "achievement " << entry.id << ": " << entry.steps << "/" << entry.totalSteps
                  << (entry.unlocked ? " unlocked" : "");
    }
}

std::vector<LocalGameServices::Entry> LocalGameServices::entries() const {
    std::vector<Entry> view;
    for (const Slot& slot : slots_) {
        view.push_back(state_.at(slot.id));
    }
    return view;
}

}  // namespace engine
