/*
 * Turns manifest XML into an AssetManifest, gathering faults as it goes instead of stopping at the
 * first bad entry. loadAssetManifest reads the text and passes it to parseAssetManifest, which
 * builds a ManifestParser and calls run once. run hands each top-level element to the read method
 * for its kind; those methods fill manifest_ and report into errors_. finish gives out the
 * manifest only if errors_ stayed empty, so a read method may store a stand-by value once it has
 * reported the fault. Within an animator the order counts: parameters and states must be read
 * before the transitions that refer to them.
 */
#include "engine/assets/asset_manifest_loader.hpp"

#include "engine/resources/file_reader.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

namespace engine {
namespace {

// Builds the form used in entry labels: kind Sprite and name block_red give Sprite "block_red".
std::string quoted(std::string_view kind, std::string_view name) {
    return std::string(kind) + " \"" + std::string(name) + "\"";
}

// Gives a value only if the whole text, apart from the blanks, is one finite number; the caller
// reports the fault, since only it knows the entry and the attribute.
std::optional<float> parseFloatText(std::string_view text) {
    // Allow surrounding blanks, nothing else.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars takes a leading minus but not a leading plus, so the plus is dropped first:
    // "+1.5" is read as 1.5.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so end has to be compared
    // with the end of the text: "1.5s" parses 1.5 but is refused here. It also accepts "inf" and
    // "nan", which the isfinite test turns away.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Stricter than parseFloatText: no blanks are trimmed and no plus is dropped, so " 3" and "+3"
// both fail. "3.5" fails as well because end stops at the dot, and a number too large for int
// fails through ec.
std::optional<int> parseIntText(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Matches the exact lower-case words only; "True", "1" and an empty text give no value, which
// callers can tell apart from a real false.
std::optional<bool> parseBoolText(std::string_view text) {
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

// Moves each colour channel 55 percent of the way to 255 and keeps alpha. A channel of 100 becomes
// 100 + 155 * 55 / 100 = 185 in whole-number division, 0 becomes 140, and 255 stays 255, so the
// cast back to eight bits never wraps.
Rgba lighter(Rgba c) {
    auto up = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * 55 / 100); };
    return {up(c.r), up(c.g), up(c.b), c.a};
}

// Good for one run: finish moves the errors and the manifest out of the object. The text given to
// run must be the one given to the constructor, because line numbers are looked up in the table
// built there.
class ManifestParser {
  public:
    ManifestParser(std::string_view text, std::string file) : file_(std::move(file)) {
        // The first line starts at offset 0 even in an empty text, and each newline starts another
        // line one past itself. The text "a", newline, "bc" gives the starts 0 and 2.
        lineStarts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n')
                lineStarts_.push_back(i + 1);
        }
    }

    ManifestLoadResult run(std::string_view text) {
        pugi::xml_document doc;
        // parse_default leaves out comments and processing instructions, so the loops over
        // children below do not meet them.
        const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
        if (!parsed) {
            // A syntax error ends the run at once, with this as its single error, as there is no
            // dependable tree to check further.
            error(lineAt(parsed.offset), "document",
                  std::string("XML is not well formed: ") + parsed.description());
            return finish();
        }
        const pugi::xml_node root = doc.document_element();
        if (std::string_view(root.name()) != "AssetManifest") {
            error(lineOf(root), "document",
                  "the root element must be AssetManifest, not " + std::string(root.name()));
            return finish();
        }
        for (const pugi::xml_node node : root.children()) {
            // Text between the entries is a child node too; it is passed over without an error.
            if (node.type() != pugi::node_element)
                continue;
            const std::string_view kind = node.name();
            if (kind == "Sprite") {
                readSprite(node);
            } else if (kind == "Picture") {
                readPicture(node);
            } else if (kind == "Clip") {
                readClip(node);
            } else if (kind == "Actor") {
                readActor(node);
            } else if (kind == "Animator") {
                readAnimator(node);
            } else {
                // An unknown kind counts as a fault, so a misspelt element name refuses the
                // manifest instead of silently losing an entry.
                error(lineOf(node), std::string(kind), "unknown entry kind " + std::string(kind));
            }
        }
        return finish();
    }

  private:
    ManifestLoadResult finish() {
        ManifestLoadResult result;
        result.errors = std::move(errors_);
        // The test has to look at result.errors: errors_ has just been moved from and no longer
        // tells whether anything was reported.
        if (result.errors.empty())
            result.manifest = std::move(manifest_);
        return result;
    }

    int lineAt(std::ptrdiff_t offset) const {
        // A negative offset means the position is unknown; 0 is the value ManifestError uses for a
        // fault without a line.
        if (offset < 0)
            return 0;
        const auto it =
            std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<std::size_t>(offset));
        return static_cast<int>(it - lineStarts_.begin());
    }
    // offset_debug gives -1 for a node it cannot place, which lineAt turns into 0.
    int lineOf(const pugi::xml_node& node) const { return lineAt(node.offset_debug()); }

    // The one place where the parser adds to errors_. Each call is enough to refuse the whole
    // manifest, so it does not suit mere warnings.
    void error(int line, std::string entry, std::string message) {
        errors_.push_back(ManifestError{file_, line, std::move(entry), std::move(message)});
    }
    // The line comes from the node and the label from the caller, so a fault in a nested element
    // can point at its own line while naming the entry around it.
    void error(const pugi::xml_node& node, const std::string& entry, std::string message) {
        error(lineOf(node), entry, std::move(message));
    }

    // The entry's label: its kind and name, or "unnamed" when the name is missing.
    std::string label(const pugi::xml_node& node, const char* nameAttribute) const {
        const pugi::xml_attribute a = node.attribute(nameAttribute);
        // An attribute that is present but empty still counts as a name here and gives Sprite "";
        // required then reports it as missing.
        return a ? quoted(node.name(), a.value()) : std::string("unnamed ") + node.name();
    }

    // Reports each attribute outside the list separately and changes nothing else, so the caller
    // goes on reading the attributes it knows.
    void checkAttributes(const pugi::xml_node& node, const std::string& entry,
                         std::initializer_list<std::string_view> allowed) {
        for (const pugi::xml_attribute a : node.attributes()) {
            if (std::find(allowed.begin(), allowed.end(), std::string_view(a.name())) == allowed.end()) {
                error(node, entry, "unknown attribute " + std::string(a.name()));
            }
        }
    }

    // Looks one level down only, so each nested element needs its own call. An empty list makes
    // every child element a fault.
    void checkChildren(const pugi::xml_node& node, const std::string& entry,
                       std::initializer_list<std::string_view> allowed) {
        for (const pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element)
                continue;
            // The error carries the child's line but the parent's label.
            if (std::find(allowed.begin(), allowed.end(), std::string_view(child.name())) == allowed.end()) {
                error(child, entry, "unknown element " + std::string(child.name()));
            }
        }
    }

    // Treats an absent and an empty attribute as the same fault, so a returned string is never
    // empty. Callers rely on this when they use an empty string for a value that could not be
    // read.
    std::optional<std::string> required(const pugi::xml_node& node, const std::string& entry,
                                        const char* name) {
        const pugi::xml_attribute a = node.attribute(name);
        if (!a || a.value()[0] == '\0') {
            error(node, entry, std::string("missing ") + name);
            return std::nullopt;
        }
        return std::string(a.value());
    }

    // An empty result means the fault is already reported, whether the attribute was missing or
    // malformed, so callers just put in a default colour.
    std::optional<Rgba> color(const pugi::xml_node& node, const std::string& entry, const char* name) {
        const auto text = required(node, entry, name);
        if (!text)
            return std::nullopt;
        const auto c = parseHexColor(*text);
        if (!c)
            error(
                node, entry,
                std::string("bad colour in ") + name + ": \"" + *text + "\" (expected #RRGGBB or #RRGGBBAA)");
        return c;
    }

    // A number of seconds (or another non-negative quantity).
    std::optional<float> nonNegative(const pugi::xml_node& node, const std::string& entry, const char* name) {
        const auto text = required(node, entry, name);
        if (!text)
            return std::nullopt;
        const auto v = parseFloatText(*text);
        if (!v) {
            // No return is needed on this path: v is already empty and goes out at the end.
            error(node, entry, std::string("bad number in ") + name + ": \"" + *text + "\"");
        } else if (*v < 0.0f) {
            error(node, entry, std::string("negative ") + name + ": " + *text);
            // Here v does hold a number, so the empty result must be returned explicitly or the
            // negative value would reach the caller.
            return std::nullopt;
        }
        return v;
    }

    // Like nonNegative but takes either sign, which property values need: an offset may well be
    // below zero. Any range check is left to the caller.
    std::optional<float> number(const pugi::xml_node& node, const std::string& entry, const char* name) {
        const auto text = required(node, entry, name);
        if (!text)
            return std::nullopt;
        const auto v = parseFloatText(*text);
        if (!v)
            error(node, entry, std::string("bad number in ") + name + ": \"" + *text + "\"");
        return v;
    }

    std::optional<int> positiveInt(const pugi::xml_node& node, const std::string& entry, const char* name) {
        const auto text = required(node, entry, name);
        if (!text)
            return std::nullopt;
        const auto v = parseIntText(*text);
        if (!v) {
            error(node, entry,
                  std::string("bad number in ") + name + ": \"" + *text + "\" (expected a whole number)");
        } else if (*v <= 0) {
            // Zero is refused along with negative numbers, so 0 in a width or height field can
            // only come from a fault that was reported.
            error(node, entry, std::string(name) + " must be above 0, not " + *text);
            return std::nullopt;
        }
        return v;
    }

    // A missing attribute gives the fallback without an error. One that is present must read true
    // or false, so an empty one is reported even though the fallback is still returned.
    bool optionalBool(const pugi::xml_node& node, const std::string& entry, const char* name, bool fallback) {
        const pugi::xml_attribute a = node.attribute(name);
        if (!a)
            return fallback;
        const auto v = parseBoolText(a.value());
        if (!v) {
            error(node, entry,
                  std::string("bad flag in ") + name + ": \"" + a.value() + "\" (expected true or false)");
            return fallback;
        }
        return *v;
    }

    template <typename Map>
    bool claimName(Map& map, const std::string& name, const pugi::xml_node& node, const std::string& entry) {
        // Only looks the name up and reserves nothing; the caller has to insert the entry itself.
        // The first entry keeps the name and later ones are reported.
        if (map.count(name)) {
            error(node, entry, "duplicate name");
            return false;
        }
        return true;
    }

    // Reads every attribute before looking at the name, so a nameless or duplicate sprite still
    // has its other faults reported in the same run.
    void readSprite(const pugi::xml_node& node) {
        const std::string entry = label(node, "name");
        checkAttributes(node, entry, {"name", "shape", "color", "accent", "width", "height", "caption"});
        checkChildren(node, entry, {});
        SpriteLook look;
        const auto name = required(node, entry, "name");
        const auto shape = required(node, entry, "shape");
        if (shape && !isKnownShape(*shape))
            error(node, entry, "unknown shape \"" + *shape + "\"");
        const auto fill = color(node, entry, "color");
        const auto w = positiveInt(node, entry, "width");
        const auto h = positiveInt(node, entry, "height");
        // Without an accent of its own the sprite gets a lighter tone of its fill colour; without
        // a readable fill there is nothing to derive it from.
        std::optional<Rgba> accent = fill ? std::optional<Rgba>(lighter(*fill)) : std::nullopt;
        // Tests for presence, not content: accent="" is reported as missing instead of falling
        // back to the derived tone.
        if (node.attribute("accent"))
            accent = color(node, entry, "accent");
        if (!name || !claimName(manifest_.sprites, *name, node, entry))
            return;
        look.name = *name;
        // These defaults stand in for values whose fault is already in errors_, so they never
        // leave the parser in a finished manifest.
        look.shape = shape.value_or("");
        look.color = fill.value_or(Rgba{});
        look.accent = accent.value_or(Rgba{});
        look.width = w.value_or(0);
        look.height = h.value_or(0);
        look.caption = node.attribute("caption").value();
        // std::move is only a cast here, so look.name is still whole when the key is copied from
        // it; the map's pair builds its key before its value takes look over.
        manifest_.sprites.emplace(look.name, std::move(look));
    }

    // A picture has no name attribute: its path serves as the label, as the map key and as a field
    // of the stored look.
    void readPicture(const pugi::xml_node& node) {
        const std::string entry = label(node, "path");
        checkAttributes(node, entry, {"path", "top", "bottom", "caption"});
        checkChildren(node, entry, {});
        const auto path = required(node, entry, "path");
        const auto top = color(node, entry, "top");
        const auto bottom = color(node, entry, "bottom");
        if (!path || !claimName(manifest_.pictures, *path, node, entry))
            return;
        manifest_.pictures.emplace(*path, PictureLook{*path, top.value_or(Rgba{}), bottom.value_or(Rgba{}),
                                                      node.attribute("caption").value()});
    }

    void readClip(const pugi::xml_node& node) {
        const std::string entry = label(node, "name");
        checkAttributes(node, entry, {"name", "kind", "length"});
        checkChildren(node, entry, {});
        const auto name = required(node, entry, "name");
        const auto kind = required(node, entry, "kind");
        ClipInfo clip;
        if (kind) {
            if (*kind == "music") {
                clip.kind = ClipKind::Music;
            } else if (*kind == "sfx") {
                clip.kind = ClipKind::Sfx;
            } else {
                // clip.kind keeps its initial value after this error, which does not matter as the
                // manifest is now refused.
                error(node, entry, "unknown kind \"" + *kind + "\" (expected music or sfx)");
            }
        }
        // A length of 0 is accepted; only a missing, unreadable or negative one is a fault.
        const auto length = nonNegative(node, entry, "length");
        if (!name || !claimName(manifest_.clips, *name, node, entry))
            return;
        clip.name = *name;
        clip.lengthSeconds = length.value_or(0.0f);
        manifest_.clips.emplace(clip.name, std::move(clip));
    }

    // The actor is filled completely, skins and animations included, before its template is
    // checked for duplicates, so nested faults are reported even when the actor itself is dropped.
    void readActor(const pugi::xml_node& node) {
        const std::string entry = label(node, "template");
        checkAttributes(node, entry, {"template", "figure", "shape", "color", "accent", "width", "height"});
        checkChildren(node, entry, {"Skin", "Animation"});
        ActorLook actor;
        const auto path = required(node, entry, "template");
        actor.figure = required(node, entry, "figure").value_or("");
        // Unlike a sprite's shape this one is optional, and leaving it out keeps the initial value
        // in ActorLook. The names also come from another set, looked up by figureShapeNamed and
        // not by isKnownShape.
        if (const pugi::xml_attribute shape = node.attribute("shape")) {
            if (const auto known = figureShapeNamed(shape.value())) {
                actor.shape = *known;
            } else {
                error(node, entry,
                      "unknown shape \"" + std::string(shape.value()) +
                          "\" (expected standing, rounded, angular, vehicle, barrier or dart)");
            }
        }
        const auto fill = color(node, entry, "color");
        actor.color = fill.value_or(Rgba{});
        actor.accent = fill ? lighter(*fill) : Rgba{};
        if (node.attribute("accent"))
            actor.accent = color(node, entry, "accent").value_or(Rgba{});
        actor.width = positiveInt(node, entry, "width").value_or(0);
        actor.height = positiveInt(node, entry, "height").value_or(0);
        for (const pugi::xml_node skin : node.children("Skin")) {
            // Nested labels are chained with slashes, so a skin's error also tells which actor it
            // belongs to.
            const std::string skinEntry = entry + " / " + label(skin, "name");
            checkAttributes(skin, skinEntry, {"name"});
            const auto name = required(skin, skinEntry, "name");
            if (!name)
                continue;
            // Skin names need to be unique within this actor only. The linear search lets the
            // vector keep the skins in file order.
            if (std::find(actor.skins.begin(), actor.skins.end(), *name) != actor.skins.end()) {
                error(skin, skinEntry, "duplicate name");
                continue;
            }
            actor.skins.push_back(*name);
        }
        for (const pugi::xml_node anim : node.children("Animation")) readAnimation(anim, entry, actor);
        if (!path || !claimName(manifest_.actors, *path, node, entry))
            return;
        actor.templatePath = *path;
        manifest_.actors.emplace(actor.templatePath, std::move(actor));
    }

    // Appends one animation to the actor. Faults in its events are reported even if the animation
    // turns out to have no name or a name already taken.
    void readAnimation(const pugi::xml_node& node, const std::string& owner, ActorLook& actor) {
        const std::string entry = owner + " / " + label(node, "name");
        checkAttributes(node, entry, {"name", "duration", "loop"});
        checkChildren(node, entry, {"Event"});
        AnimationClipDef clip;
        const auto name = required(node, entry, "name");
        const auto duration = nonNegative(node, entry, "duration");
        clip.durationSeconds = duration.value_or(0.0f);
        clip.loop = optionalBool(node, entry, "loop", false);
        for (const pugi::xml_node ev : node.children("Event")) {
            const std::string evEntry = entry + " / " + label(ev, "name");
            checkAttributes(ev, evEntry, {"name", "time"});
            checkChildren(ev, evEntry, {});
            const auto evName = required(ev, evEntry, "name");
            const auto time = nonNegative(ev, evEntry, "time");
            // Compared only when both numbers were read, so one bad number does not cause a
            // second, misleading error. An event exactly at the end is accepted: with a duration
            // of 1.0, time 1.0 passes and 1.2 is reported.
            if (time && duration && *time > *duration) {
                error(ev, evEntry,
                      "time " + std::string(ev.attribute("time").value()) +
                          " lies beyond the animation's duration");
            }
            if (evName && time)
                clip.events.push_back(AnimationEventDef{*evName, *time});
        }
        // Events may stand in any order in the file but are stored by time. The stable sort keeps
        // file order for equal times: 0.5, 0.2, 0.5 becomes 0.2 followed by the two at 0.5 as
        // written.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEventDef& a, const AnimationEventDef& b) {
                             return a.timeSeconds < b.timeSeconds;
                         });
        if (!name)
            return;
        // The clip is not in the actor yet, so a match can only be an earlier animation of the
        // same actor.
        if (actor.findAnimation(*name)) {
            error(node, entry, "duplicate name");
            return;
        }
        clip.name = *name;
        actor.animations.push_back(std::move(clip));
    }

    // Works in passes: parameters, states, links between states, then transitions. Each pass looks
    // up names that the earlier ones stored in def.
    void readAnimator(const pugi::xml_node& node) {
        const std::string entry = label(node, "name");
        checkAttributes(node, entry, {"name"});
        checkChildren(node, entry, {"Parameter", "State", "Transition"});
        AnimatorDef def;
        const auto name = required(node, entry, "name");
        for (const pugi::xml_node p : node.children("Parameter")) readParameter(p, entry, def);
        for (const pugi::xml_node s : node.children("State")) readState(s, entry, def);
        // Checks that need the whole animator: state links, defaults per layer.
        std::set<int> layersWithDefault;
        // A second walk over the same elements, because next may name a state that stands further
        // down in the file and was not yet known when readState ran.
        for (const pugi::xml_node s : node.children("State")) {
            const std::string sName = s.attribute("name").value();
            const auto it = std::find_if(def.states.begin(), def.states.end(),
                                         [&](const AnimatorStateDef& d) { return d.name == sName; });
            // A state without a name was never stored and is skipped. A duplicate was not stored
            // either, so its element finds the first state of that name.
            if (it == def.states.end())
                continue;
            const std::string sEntry = entry + " / " + label(s, "name");
            // An empty next means that the state leads nowhere by itself, which is allowed.
            if (!it->next.empty() && !hasState(def, it->next)) {
                error(s, sEntry, "next names no state of this animator: \"" + it->next + "\"");
            }
            // insert reports false in second when the layer is already in the set. Two default
            // states on layer 0 are a fault, one each on layers 0 and 1 are fine, and a layer
            // without any default is not reported.
            if (it->isDefault && !layersWithDefault.insert(it->layer).second) {
                error(s, sEntry, "a second default state on layer " + std::to_string(it->layer));
            }
        }
        for (const pugi::xml_node t : node.children("Transition")) readTransition(t, entry, def);
        if (!name || !claimName(manifest_.animators, *name, node, entry))
            return;
        def.name = *name;
        manifest_.animators.emplace(def.name, std::move(def));
    }

    static bool hasState(const AnimatorDef& def, const std::string& name) {
        return std::any_of(def.states.begin(), def.states.end(),
                           [&](const AnimatorStateDef& s) { return s.name == name; });
    }
    // The pointer leads into def.parameters and holds only until that vector grows; readTransition
    // can use it because all parameters have been read by then.
    static const AnimatorParameterDef* findParameter(const AnimatorDef& def, const std::string& name) {
        for (const auto& p : def.parameters) {
            if (p.name == name)
                return &p;
        }
        return nullptr;
    }

    // Adds one parameter to the animator. The type decides how default is read, so without a type
    // the default is not checked at all.
    void readParameter(const pugi::xml_node& node, const std::string& owner, AnimatorDef& def) {
        const std::string entry = owner + " / " + label(node, "name");
        checkAttributes(node, entry, {"name", "type", "default"});
        checkChildren(node, entry, {});
        AnimatorParameterDef param;
        const auto name = required(node, entry, "name");
        const auto type = required(node, entry, "type");
        const pugi::xml_attribute fallback = node.attribute("default");
        if (type) {
            if (*type == "int") {
                param.type = AnimatorParameterType::Int;
                // default is optional for an int; without it the initial value in
                // AnimatorParameterDef stays.
                if (fallback) {
                    const auto v = parseIntText(fallback.value());
                    if (!v)
                        error(node, entry,
                              "bad number in default: \"" + std::string(fallback.value()) + "\"");
                    param.defaultValue = v.value_or(0);
                }
            } else if (*type == "bool") {
                param.type = AnimatorParameterType::Bool;
                // Flags are stored as 1 or 0 in the field that also holds int defaults, matching
                // how readTransition stores the value of a bool condition.
                param.defaultValue = optionalBool(node, entry, "default", false) ? 1 : 0;
            } else if (*type == "trigger") {
                param.type = AnimatorParameterType::Trigger;
                if (fallback)
                    error(node, entry, "a trigger has no default");
            } else {
                error(node, entry, "unknown type \"" + *type + "\" (expected int, bool or trigger)");
            }
        }
        if (!name)
            return;
        // Names are unique across all types of one animator, since a condition refers to a
        // parameter by name alone.
        if (findParameter(def, *name)) {
            error(node, entry, "duplicate name");
            return;
        }
        param.name = *name;
        def.parameters.push_back(std::move(param));
    }

    // Reads one state with its properties and events. Anything that depends on other states, such
    // as the target of next or a second default, is left to readAnimator.
    void readState(const pugi::xml_node& node, const std::string& owner, AnimatorDef& def) {
        const std::string entry = owner + " / " + label(node, "name");
        checkAttributes(node, entry, {"name", "layer", "length", "loop", "default", "next"});
        checkChildren(node, entry, {"Property", "Event"});
        AnimatorStateDef state;
        const auto name = required(node, entry, "name");
        if (const pugi::xml_attribute layer = node.attribute("layer")) {
            const auto v = parseIntText(layer.value());
            if (!v || *v < 0)
                error(node, entry, "bad layer \"" + std::string(layer.value()) + "\" (expected 0, 1, ...)");
            // A bad layer is stored as 0 after its error: "-2" parses to -2 and is raised by max,
            // while "x" gives no value and falls back.
            state.layer = std::max(0, v.value_or(0));
        }
        const auto length = nonNegative(node, entry, "length");
        state.lengthSeconds = length.value_or(0.0f);
        state.loop = optionalBool(node, entry, "loop", false);
        state.isDefault = optionalBool(node, entry, "default", false);
        state.next = node.attribute("next").value();
        for (const pugi::xml_node prop : node.children("Property")) {
            const std::string pEntry = entry + " / " + label(prop, "name");
            checkAttributes(prop, pEntry, {"name", "from", "to"});
            checkChildren(prop, pEntry, {"Key"});
            const auto pName = required(prop, pEntry, "name");
            if (pName && *pName != "alpha" && *pName != "offsetX" && *pName != "offsetY" &&
                *pName != "scale") {
                error(prop, pEntry,
                      "unknown property \"" + *pName + "\" (expected alpha, offsetX, offsetY or scale)");
            }
            // This def hides the animator's def until the loop body ends; the checks at the end of
            // the method mean the animator again.
            AnimatedPropertyDef def;
            def.name = pName.value_or("");
            // Turns false as soon as any needed part of the property is missing, and one bad key
            // is enough to keep the whole property out of the state.
            bool complete = pName.has_value();
            // Either keys (<Key at="0..1" value="..."/>) or a from/to pair.
            for (const pugi::xml_node key : prop.children("Key")) {
                checkAttributes(key, pEntry, {"at", "value"});
                checkChildren(key, pEntry, {});
                const auto at = number(key, pEntry, "at");
                const auto value = number(key, pEntry, "value");
                // Both bounds belong to the range, so keys at 0 and 1 are accepted. A key outside
                // is reported but still stored.
                if (at && (*at < 0.0f || *at > 1.0f)) {
                    error(key, pEntry,
                          "key at " + std::string(key.attribute("at").value()) + " lies outside 0..1");
                }
                complete = complete && at && value;
                if (at && value)
                    def.keys.push_back(AnimatedPropertyKey{*at, *value});
            }
            // Keys are put in order of at, and keys with the same at keep their file order.
            std::stable_sort(
                def.keys.begin(), def.keys.end(),
                [](const AnimatedPropertyKey& a, const AnimatedPropertyKey& b) { return a.at < b.at; });
            // With at least one stored key, from and to are neither needed nor read; without any,
            // both become required.
            if (def.keys.empty()) {
                const auto from = number(prop, pEntry, "from");
                const auto to = number(prop, pEntry, "to");
                complete = complete && from && to;
                def.from = from.value_or(0.0f);
                def.to = to.value_or(0.0f);
            }
            if (complete)
                state.properties.push_back(std::move(def));
        }
        for (const pugi::xml_node ev : node.children("Event")) {
            const std::string eEntry = entry + " / " + label(ev, "method");
            checkAttributes(ev, eEntry, {"time", "method"});
            checkChildren(ev, eEntry, {});
            const auto method = required(ev, eEntry, "method");
            // Read as text first because time may be the word "end" instead of a number. In that
            // case timeSeconds is not assigned.
            const auto time = required(ev, eEntry, "time");
            AnimatorEventDef event;
            if (time && *time != "end") {
                // Reads the same attribute again as a number. It is known to be present here, so
                // only a malformed or negative number can be reported, and "missing" does not
                // appear twice.
                event.timeSeconds = nonNegative(ev, eEntry, "time");
                if (event.timeSeconds && length && *event.timeSeconds > *length) {
                    error(ev, eEntry, "time " + *time + " lies beyond the state's length");
                }
            }
            if (method) {
                event.method = *method;
                // State events stay in file order, unlike the events of an animation, which
                // readAnimation sorts by time.
                state.events.push_back(std::move(event));
            }
        }
        if (!name)
            return;
        if (hasState(def, *name)) {
            error(node, entry, "duplicate name");
            return;
        }
        state.name = *name;
        def.states.push_back(std::move(state));
    }

    // Needs all parameters and states of the animator in def, because both ends and the condition
    // are checked against them.
    void readTransition(const pugi::xml_node& node, const std::string& owner, AnimatorDef& def) {
        const std::string from = node.attribute("from").value();
        const std::string to = node.attribute("to").value();
        // Transitions have no name, so both ends form the label, as in Transition "idle->run".
        // They are read without checks here because the label is needed before any fault can be
        // reported.
        const std::string entry = owner + " / Transition \"" + from + "->" + to + "\"";
        checkAttributes(node, entry, {"from", "to", "trigger", "int", "bool"});
        checkChildren(node, entry, {});
        AnimatorTransitionDef t;
        const auto fromText = required(node, entry, "from");
        const auto toText = required(node, entry, "to");
        // "*" is accepted in place of a state name for from only; to must name a real state.
        if (fromText && *fromText != "*" && !hasState(def, *fromText)) {
            error(node, entry, "from names no state of this animator: \"" + *fromText + "\"");
        }
        if (toText && !hasState(def, *toText))
            error(node, entry, "to names no state of this animator: \"" + *toText + "\"");
        const pugi::xml_attribute trigger = node.attribute("trigger");
        const pugi::xml_attribute intCond = node.attribute("int");
        const pugi::xml_attribute boolCond = node.attribute("bool");
        const int conditions = (trigger ? 1 : 0) + (intCond ? 1 : 0) + (boolCond ? 1 : 0);
        // With no condition or several there is no single one to check further, so the transition
        // is dropped after the error.
        if (conditions != 1) {
            error(node, entry, "needs exactly one condition: trigger, int or bool");
            return;
        }
        // Holds the parameter type that the chosen condition calls for, and is compared with the
        // declared type once the parameter is found.
        AnimatorParameterType wanted = AnimatorParameterType::Trigger;
        if (trigger) {
            t.condition = AnimatorConditionKind::Trigger;
            t.parameter = trigger.value();
        } else {
            // "name=value"
            const std::string text = intCond ? intCond.value() : boolCond.value();
            const std::size_t eq = text.find('=');
            // The text is split at the first equals sign: "speed=3" gives parameter speed and
            // value 3. "=3" is refused here for lack of a name, while "speed=" gets past and fails
            // below, as an empty value does not parse.
            if (eq == std::string::npos || eq == 0) {
                error(node, entry, "bad condition \"" + text + "\" (expected name=value)");
                return;
            }
            t.parameter = text.substr(0, eq);
            const std::string value = text.substr(eq + 1);
            if (intCond) {
                wanted = AnimatorParameterType::Int;
                t.condition = AnimatorConditionKind::IntEquals;
                const auto v = parseIntText(value);
                if (!v)
                    error(node, entry, "bad number in condition \"" + text + "\"");
                t.value = v.value_or(0);
            } else {
                wanted = AnimatorParameterType::Bool;
                t.condition = AnimatorConditionKind::BoolEquals;
                const auto v = parseBoolText(value);
                if (!v)
                    error(node, entry, "bad flag in condition \"" + text + "\" (expected true or false)");
                // Stored as 1 or 0 so that int and bool conditions share one value field.
                t.value = v.value_or(false) ? 1 : 0;
            }
        }
        const AnimatorParameterDef* param = findParameter(def, t.parameter);
        if (!param) {
            error(node, entry, "the condition names no parameter of this animator: \"" + t.parameter + "\"");
        } else if (param->type != wanted) {
            // Catches a parameter that exists but has another type, such as int="run=1" where run
            // was declared as bool.
            error(node, entry,
                  "the condition's kind does not match the type of parameter \"" + t.parameter + "\"");
        }
        t.from = fromText.value_or("");
        t.to = toText.value_or("");
        def.transitions.push_back(std::move(t));
    }

    // The set is built on the first call and then kept. It covers sprites only, and a new sprite
    // shape has to be added here or its entries are refused.
    static bool isKnownShape(const std::string& shape) {
        static const std::set<std::string> kShapes{"rect",     "roundrect", "circle", "ring",  "diamond",
                                                   "triangle", "hexagon",   "star",   "heart", "cross",
                                                   "drop",     "shield",    "bar",    "arrow", "icon"};
        return kShapes.count(shape) != 0;
    }

    std::string file_;
    // Offsets at which the lines start, in rising order and beginning with 0; the binary search in
    // lineAt depends on both.
    std::vector<std::size_t> lineStarts_;
    std::vector<ManifestError> errors_;
    // May hold entries with stand-by values while errors_ is not empty, so it should leave the
    // parser through finish alone.
    AssetManifest manifest_;
};

}  // namespace

std::string ManifestError::describe() const {
    std::ostringstream out;
    out << file << ':' << line << ": " << entry << ": " << message;
    return out.str();
}

// Each error ends in a newline, the last one included, and the text is empty when there are no
// errors.
std::string ManifestLoadResult::describeErrors() const {
    std::string text;
    for (const ManifestError& e : errors) text += e.describe() + "\n";
    return text;
}

std::optional<Rgba> parseHexColor(std::string_view text) {
    // The length is tested first so that text[0] exists, which also turns away an empty text.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        // Marks a character that is no hex digit; no digit has a negative value, so the caller
        // needs just one comparison for each.
        return -1;
    };
    // Alpha starts at 255, so the short form without alpha digits is fully opaque.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Each step takes the two digits after i, and i / 2 is the channel. "#FF8000" gives 255 at i =
    // 0, 8 * 16 + 0 = 128 at i = 2 and 0 at i = 4. At i = 6 the loop ends for 7 characters, while
    // 9 characters allow one more step for alpha.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = hex(text[i + 1]);
        const int lo = hex(text[i + 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        channels[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

ManifestLoadResult parseAssetManifest(std::string_view xmlText, const std::string& fileName) {
    // The constructor and run must receive the same text, or the reported lines would not match.
    ManifestParser parser(xmlText, fileName);
    return parser.run(xmlText);
}

ManifestLoadResult loadAssetManifest(const std::string& path) {
    auto text = FileReader::read(path, FileKind::Manifest);
    if (!text) {
        ManifestLoadResult result;
        result.errors.push_back(ManifestError{path, 0, "document", text.error().message});
        return result;
    }
    return parseAssetManifest(*text, path);
}

}  // namespace engine
