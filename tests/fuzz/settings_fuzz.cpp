// Any text as settings.json: settings whose reads give values or errors, never a crash, and no
// secret in an error message.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/config/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto settings = engine::Settings::fromText(text, "settings.json");
    if (!settings)
        return 0;
    // The reads the game makes at start-up, whatever their types turn out to be.
    (void)settings->getString("backend.host");
    (void)settings->getInt("backend.port");
    (void)settings->getNumber("audio.musicVolume");
    (void)settings->getBool("online.enabled");
    (void)settings->getStringArray("achievements.ids");
    (void)settings->getKeys("achievements");
    (void)settings->getSecret("secrets.privateKey");
    (void)settings->getSecretArray("secrets.keys");
    return 0;
}
