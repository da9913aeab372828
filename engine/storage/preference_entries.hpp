#pragma once
// The typed entries behind both preference stores, and the bookkeeping of atomic groups that both
// share: the current values, plus the changes not yet made durable.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/preference_store.hpp"

namespace engine {

// Alternative index matches PreferenceType: 0 Int, 1 Float, 2 String.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

inline PreferenceType typeOf(const PreferenceValue& value) {
    return static_cast<PreferenceType>(value.index());
}

// A batch of changes: an optional wipe of everything first, then per key a new value or a deletion.
struct PreferenceChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> byKey;

    bool empty() const { return !clearAll && byKey.empty(); }
    void clear() {
        clearAll = false;
        byKey.clear();
    }
    // Applies later changes on top of these.
    void append(PreferenceChanges&& later);
};

// Current values plus the changes of the open group and of the pending (committed, not yet durable)
// batch. Reads see every write at once; a group's changes join the pending batch only at its
// outermost commit.
class PreferenceEntries {
  public:
    const PreferenceValue* find(std::string_view key) const;
    std::vector<std::string> keys() const;

    void set(const std::string& key, PreferenceValue value);
    void erase(const std::string& key);
    void eraseAll();

    // Replaces the current values without recording changes (loading from disk).
    void load(std::map<std::string, PreferenceValue, std::less<>> values);

    void beginGroup();
    // Returns false when no group is open.
    bool commitGroup();
    bool groupOpen() const { return groupDepth_ > 0; }
    // Drops the open group's changes from the durable record (they stay in memory for this run).
    void abandonGroup();

    PreferenceChanges& pending() { return pending_; }

  private:
    PreferenceChanges& target() { return groupDepth_ > 0 ? group_ : pending_; }

    std::map<std::string, PreferenceValue, std::less<>> values_;
    PreferenceChanges pending_;
    PreferenceChanges group_;
    int groupDepth_ = 0;
};

}  // namespace engine
