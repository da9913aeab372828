/*
 * Turns a folder choice into an opened store in two steps: prepare the folder, then open the
 * database file inside it. When the first step fails, its error text goes to both the log and the
 * result's problem field.
 */
#include "engine/storage/user_preference_store.hpp"

#include "engine/log/log.hpp"
#include "engine/storage/memory_preference_store.hpp"

namespace engine {

OpenedPreferenceStore openUserPreferenceStore(const std::optional<std::filesystem::path>& saveDir,
                                              const EnvironmentLookup& environment) {
    const auto dir = prepareUserDataDir(saveDir, environment);
    if (!dir) {
        logError() << dir.error() << "; progress of this run will not be saved";
        OpenedPreferenceStore opened;
        opened.store = std::make_unique<MemoryPreferenceStore>();
        opened.status = PreferenceStoreOpenStatus::MemoryFallback;
        opened.problem = dir.error();
        return opened;
    }
    return SqlitePreferenceStore::open(preferenceFilePath(dir.value()));
}

}  // namespace engine
