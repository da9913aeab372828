/*
 * Parses a table's XML and hands out its values as text or checked numbers, so that loaders need
 * no error handling between reads. The constructor parses the text and checks the root; a bad
 * number or range later goes through Fail to FailAtOffset, which keeps just the first fault. From
 * then on the value reads here return blanks or zeros, so a caller must ask Failed before using
 * what it gathered. Absent elements and attributes are not faults: they read as empty or 0.
 */
#include "core/XmlTableReader.hpp"

#include <algorithm>

#include "core/InvariantNumbers.hpp"

XmlTableReader::XmlTableReader(std::string_view text, std::string_view resource, std::string_view rootName)
    : text_(text), resource_(resource) {
    // The parser works on its own copy, so text_ still matches the source byte for byte and
    // offsets can be turned into line numbers.
    const pugi::xml_parse_result parsed =
        document_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        FailAtOffset(parsed.offset, std::string("not well-formed XML: ") + parsed.description());
        return;
    }
    const pugi::xml_node root = document_.document_element();
    if (std::string_view(root.name()) != rootName) {
        FailAtOffset(root ? root.offset_debug() : 0, "the root element is <" + std::string(root.name()) +
                                                         ">, expected <" + std::string(rootName) + ">");
        return;
    }
    // Set only after both checks, so after a fault the root stays a null node and walking it finds
    // nothing.
    root_ = root;
}

std::vector<pugi::xml_node> XmlTableReader::Items(pugi::xml_node parent, const char* wrapperName,
                                                  const char* itemName) {
    // A missing wrapper is a null node, whose children are an empty range, so the result is an
    // empty list.
    return Children(parent.child(wrapperName), itemName);
}

std::vector<pugi::xml_node> XmlTableReader::Children(pugi::xml_node parent, const char* itemName) {
    std::vector<pugi::xml_node> items;
    for (const pugi::xml_node item : parent.children(itemName)) {
        items.push_back(item);
    }
    return items;
}

std::string XmlTableReader::ElementText(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node child : element.children()) {
        // Joins the direct text and CDATA pieces and skips nested elements: "a<b>x</b>c" gives
        // "ac".
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        }
    }
    return text;
}

std::string XmlTableReader::TextAttribute(pugi::xml_node element, const char* name) {
    if (Failed()) {
        return {};
    }
    return element.attribute(name).value();
}

std::string XmlTableReader::TextElement(pugi::xml_node parent, const char* name) {
    if (Failed()) {
        return {};
    }
    return ElementText(parent.child(name));
}

std::int32_t XmlTableReader::IntAttribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    // An earlier fault or an absent attribute ends here with 0; an attribute that is present but
    // empty goes on to the parser.
    if (Failed() || !attribute) {
        return 0;
    }
    if (const auto value = ParseInvariantInt(attribute.value())) {
        return *value;
    }
    Fail(element,
         std::string(" attribute \"") + name + "\": " + Quoted(attribute.value()) + " is not an integer");
    return 0;
}

std::int32_t XmlTableReader::IntElement(pugi::xml_node parent, const char* name) {
    const pugi::xml_node element = parent.child(name);
    if (Failed() || !element) {
        return 0;
    }
    const std::string text = ElementText(element);
    if (const auto value = ParseInvariantInt(text)) {
        return *value;
    }
    Fail(element, ": " + Quoted(text) + " is not an integer");
    return 0;
}

float XmlTableReader::DecimalElement(pugi::xml_node parent, const char* name) {
    const pugi::xml_node element = parent.child(name);
    if (Failed() || !element) {
        return 0.0f;
    }
    const std::string text = ElementText(element);
    if (const auto value = ParseInvariantDecimal(text)) {
        return *value;
    }
    Fail(element, ": " + Quoted(text) + " is not a decimal number");
    return 0.0f;
}

namespace {
std::string rangeText(double min, double max) {
    // to_string writes six decimals, so 100 starts as "100.000000". Stripping zeros stops at the
    // point, which protects the zeros of the whole part, and then the point goes too, leaving
    // "100".
    auto number = [](double value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        return text;
    };
    return number(min) + ".." + number(max);
}
}  // namespace

std::int32_t XmlTableReader::IntAttribute(pugi::xml_node element, const char* name, std::int32_t min,
                                          std::int32_t max) {
    const std::int32_t value = IntAttribute(element, name);
    // The presence test keeps the 0 of an absent attribute from being judged: with a range of 1..5
    // a missing id yields 0 without a fault, while id="0" is refused.
    if (!Failed() && element.attribute(name) && (value < min || value > max)) {
        Fail(element, std::string(" attribute \"") + name + "\": " + Quoted(element.attribute(name).value()) +
                          " is outside " + rangeText(min, max));
    }
    return value;
}

std::int32_t XmlTableReader::IntElement(pugi::xml_node parent, const char* name, std::int32_t min,
                                        std::int32_t max) {
    const std::int32_t value = IntElement(parent, name);
    if (!Failed() && parent.child(name) && (value < min || value > max))
        Fail(parent.child(name),
             ": " + Quoted(ElementText(parent.child(name))) + " is outside " + rangeText(min, max));
    // An out-of-range value is still returned; the recorded fault is what tells the caller to drop
    // it.
    return value;
}

float XmlTableReader::DecimalElement(pugi::xml_node parent, const char* name, float min, float max) {
    const float value = DecimalElement(parent, name);
    // Written as a negated "inside" test so that NaN, for which every comparison is false, is
    // refused as well.
    if (!Failed() && parent.child(name) && !(value >= min && value <= max))
        Fail(parent.child(name),
             ": " + Quoted(ElementText(parent.child(name))) + " is outside " + rangeText(min, max));
    return value;
}

std::string XmlTableReader::Quoted(std::string_view value) {
    constexpr std::size_t shownLength = 60;
    std::string text = "\"";
    for (const char c : value.substr(0, shownLength)) {
        // Control bytes such as line breaks become '?' to keep the message on one line. Without
        // the unsigned cast, UTF-8 bytes above 0x7F would be negative where char is signed and be
        // replaced too.
        text += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    }
    return text + (value.size() > shownLength ? "...\"" : "\"");
}

void XmlTableReader::Fail(pugi::xml_node where, const std::string& fault) {
    const std::string place = where ? "<" + std::string(where.name()) + ">" : std::string();
    FailAtOffset(where ? where.offset_debug() : -1, place + fault);
}

void XmlTableReader::FailAtOffset(std::ptrdiff_t offset, const std::string& fault) {
    // The first fault wins; later ones are dropped.
    if (error_) {
        return;
    }
    error_ = TableLoadError{resource_, LineAt(offset), fault};
}

int XmlTableReader::LineAt(std::ptrdiff_t offset) const {
    if (offset < 0) {
        return 0;
    }
    const auto end =
        text_.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text_.size()));
    return 1 + static_cast<int>(std::count(text_.begin(), end, '\n'));
}
