/*
 * Applies each change twice: to values_, which reads use, and to the record picked by target(),
 * which is group_ while a group is open and pending_ otherwise. The outermost commitGroup() merges
 * group_ into pending_, which the stores drain when they save.
 */
#include "engine/storage/preference_entries.hpp"

namespace engine {

void PreferenceChanges::append(PreferenceChanges&& later) {
    if (later.clearAll) {
        // A later wipe makes the earlier per-key changes pointless: {a=1} followed by a wipe and
        // {b=2} becomes a wipe and {b=2}.
        clearAll = true;
        byKey = std::move(later.byKey);
        return;
    }
    for (auto& [key, change] : later.byKey) {
        byKey.insert_or_assign(key, std::move(change));
    }
}

const PreferenceValue* PreferenceEntries::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

std::vector<std::string> PreferenceEntries::keys() const {
    std::vector<std::string> result;
    result.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        result.push_back(key);
    }
    return result;
}

void PreferenceEntries::set(const std::string& key, PreferenceValue value) {
    values_.insert_or_assign(key, value);
    target().byKey.insert_or_assign(key, std::move(value));
}

void PreferenceEntries::erase(const std::string& key) {
    values_.erase(key);
    // An empty optional stands for a deletion. It is recorded even when values_ has no such key.
    target().byKey.insert_or_assign(key, std::nullopt);
}

void PreferenceEntries::eraseAll() {
    values_.clear();
    auto& changes = target();
    changes.clearAll = true;
    changes.byKey.clear();
}

void PreferenceEntries::load(std::map<std::string, PreferenceValue, std::less<>> values) {
    values_ = std::move(values);
}

void PreferenceEntries::beginGroup() {
    ++groupDepth_;
}

bool PreferenceEntries::commitGroup() {
    if (groupDepth_ == 0) {
        return false;
    }
    // With two begins, the first commit takes the depth from 2 to 1 and merges nothing; the second
    // reaches 0 and merges.
    if (--groupDepth_ == 0) {
        pending_.append(std::move(group_));
        // A move leaves the clearAll flag as it was, so without this a wipe in one group would be
        // repeated by the next.
        group_.clear();
    }
    return true;
}

void PreferenceEntries::abandonGroup() {
    groupDepth_ = 0;
    group_.clear();
}

}  // namespace engine
