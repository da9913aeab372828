/*
 * Draws an actor as a handful of simple shapes posed by its current animation. The animation's
 * name gives an action and its progress gives a pose; FigureSpace then turns points in figure
 * units, measured from the feet, into canvas positions, and FigureBuilder adds the shapes and
 * captions to the draw list. Nothing is kept between frames, so the picture follows entirely from
 * the arguments. The shadow and captions skip the pose and follow only the object's own rotation,
 * scale and position.
 */
#include "engine/components/actor_figure.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/components/material_component.hpp"
#include "engine/core/template_registry.hpp"
#include "engine/core/transform.hpp"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDefaultWidth = 100.0f;
constexpr float kDefaultHeight = 150.0f;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// NaN and both infinities become 0, so a bad value never reaches the colour or pose arithmetic.
float clamp01(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

// Mixes each channel, alpha included: 34 towards 255 by 0.35 is 34 + 77.35, rounded to 111.
Rgba blend(Rgba from, Rgba to, float amount) {
    const float t = clamp01(amount);
    auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    return Rgba{mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Rgba opaque(Rgba color) {
    color.a = 255;
    return color;
}

// A stable, clearly saturated colour per skin name, so two skins of one actor differ at a glance.
Rgba skinColor(const std::string& skin) {
    // FNV-1a written out, since std::hash may give other values under another standard library.
    // The unsigned multiplication is meant to wrap.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : skin) {
        hash = (hash ^ c) * 16777619u;
    }
    static const Rgba palette[] = {{242, 201, 76, 255},  {235, 87, 87, 255},   {111, 207, 151, 255},
                                   {86, 204, 242, 255},  {187, 107, 217, 255}, {242, 153, 74, 255},
                                   {255, 255, 255, 255}, {39, 174, 96, 255}};
    // The index depends on the palette's size and order, so adding or moving an entry recolours
    // existing skins.
    return palette[hash % (sizeof(palette) / sizeof(palette[0]))];
}

// Maps the figure's own units to canvas pixels: pose about the feet, flips, then the object's
// rotation, scale and the camera's zoom.
class FigureSpace {
  public:
    FigureSpace(const DrawContext& context, const Transform& transform, const ActorPose& pose, float height,
                bool flipX, bool flipY)
        : pose_(pose), height_(height), flipY_(flipY) {
        const Vec3 scale = transform.lossyScale();
        // The two mirrors cancel out: flipX on an object with a negative x scale faces forward
        // again.
        facing_ = (flipX != (scale.x < 0.0f)) ? -1.0f : 1.0f;
        // Magnitudes only, because the sign of the x scale is already carried by facing_.
        unitX_ = std::fabs(scale.x) * context.view.zoom;
        unitY_ = std::fabs(scale.y) * context.view.zoom;
        origin_ = context.toCanvas(transform.position());
        objectDegrees_ = transform.rotationZ();
        // Positive angles turn anticlockwise. Facing right, a fall of 85 gives +85 (onto the back)
        // and a lean of 9 gives -9 (forward); facing left, both change sign.
        poseDegrees_ = (pose.fallDegrees - pose.leanDegrees) * facing_;
    }

    float facing() const { return facing_; }
    // Part sizes use the smaller of the two scales, so circles stay round when the object is
    // stretched unevenly; positions in at() use both.
    float unit() const { return std::min(unitX_, unitY_); }
    // Rotation of a part on screen, anticlockwise.
    float degrees(bool posed = true) const { return objectDegrees_ + (posed ? poseDegrees_ : 0.0f); }

    // A point of the figure (x forward, y up from the feet).
    CanvasPoint at(float x, float y, bool posed = true) const {
        // Captions and the shadow stay upright and on the ground; only the body flips.
        if (flipY_ && posed) {
            // Mirrors about half the figure's height: with height 150, the feet at 0 go to 150.
            y = height_ - y;
        }
        // The order matters from here on: mirror, turn about the feet, shift, scale, then the
        // object's own rotation. Shifting after the pose's turn keeps a lunge level however far
        // the figure leans, and scaling before the object's rotation stretches along the object's
        // axes.
        float px = x * facing_;
        float py = y;
        if (posed) {
            rotate(px, py, poseDegrees_);
            px += pose_.offsetX * facing_;
            py += pose_.offsetY;
        }
        px *= unitX_;
        py *= unitY_;
        rotate(px, py, objectDegrees_);
        // Canvas y grows downwards while the figure's y grows upwards, hence the minus.
        return CanvasPoint{origin_.x + px, origin_.y - py};
    }

  private:
    static void rotate(float& x, float& y, float degrees) {
        if (degrees == 0.0f) {
            return;
        }
        const float radians = degrees * kPi / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        // Held in a temporary because the next line still needs the old x.
        const float rx = x * c - y * s;
        y = x * s + y * c;
        x = rx;
    }

    ActorPose pose_;
    float height_;
    bool flipY_;
    float facing_ = 1.0f;
    float unitX_ = 1.0f;
    float unitY_ = 1.0f;
    CanvasPoint origin_;
    float objectDegrees_ = 0.0f;
    float poseDegrees_ = 0.0f;
};

struct FigureColors {
    Rgba body;
    Rgba accent;
    Rgba dark;
    Rgba skin;
};

// Keeps references to the list, context and space, so all three must outlive it.
class FigureBuilder {
  public:
    FigureBuilder(DrawList& list, const DrawContext& context, const FigureSpace& space, DrawOrder order,
                  float alpha)
        : list_(list), context_(context), space_(space), order_(order), alpha_(alpha) {}

    // A part centred at (x, y), w x h units.
    void part(ShapeKind shape, float x, float y, float w, float h, Rgba color, Rgba accent, bool posed = true,
              float ownAlpha = 1.0f) {
        SpriteDraw draw;
        draw.shape = shape;
        draw.color = color;
        draw.accent = accent;
        draw.placement.position = space_.at(x, y, posed);
        // At least one pixel each way, so thin parts do not vanish when zoomed out.
        draw.placement.width = std::max(1.0f, w * space_.unit());
        draw.placement.height = std::max(1.0f, h * space_.unit());
        draw.placement.pivot = Pivot::Center;
        draw.placement.rotationDegrees = space_.degrees(posed);
        draw.appearance = context_.appearance(Rgba{255, 255, 255, 255}, alpha_ * ownAlpha);
        list_.add(order_, draw);
    }

    void caption(const std::string& text, float x, float y, int fontSize, Rgba color, bool bold) {
        TextDraw draw;
        draw.text = text;
        // Follows the zoom but stays readable: size 17 at unit 0.25 rounds to 4 and is raised to
        // 8.
        draw.style.fontSize = std::clamp(static_cast<int>(std::lround(fontSize * space_.unit())), 8, 64);
        draw.style.bold = bold;
        draw.style.color = color;
        draw.style.outline = true;
        draw.style.outlineColor = Rgba{20, 20, 28, 255};
        draw.style.align = TextAlign::Center;
        draw.position = space_.at(x, y, false);
        draw.pivot = Pivot::Bottom;
        draw.appearance = context_.appearance(Rgba{255, 255, 255, 255}, alpha_);
        list_.add(order_, draw);
    }

  private:
    DrawList& list_;
    const DrawContext& context_;
    const FigureSpace& space_;
    DrawOrder order_;
    float alpha_;
};

// Places the parts as fractions of width and height, with y = 0 at the feet and positive x towards
// the front, which is why cabs, arms and eyes have a positive x.
void drawBody(FigureBuilder& figure, FigureShape shape, float w, float h, const FigureColors& c) {
    if (shape == FigureShape::Vehicle) {
        figure.part(ShapeKind::RoundRect, 0.0f, 0.42f * h, w, 0.55f * h, c.body, c.skin);
        figure.part(ShapeKind::RoundRect, 0.28f * w, 0.8f * h, 0.38f * w, 0.26f * h, c.accent, c.skin);
        figure.part(ShapeKind::Bar, 0.55f * w, 0.5f * h, 0.3f * w, 0.08f * h, c.skin, c.dark);
        figure.part(ShapeKind::Circle, -0.3f * w, 0.11f * h, 0.22f * w, 0.22f * w, c.dark, c.accent);
        figure.part(ShapeKind::Circle, 0.3f * w, 0.11f * h, 0.22f * w, 0.22f * w, c.dark, c.accent);
        return;
    }
    if (shape == FigureShape::Barrier) {
        figure.part(ShapeKind::Rect, 0.0f, 0.5f * h, w, h, c.body, c.skin);
        figure.part(ShapeKind::Bar, 0.0f, 0.72f * h, 0.8f * w, 0.08f * h, c.accent, c.dark);
        figure.part(ShapeKind::Bar, 0.0f, 0.38f * h, 0.8f * w, 0.08f * h, c.accent, c.dark);
        return;
    }
    if (shape == FigureShape::Dart) {
        figure.part(ShapeKind::Diamond, 0.0f, 0.5f * h, w, h, c.body, c.skin);
        return;
    }
    // Standing figures: round-shouldered, angular or plain.
    const ShapeKind torso = shape == FigureShape::Angular   ? ShapeKind::Hexagon
                            : shape == FigureShape::Rounded ? ShapeKind::RoundRect
                                                            : ShapeKind::Rect;
    // Limited by both sides so that the head suits wide and tall actors: at 100 x 150 it is
    // min(44, 45) = 44.
    const float head = std::min(0.44f * w, 0.3f * h);
    figure.part(torso, 0.0f, 0.38f * h, 0.66f * w, 0.6f * h, c.body, c.skin);
    figure.part(ShapeKind::Bar, 0.36f * w, 0.46f * h, 0.46f * w, 0.09f * h, c.skin, c.dark);
    // The torso spans 0.08 h to 0.68 h, so raising the centre by half a head rests the head on top
    // of it.
    figure.part(ShapeKind::Circle, 0.0f, 0.68f * h + 0.5f * head, head, head, c.accent, c.body);
    figure.part(ShapeKind::Circle, 0.14f * head, 0.68f * h + 0.58f * head, 0.22f * head, 0.22f * head, c.dark,
                c.dark);
}

}  // namespace

// Looks for lower-case keywords anywhere in the name, and the first test that matches wins, so
// "attack_hit" gives Hurt. A new keyword's place in this order decides names that hold two of
// them.
ActorAction classifyAnimation(std::string_view name) {
    if (name.empty()) {
        return ActorAction::None;
    }
    if (contains(name, "die") || contains(name, "death")) {
        return ActorAction::Die;
    }
    if (contains(name, "hurt") || contains(name, "hit")) {
        return ActorAction::Hurt;
    }
    if (contains(name, "attack")) {
        return ActorAction::Attack;
    }
    if (contains(name, "walk") || contains(name, "drive") || contains(name, "run")) {
        return ActorAction::Walk;
    }
    if (contains(name, "entry")) {
        return ActorAction::Entry;
    }
    if (contains(name, "hide")) {
        return ActorAction::Hide;
    }
    return ActorAction::Idle;
}

ActorPose poseFor(ActorAction action, float progress, float width, float height) {
    const float p = clamp01(progress);
    const float cycle = std::sin(2.0f * kPi * p);
    // cycle is a full wave, zero at both ends and halfway; arc is a single hump that peaks
    // halfway. Both start and end at zero, so actions built on them finish where they began.
    const float arc = std::sin(kPi * p);
    ActorPose pose;
    pose.action = action;
    switch (action) {
        case ActorAction::None:
            break;
        case ActorAction::Idle:
            // Kept at or above the ground: at height 150 the bob runs between 0 and 3.75.
            pose.offsetY = 0.025f * height * (0.5f + 0.5f * cycle);
            break;
        case ActorAction::Walk:
            // The absolute value makes two hops per cycle, while the sway below goes once forward
            // and once back.
            pose.offsetY = 0.07f * height * std::fabs(cycle);
            pose.offsetX = 0.04f * width * cycle;
            pose.leanDegrees = 9.0f;
            break;
        case ActorAction::Attack:
            pose.offsetX = 0.4f * width * arc;
            pose.leanDegrees = 20.0f * arc;
            break;
        case ActorAction::Hurt:
            pose.offsetX = -0.15f * width * arc;
            pose.leanDegrees = -12.0f * arc;
            // Rises from 0.35 to 0.85 halfway and returns, so the flash shows from the first
            // frame.
            pose.flash = 0.35f + 0.5f * arc;
            break;
        case ActorAction::Die: {
            // Fast at first, slowing towards the end: halfway through, eased is 0.75 and the fall
            // already 63.75 degrees. The last pose lies at 85 degrees with alpha 0.55.
            const float eased = 1.0f - (1.0f - p) * (1.0f - p);
            pose.fallDegrees = 85.0f * eased;
            pose.alpha = 1.0f - 0.45f * eased;
            pose.flash = 0.2f * (1.0f - p);
            break;
        }
        case ActorAction::Entry:
            pose.alpha = 0.2f + 0.8f * p;
            pose.offsetX = -0.3f * width * (1.0f - p);
            break;
        case ActorAction::Hide:
            // Entry played backwards; it stops at alpha 0.2, so the figure stays faintly visible.
            pose.alpha = 1.0f - 0.8f * p;
            pose.offsetX = -0.3f * width * p;
            break;
    }
    return pose;
}

ActorPose poseOf(const SkeletonAnimation& skeleton, float width, float height) {
    if (!skeleton.hasCurrent()) {
        return poseFor(ActorAction::None, 0.0f, width, height);
    }
    const float duration = skeleton.currentDuration();
    // A clip without a length counts as finished, so a zero-length death shows the fallen pose.
    const float progress = duration > 0.0f ? skeleton.currentTime() / duration : 1.0f;
    return poseFor(classifyAnimation(skeleton.currentName()), progress, width, height);
}

void drawActorFigure(DrawList& list, const DrawContext& context, const Transform& transform,
                     const ActorLook& look, const SkeletonAnimation& skeleton, const Material* material) {
    const float w = look.width > 0 ? static_cast<float>(look.width) : kDefaultWidth;
    const float h = look.height > 0 ? static_cast<float>(look.height) : kDefaultHeight;
    const ActorPose pose = poseOf(skeleton, w, h);
    const FigureSpace space(context, transform, pose, h, skeleton.flipX(), skeleton.flipY());

    const Rgba white{255, 255, 255, 255};
    FigureColors colors;
    // The flash is blended in after the material, so a tint cannot colour the white. Alpha is
    // forced to 255 here because fading is applied once, through the builder's alpha.
    colors.body = opaque(blend(applyMaterial(look.color, material), white, pose.flash));
    colors.accent = opaque(blend(applyMaterial(look.accent, material), white, pose.flash));
    colors.dark = opaque(applyMaterial(Rgba{34, 34, 44, 255}, material));
    colors.skin =
        skeleton.skin().empty() ? colors.accent : opaque(applyMaterial(skinColor(skeleton.skin()), material));
    float tintAlpha = material != nullptr ? material->tint().a : 1.0f;
    // A tint alpha that is not finite hides the figure.
    tintAlpha = std::isfinite(tintAlpha) ? std::clamp(tintAlpha, 0.0f, 1.0f) : 0.0f;

    const DrawOrder order{material != nullptr ? material->renderQueue() : kDefaultRenderOrder, 0,
                          transform.position().z};
    FigureBuilder figure(list, context, space, order, pose.alpha * tintAlpha);
    // The shadow stays on the ground under the figure whatever it does.
    figure.part(ShapeKind::Circle, pose.offsetX, 0.0f, 0.9f * w, 0.12f * w, Rgba{0, 0, 0, 255},
                Rgba{0, 0, 0, 255}, false, 0.3f);
    drawBody(figure, look.shape, w, h, colors);

    const std::string name(TemplateRegistry::templateName(look.templatePath));
    // Captions start 6 units above the highest point: at 100 x 150 the head ends at 146, so the
    // height wins and the result is 156.
    const float top = std::max(h, 0.68f * h + std::min(0.44f * w, 0.3f * h)) + 6.0f;
    // The skin "default" still colours its parts but gets no caption. With a skin caption, the
    // name moves up 17 units to make room.
    if (!skeleton.skin().empty() && skeleton.skin() != "default") {
        figure.caption(skeleton.skin(), 0.0f, top, 13, colors.skin, false);
        figure.caption(name, 0.0f, top + 17.0f, 17, white, true);
    } else if (!name.empty()) {
        figure.caption(name, 0.0f, top, 17, white, true);
    }
}

}  // namespace engine
