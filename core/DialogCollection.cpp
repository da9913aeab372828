/*
 * Turns the dialog XML into a list of dialogs and looks them up by id. Each element is read
 * without stopping at a fault; LoadFromText asks the reader once at the end, and a fault there
 * discards the whole table.
 */
#include "core/DialogCollection.hpp"

#include "core/XmlTableReader.hpp"

namespace {

DialogCollection::DialogContainer readDialog(XmlTableReader& reader, pugi::xml_node element) {
    DialogCollection::DialogContainer dialog;
    dialog.Id = reader.IntAttribute(element, "id");
    for (const pugi::xml_node line : XmlTableReader::Children(element, "Actor")) {
        DialogCollection::Dialog spoken;
        spoken.Speaker = reader.EnumAttribute<DialogCollection::Actor>(line, "name");
        spoken.Side = reader.TextAttribute(line, "side");
        spoken.Speach = XmlTableReader::ElementText(line);
        dialog.Dialogs.push_back(std::move(spoken));
    }
    return dialog;
}

}  // namespace

TableLoadResult<DialogCollection> DialogCollection::LoadFromText(std::string_view text,
                                                                 std::string_view resource) {
    XmlTableReader reader(text, resource, "DialogCollection");
    DialogCollection table;
    for (const pugi::xml_node dialog : XmlTableReader::Items(reader.Root(), "Dialogs", "Dialog")) {
        table.dialogs.push_back(readDialog(reader, dialog));
    }
    if (reader.Failed()) {
        return engine::unexpected(reader.Error());
    }
    return table;
}

const DialogCollection::DialogContainer* DialogCollection::GetDialogById(std::int32_t id) const {
    for (const DialogContainer& dialog : dialogs) {
        // A linear search, so with duplicate ids the later dialog is never found. The result
        // points into the `dialogs` vector, and adding to that vector can invalidate it.
        if (dialog.Id == id) {
            return &dialog;
        }
    }
    return nullptr;
}
