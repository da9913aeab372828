/*
 * Sends marked achievements to the game service and settles each answer against the store. Send
 * goes through the catalogue and calls sendOne per service id; sendOne notes the id as in flight
 * and sends it, and answered later removes the id and, on success, lowers the queue or clears the
 * marker. The ids in flight, the logged faults and the generation sit in one PushState shared by
 * these functions.
 */
#include "achievements/AchievementPush.hpp"

#include <algorithm>
#include <memory>
#include <set>

#include "achievements/AchievementProgress.hpp"
#include "achievements/GPGSIds.hpp"
#include "achievements/GameServices.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/config/settings.hpp"
#include "engine/log/log.hpp"

namespace {

using Achievement = GPGSIds::Achievement;
using AP = AchievementProgress;

struct PushState {
    // Bumped by Reset, so answers to calls of an earlier run are dropped.
    std::uint64_t generation = 1;
    std::set<std::string> inFlight;
    std::set<std::string> faultsLogged;
};

PushState& state() {
    static PushState push;
    return push;
}

// insert reports whether the key is new, so a line is logged once per key until Reset. The
// prefixes "ids " and "call " keep the two kinds of key apart.
void logOnce(const std::string& what, const std::string& line) {
    if (state().faultsLogged.insert(what).second) {
        engine::logWarning() << line;
    }
}

bool counted(Achievement achievement) {
    const GPGSIds::AchievementType type = GPGSIds::TypeOf(achievement);
    return type == GPGSIds::AchievementType::INCREMENT || type == GPGSIds::AchievementType::MULTI_INCREMENT;
}

// Pending amount per service step: gold counts in steps of 100.
std::int32_t unitOf(Achievement achievement) {
    return achievement == Achievement::ACHIEVEMENT_MILLIONAIRE ? GameServices::goldPerServiceStep : 1;
}

void answered(Achievement achievement, int tier, const std::string& id, std::int32_t sentSteps, bool success,
              std::uint64_t generation) {
    if (generation != state().generation) {
        return;
    }
    // Removed on failure too, or the next push would skip the id.
    state().inFlight.erase(id);
    if (!success) {
        logOnce("call " + id,
                "achievement " + id + " was not taken by the game service; it stays for the next push");
        return;
    }
    const std::string marker = AP::MarkerKey(achievement, tier);
    if (!counted(achievement)) {
        EncryptedPlayerPrefs::SetInt(marker, 0);
        return;
    }
    const std::string pendingKey = AP::PendingKey(achievement, tier);
    const std::int32_t unit = unitOf(achievement);
    // The queue is read again because steps may have been added since the call. With 250 gold
    // queued, 2 steps went out; 130 more earned meanwhile leave 380 - 200 = 180, still one step,
    // so the marker stays. Without them 50 is left, less than a step: the marker is cleared and
    // the 50 waits in the queue.
    const std::int32_t left = std::max(EncryptedPlayerPrefs::GetInt(pendingKey, 0) - sentSteps * unit, 0);
    EncryptedPlayerPrefs::SetInt(pendingKey, left);
    if (left / unit == 0) {
        EncryptedPlayerPrefs::SetInt(marker, 0);
    }
}

void sendOne(engine::GameServicesClient& client, Achievement achievement, int tier, const std::string& id) {
    if (EncryptedPlayerPrefs::GetInt(AP::MarkerKey(achievement, tier), 0) != 1 ||
        state().inFlight.count(id) > 0) {
        return;
    }
    // Noted before the call goes out, so that even an answer given within the call finds the id to
    // remove.
    state().inFlight.insert(id);
    const std::uint64_t generation = state().generation;
    if (!counted(achievement)) {
        client.reportComplete(id, [achievement, tier, id, generation](bool success) {
            answered(achievement, tier, id, 0, success, generation);
        });
        return;
    }
    const std::int32_t pending =
        std::max(EncryptedPlayerPrefs::GetInt(AP::PendingKey(achievement, tier), 0), 0);
    // Rounds down; the remainder stays queued, as answered takes off only the whole steps sent.
    const std::int32_t steps = pending / unitOf(achievement);
    client.increment(id, steps, [achievement, tier, id, steps, generation](bool success) {
        answered(achievement, tier, id, steps, success, generation);
    });
}

GPGSIds::ServiceIds ReadAndLogIds() {
    GPGSIds::ServiceIds read = GPGSIds::ReadServiceIds(engine::Settings::current());
    for (const std::string& fault : read.faults) {
        logOnce("ids " + fault, "achievement ids: " + fault + "; it is not pushed");
    }
    return read;
}

}  // namespace

void AchievementPush::CheckServiceIds() {
    ReadAndLogIds();
}

void AchievementPush::Send() {
    if (!GameServices::IsAuthenticated()) {
        return;
    }
    const GPGSIds::ServiceIds read = ReadAndLogIds();
    engine::GameServicesClient& client = GameServices::Client();
    for (Achievement achievement : GPGSIds::All()) {
        const auto found = read.ids.find(achievement);
        if (found == read.ids.end()) {
            continue;
        }
        // The position in the id list is the tier, which selects the marker and pending keys.
        for (std::size_t tier = 0; tier < found->second.size(); ++tier) {
            sendOne(client, achievement, static_cast<int>(tier), found->second[tier]);
        }
    }
}

std::size_t AchievementPush::CallsInFlight() {
    return state().inFlight.size();
}

void AchievementPush::Reset() {
    PushState& push = state();
    // Without a new generation, a late answer could remove the id of a newer call and take steps
    // off the queue. The stored markers and pending steps are not touched here.
    ++push.generation;
    push.inFlight.clear();
    push.faultsLogged.clear();
}
