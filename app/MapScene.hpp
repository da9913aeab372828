#pragma once
// The world map's own layout: the camera that is dragged and zoomed over the tall map, the regions,
// the 260 mission buttons along their path with the player's marker, the survival button, and the
// screen-fixed layer with the counters, the map's buttons and the hatch.

namespace engine {
class GameObject;
class World;
}  // namespace engine
class MapUIElements;

namespace app {

// Builds the map camera, the regions, the missions and the survival button; returns the holder of
// the fixed elements, whose object is the fixed layer other map buttons join.
MapUIElements& buildMapScene(engine::World& world);

// The layer of popups and fixed elements: drawn without the map camera, over the map.
void makeScreenLayer(engine::GameObject& object, int renderOrder);

}  // namespace app
