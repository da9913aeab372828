#pragma once
// Outcome of loading a game-data table from its XML text: the whole table, or the fault that
// stopped it (no partial table is ever handed out).

#include <string>

#include "engine/util/expected.hpp"

// Where and why a table text was refused.
struct TableLoadError {
    std::string resource;  // the text resource's name, as "WeaponCollection"
    int line = 0;          // 1-based line of the fault in the text; 0 when no line applies
    std::string fault;     // what is wrong, for the log and the error screen

    // "WeaponCollection, line 12: ..." for the log and the screen.
    std::string ToText() const {
        std::string text = resource;
        if (line > 0) {
            text += ", line " + std::to_string(line);
        }
        return text + ": " + fault;
    }
};

template <class Table>
using TableLoadResult = engine::Expected<Table, TableLoadError>;
