#pragma once
// Where on the screen a player would put a finger to press an object's click area: the centre of
// the area's box through the view of the layer the object is drawn in. Bots and end-to-end players
// tap there through the real input path instead of clicking buttons directly.

#include <optional>

#include "engine/core/vec.hpp"

namespace engine {

class GameObject;
class World;

// The screen point of the centre of the object's first click area; none when the object is not
// drawn (inactive, outside its scroll view's clip window) or has no click area.
std::optional<Vec2> screenPointOfClickArea(World& world, const GameObject& object);

}  // namespace engine
