#pragma once
// Opens the player's preference store in the save folder: the --save-dir folder when given, else the
// user's data folder (created when missing).

#include <filesystem>
#include <optional>

#include "engine/platform/user_paths.hpp"
#include "engine/storage/sqlite_preference_store.hpp"

namespace engine {

// Never fails: when no save folder can be made, the error is logged and a memory store stands in
// (status MemoryFallback). Otherwise see SqlitePreferenceStore::open.
OpenedPreferenceStore openUserPreferenceStore(const std::optional<std::filesystem::path>& saveDir,
                                              const EnvironmentLookup& environment = processEnvironment());

}  // namespace engine
