#pragma once
// Texts of the upgrade screens: localised keys, localised patterns with {0} and {1}, and numbers
// in the shortest form that reads back the same ("40", "12.5").

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

class UpgradeText {
  public:
    UpgradeText() = delete;

    static std::string Number(float value);
    static std::string Localized(engine::Engine& engine, std::string_view key);
    static std::string Format(engine::Engine& engine, std::string_view key,
                              const std::vector<std::string>& args);
};
