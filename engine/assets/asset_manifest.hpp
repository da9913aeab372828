#pragma once
// The asset manifest: how every named sprite, picture, clip, actor and animator looks and lasts.
// Nothing here is a picture or a sound; the video, audio and animation layers draw and play
// placeholders from these descriptions. Format: docs/DATA_FORMATS.md.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba&) const = default;
};

// A sprite name used by widgets, with the placeholder shape it is drawn as.
struct SpriteLook {
    std::string name;
    std::string shape;  // rect, roundrect, circle, ring, diamond, triangle, hexagon, star, heart, ...
    Rgba color;
    Rgba accent;
    int width = 0;  // the picture's own pixel size
    int height = 0;
    std::string caption;
};

// A whole picture loaded by path ("Backgrounds/..."): a vertical gradient with a caption.
struct PictureLook {
    std::string path;
    Rgba top;
    Rgba bottom;
    std::string caption;
};

enum class ClipKind { Music, Sfx };

struct ClipInfo {
    std::string name;
    ClipKind kind = ClipKind::Sfx;
    float lengthSeconds = 0.0f;
};

struct AnimationEventDef {
    std::string name;
    float timeSeconds = 0.0f;
};

struct AnimationClipDef {
    std::string name;
    float durationSeconds = 0.0f;
    bool loop = false;
    std::vector<AnimationEventDef> events;  // sorted by time
};

// A skeletal actor template's looks and animations.
// How the placeholder figure of an actor is built: a standing figure with a square, rounded or
// angular torso, a vehicle (body, cab, wheels), a barrier (a block with bands) or a dart.
enum class FigureShape { Standing, Rounded, Angular, Vehicle, Barrier, Dart };

// The manifest's name of a shape ("standing", "rounded", ...), and back (nullopt when unknown).
std::string_view figureShapeName(FigureShape shape);
std::optional<FigureShape> figureShapeNamed(std::string_view name);

struct ActorLook {
    std::string templatePath;  // "Prefab/Heroes/bob"
    std::string figure;        // what the actor is, in the game's words; not read by the engine
    FigureShape shape = FigureShape::Standing;
    Rgba color;
    Rgba accent;
    int width = 0;
    int height = 0;
    std::vector<std::string> skins;
    std::vector<AnimationClipDef> animations;

    const AnimationClipDef* findAnimation(const std::string& animationName) const {
        for (const auto& clip : animations) {
            if (clip.name == animationName)
                return &clip;
        }
        return nullptr;
    }
};

enum class AnimatorParameterType { Int, Bool, Trigger };

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    int defaultValue = 0;  // bools: 0 or 1
};

// A value of an animated property at a point of its clip (0 = start, 1 = end).
struct AnimatedPropertyKey {
    float at = 0.0f;
    float value = 0.0f;
};

struct AnimatedPropertyDef {
    std::string name;  // alpha, offsetX, offsetY, scale
    float from = 0.0f;
    float to = 0.0f;
    // Optional, sorted by at: the value runs linearly from key to key (a fade in and out, say);
    // when set, from and to are not used.
    std::vector<AnimatedPropertyKey> keys;
};

// A method called on the object's components when the clip reaches a time (or its end).
struct AnimatorEventDef {
    std::optional<float> timeSeconds;  // empty: at the clip's end
    std::string method;
};

struct AnimatorStateDef {
    std::string name;
    int layer = 0;
    float lengthSeconds = 0.0f;
    bool loop = false;
    bool isDefault = false;
    std::string next;  // state entered when a non-looping clip ends; empty: stay on the last frame
    std::vector<AnimatedPropertyDef> properties;
    std::vector<AnimatorEventDef> events;
};

enum class AnimatorConditionKind { Trigger, IntEquals, BoolEquals };

struct AnimatorTransitionDef {
    std::string from;  // a state name, or "*" for any state of the target's layer
    std::string to;
    AnimatorConditionKind condition = AnimatorConditionKind::Trigger;
    std::string parameter;
    int value = 0;  // IntEquals / BoolEquals
};

struct AnimatorDef {
    std::string name;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
};

// The whole manifest, keyed by name for lookups.
struct AssetManifest {
    std::map<std::string, SpriteLook> sprites;
    std::map<std::string, PictureLook> pictures;
    std::map<std::string, ClipInfo> clips;
    std::map<std::string, ActorLook> actors;
    std::map<std::string, AnimatorDef> animators;
};

// The entry called `name` in one table of a manifest (findEntry(manifest, &AssetManifest::actors,
// path)), or nullptr when there is no manifest or no such entry.
template <class Entry>
const Entry* findEntry(const AssetManifest* manifest, std::map<std::string, Entry> AssetManifest::*table,
                       const std::string& name) {
    if (manifest == nullptr) {
        return nullptr;
    }
    const std::map<std::string, Entry>& entries = manifest->*table;
    const auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
}

}  // namespace engine
