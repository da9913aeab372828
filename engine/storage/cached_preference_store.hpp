#pragma once
// The typed reads and writes common to both preference stores: all values live in memory, and the
// changes are handed to the subclass's flush() as one batch.

#include "engine/storage/preference_entries.hpp"
#include "engine/storage/preference_store.hpp"

namespace engine {

class CachedPreferenceStore : public PreferenceStore {
  public:
    std::optional<std::int32_t> getInt(const std::string& key) const override;
    std::optional<float> getFloat(const std::string& key) const override;
    std::optional<std::string> getString(const std::string& key) const override;
    bool hasKey(const std::string& key) const override;

    void setInt(const std::string& key, std::int32_t value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;

    void beginGroup() override;
    // A commit without a matching begin is logged and ignored.
    void commitGroup() override;

    std::vector<std::string> keys() const override;

    // The type of the key's value, none when absent.
    std::optional<PreferenceType> typeOf(const std::string& key) const;

    // Whether a group is open (its writes are not yet part of what flush() makes durable).
    bool groupOpen() const { return entries_.groupOpen(); }

  protected:
    // Runs before every change (a write, a deletion, a group's start).
    virtual void beforeChange() {}

    PreferenceEntries entries_;
};

}  // namespace engine
