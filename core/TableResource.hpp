#pragma once
// Loads a game-data table from the engine's text resource of the same name ("LevelCollection",
// "DialogCollection" + a language name). A resource that cannot be read is a fault of the table
// like any other: it comes back as the table's error, with no line.

#include <string>
#include <string_view>

#include "core/TableLoadResult.hpp"
#include "engine/resources/resources.hpp"

template <class Table>
TableLoadResult<Table> LoadTableResource(const engine::ResourceFolder& folder, std::string_view resource) {
    const auto text = folder.loadText(resource);
    if (!text) {
        return engine::unexpected(TableLoadError{std::string(resource), 0, text.error().message});
    }
    return Table::LoadFromText(*text, resource);
}

// The same from the run's data folder.
template <class Table>
TableLoadResult<Table> LoadTableResource(std::string_view resource) {
    return LoadTableResource<Table>(engine::Resources::folder(), resource);
}
