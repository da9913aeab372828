#pragma once
// Reads the records of one game-data table from its XML text: one element per field (attributes
// where the schema says so), lists as a wrapper element holding one element per item, enumeration
// values by their exact names, numbers in invariant form. A missing element or attribute gives the
// field's empty value (0, the first enumeration value, empty text, empty list); names the schema does
// not use are ignored. The first fault met (not XML, another root, a value not of its kind) is kept
// with its line, and later reads only give empty values, so that the caller returns no table.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumText.hpp"
#include "core/TableLoadResult.hpp"

class XmlTableReader {
  public:
    // Parses the text; a text that is not well-formed XML or whose root element is not rootName is
    // the fault.
    XmlTableReader(std::string_view text, std::string_view resource, std::string_view rootName);
    XmlTableReader(const XmlTableReader&) = delete;
    XmlTableReader& operator=(const XmlTableReader&) = delete;

    // The root element; empty after a parse fault.
    pugi::xml_node Root() const { return root_; }

    bool Failed() const { return error_.has_value(); }
    const TableLoadError& Error() const { return *error_; }

    // The itemName elements directly inside the first wrapperName child of parent, in document order;
    // none when the wrapper is absent.
    static std::vector<pugi::xml_node> Items(pugi::xml_node parent, const char* wrapperName,
                                             const char* itemName);

    // The itemName elements directly inside parent, in document order.
    static std::vector<pugi::xml_node> Children(pugi::xml_node parent, const char* itemName);

    // The text of an element: its character data and CDATA, concatenated, entities resolved.
    static std::string ElementText(pugi::xml_node element);

    std::string TextAttribute(pugi::xml_node element, const char* name);
    std::string TextElement(pugi::xml_node parent, const char* name);
    std::int32_t IntAttribute(pugi::xml_node element, const char* name);
    std::int32_t IntElement(pugi::xml_node parent, const char* name);
    float DecimalElement(pugi::xml_node parent, const char* name);
    // The same with the range the game relies on (both ends included): a value outside it is the
    // fault, with its line and value.
    std::int32_t IntAttribute(pugi::xml_node element, const char* name, std::int32_t min, std::int32_t max);
    std::int32_t IntElement(pugi::xml_node parent, const char* name, std::int32_t min, std::int32_t max);
    float DecimalElement(pugi::xml_node parent, const char* name, float min, float max);

    template <NamedEnum E>
    E EnumAttribute(pugi::xml_node element, const char* name) {
        const pugi::xml_attribute attribute = element.attribute(name);
        if (Failed() || !attribute) {
            return E{};
        }
        return EnumValue<E>(attribute.value(), element, std::string(" attribute \"") + name + "\"");
    }

    template <NamedEnum E>
    E EnumElement(pugi::xml_node parent, const char* name) {
        const pugi::xml_node element = parent.child(name);
        if (Failed() || !element) {
            return E{};
        }
        return EnumValue<E>(ElementText(element), element, "");
    }

  private:
    template <NamedEnum E>
    E EnumValue(const std::string& text, pugi::xml_node where, const std::string& what) {
        if (const auto value = EnumFromName<E>(text)) {
            return *value;
        }
        std::string expected;
        for (const auto name : EnumNames<E>::names) {
            expected += (expected.empty() ? "" : ", ") + std::string(name);
        }
        Fail(where, what + ": " + Quoted(text) + " is not one of " + expected);
        return E{};
    }

    // The value as a fault shows it: quoted, control characters as "?", long values cut.
    static std::string Quoted(std::string_view value);

    // Keeps the first fault only: later ones are usually its consequences.
    void Fail(pugi::xml_node where, const std::string& fault);
    void FailAtOffset(std::ptrdiff_t offset, const std::string& fault);
    int LineAt(std::ptrdiff_t offset) const;

    std::string_view text_;
    std::string resource_;
    pugi::xml_document document_;
    pugi::xml_node root_;
    std::optional<TableLoadError> error_;
};
