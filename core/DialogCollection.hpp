#pragma once
// The story-dialog table of one language, text resource "DialogCollection" + the language name
// ("DialogCollectionGerman"): for each mission with a story, and 777 for the ending, its lines.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumText.hpp"
#include "core/TableLoadResult.hpp"

class DialogCollection {
  public:
    // The speakers of the story.
    enum class Actor : std::int32_t {
        BOB = 0,
        HUNTER = 1,
        CRASHGIRL = 2,
        BEN = 3,
        PROFESSOR = 4,
        PROFESSOR_Z = 5,
        AUTHOR = 6
    };

    // One line, element "Actor".
    struct Dialog {
        Actor Speaker = Actor::BOB;  // attribute "name"
        std::string Side;            // attribute "side": "left" or "right"
        std::string Speach;          // the element's text
    };

    // One dialog, element "Dialog" with its "Actor" lines directly inside.
    struct DialogContainer {
        std::int32_t Id = 0;  // attribute "id": the mission, or 777 for the ending
        std::vector<Dialog> Dialogs;
    };

    std::vector<DialogContainer> dialogs;

    // Parses the whole XML text (root "DialogCollection"); the resource name goes into the fault.
    static TableLoadResult<DialogCollection> LoadFromText(std::string_view text,
                                                          std::string_view resource = "DialogCollection");

    // The first dialog whose Id is the id; null when none. Lives as long as the table.
    const DialogContainer* GetDialogById(std::int32_t id) const;
};

template <>
struct EnumNames<DialogCollection::Actor> {
    static constexpr std::array<std::string_view, 7> names{"BOB",       "HUNTER",      "CRASHGIRL", "BEN",
                                                           "PROFESSOR", "PROFESSOR_Z", "AUTHOR"};
};
