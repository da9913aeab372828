#pragma once
// The map's upgrade pages (hero, bus, wall) on the scene's PopupsContainer, and the map's entry
// buttons that open them (the three hero buttons, the bus and the wall buttons).

namespace engine {
class GameObject;
class World;
}  // namespace engine
class PopupsContainer;

namespace app {

// The hero page: its own object active (it keeps the heroes' health), its children hidden.
void buildHeroPage(engine::World& world, PopupsContainer& popups);
// The bus and wall pages, hidden.
void buildBusPage(engine::World& world, PopupsContainer& popups);
void buildWallPage(engine::World& world, PopupsContainer& popups);

// The hero, bus and wall buttons of the map under `parent`; each click finds its page in the
// scene's container when it happens.
void buildUpgradeButtons(engine::World& world, engine::GameObject& parent);

}  // namespace app
