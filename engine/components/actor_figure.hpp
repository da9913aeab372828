#pragma once
// The placeholder drawing of a skeletal actor: a figure in its template's colours (body, head or
// cab, a forward arm, a shadow) with its name above it and its skin as a second caption and accent
// colour, posed from the current animation so that what it does shows at a glance:
//   idle    a slow breathing bob          walk    a hopping stride, leaning forward
//   attack  a lunge forward and back      hurt    a white flash and a recoil
//   die     a fall backwards, fading      entry / hide   fading in / out
// The animation is told by its name ("bow_attack", "throw_hurt", "crossbow_die" ...) and posed by
// its progress. Flips mirror the figure (a negative x scale of the object mirrors it too); the
// material's tint multiplies and its emission adds to the colours.

#include <string_view>

#include "engine/anim/material.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/ui/drawable.hpp"

namespace engine {

enum class ActorAction { None, Idle, Walk, Attack, Hurt, Die, Entry, Hide };

// From an animation name: "die" before "hurt" before "attack" before "walk"/"drive" before
// "entry", "hide", "idle"; anything else poses as Idle. Empty: None.
ActorAction classifyAnimation(std::string_view animationName);

// How the figure stands, in its own units (y up, x towards where it faces).
struct ActorPose {
    ActorAction action = ActorAction::None;
    float offsetX = 0.0f;      // forward
    float offsetY = 0.0f;      // up
    float leanDegrees = 0.0f;  // forward lean of the whole figure about its feet
    float fallDegrees = 0.0f;  // backward fall about its feet
    float flash = 0.0f;        // 0..1 towards white
    float alpha = 1.0f;
};

// The pose for an animation at `progress` (0..1 through the clip; a looping clip's cycle) of an
// actor width x height units.
ActorPose poseFor(ActorAction action, float progress, float width, float height);
// The pose of the player's current entry.
ActorPose poseOf(const SkeletonAnimation& skeleton, float width, float height);

// Adds the figure's entries at the transform's position (the figure's feet), at the material's
// render order (material may be null: order 3000, no tint).
void drawActorFigure(DrawList& list, const DrawContext& context, const Transform& transform,
                     const ActorLook& look, const SkeletonAnimation& skeleton, const Material* material);

}  // namespace engine
