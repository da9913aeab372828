#pragma once
// A preference store that lives in memory only, for tests. It keeps what flush() made "durable"
// apart from the live values, so that a test can simulate a crash and see what would survive.

#include "engine/storage/cached_preference_store.hpp"

namespace engine {

class MemoryPreferenceStore : public CachedPreferenceStore {
  public:
    MemoryPreferenceStore() = default;
    // Starts with values (read from a file that cannot be written, say) as if they were durable.
    explicit MemoryPreferenceStore(std::map<std::string, PreferenceValue, std::less<>> values);

    void flush() override;

    // Simulates a kill and restart: the open group and every change not flushed are lost; the
    // values become what the last flush made durable.
    void crashAndRestart();

  private:
    std::map<std::string, PreferenceValue, std::less<>> durable_;
};

}  // namespace engine
