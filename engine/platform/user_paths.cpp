/*
 * Picks the save folder and makes sure it exists. A folder named by the caller comes first, then
 * XDG_DATA_HOME, then HOME. The variables are read through a lookup that is passed in, and a
 * failure to find or create the folder comes back as text.
 */
#include "engine/platform/user_paths.hpp"

#include <cstdlib>
#include <system_error>

namespace engine {

EnvironmentLookup processEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) {
            return std::nullopt;
        }
        // Copied, because a later change to the environment may invalidate the pointer from
        // getenv.
        return std::string(value);
    };
}

Expected<std::filesystem::path, std::string> defaultUserDataDir(const EnvironmentLookup& environment) {
    if (const auto xdg = environment("XDG_DATA_HOME"); xdg && !xdg->empty()) {
        const std::filesystem::path base(*xdg);
        // A relative value falls through to HOME: "data" with HOME=/home/player gives
        // /home/player/.local/share/puzzle-defence.
        if (base.is_absolute()) {
            return base / kUserDataFolderName;
        }
    }
    if (const auto home = environment("HOME"); home && !home->empty()) {
        const std::filesystem::path base(*home);
        if (base.is_absolute()) {
            return base / ".local" / "share" / kUserDataFolderName;
        }
    }
    return unexpected(std::string(
        "no user data folder: neither XDG_DATA_HOME nor HOME is an absolute path (use --save-dir)"));
}

Expected<std::filesystem::path, std::string> prepareUserDataDir(
    const std::optional<std::filesystem::path>& overrideDir, const EnvironmentLookup& environment) {
    std::filesystem::path dir;
    // An empty path counts as no override.
    if (overrideDir && !overrideDir->empty()) {
        dir = *overrideDir;
    } else {
        auto fallback = defaultUserDataDir(environment);
        if (!fallback) {
            return fallback;
        }
        dir = fallback.value();
    }
    std::error_code ec;
    // If the check itself fails, exists returns false and create_directories below gets to report
    // the fault.
    if (std::filesystem::exists(dir, ec)) {
        if (!std::filesystem::is_directory(dir, ec)) {
            return unexpected("save folder " + dir.string() + " exists but is not a folder");
        }
        return dir;
    }
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        return unexpected("cannot create save folder " + dir.string() + ": " + ec.message());
    }
    return dir;
}

}  // namespace engine
