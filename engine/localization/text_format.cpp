/*
 * Copies a pattern to the output in one pass, swapping each valid {n} for its argument. With two
 * arguments, "{1}{2}" gives the second argument followed by "{2}" as written.
 */
#include "engine/localization/text_format.hpp"

#include <cstddef>

namespace engine {

std::string formatPlaceholders(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            std::size_t digitsEnd = i + 1;
            std::size_t index = 0;
            bool tooLarge = false;
            while (digitsEnd < pattern.size() && pattern[digitsEnd] >= '0' && pattern[digitsEnd] <= '9') {
                index = index * 10 + static_cast<std::size_t>(pattern[digitsEnd] - '0');
                // Once set, the flag stays set, so a long run of digits that overflows index
                // cannot wrap round to a valid argument.
                tooLarge = tooLarge || index > args.size();
                ++digitsEnd;
            }
            bool isPlaceholder = digitsEnd > i + 1 && digitsEnd < pattern.size() && pattern[digitsEnd] == '}';
            if (isPlaceholder && !tooLarge && index < args.size()) {
                out += args[index];
                i = digitsEnd + 1;
                continue;
            }
        }
        out += pattern[i];
        ++i;
    }
    return out;
}

}  // namespace engine
