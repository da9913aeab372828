#pragma once
// Loads a game-data table from the engine's text resource of the same name ("LevelCollection",
// "DialogCollection" + a language name). A resource that cannot be read is a fault of the table
// like any other: it comes back as the table's error, with no line.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/TableLoadResult.hpp"
#include "engine/resources/resources.hpp"

// A table parses once per run: the last good parse of each resource is kept with the text it came
// from, and a later load of the same text (the file did not change) is served from it. A changed
// or broken file is parsed (and judged) again.
template <class Table>
TableLoadResult<Table> ParseTableOnce(const std::string& text, std::string_view resource) {
    struct Kept {
        std::string resource;
        std::string text;
        std::shared_ptr<const Table> table;
    };
    static std::vector<Kept> kept;
    for (const Kept& entry : kept) {
        if (entry.resource == resource && entry.text == text) {
            return *entry.table;
        }
    }
    TableLoadResult<Table> parsed = Table::LoadFromText(text, resource);
    if (parsed) {
        std::erase_if(kept, [&](const Kept& entry) { return entry.resource == resource; });
        kept.push_back(Kept{std::string(resource), text, std::make_shared<const Table>(*parsed)});
    }
    return parsed;
}

template <class Table>
TableLoadResult<Table> LoadTableResource(const engine::ResourceFolder& folder, std::string_view resource) {
    const auto text = folder.loadText(resource);
    if (!text) {
        return engine::unexpected(TableLoadError{std::string(resource), 0, text.error().message});
    }
    return ParseTableOnce<Table>(*text, resource);
}

// The same from the run's data folder.
template <class Table>
TableLoadResult<Table> LoadTableResource(std::string_view resource) {
    return LoadTableResource<Table>(engine::Resources::folder(), resource);
}
