#pragma once
// The shared popups of the game's scenes, wired to the scene's PopupsContainer the way the
// layouts wire them. Every popup starts hidden.

namespace engine {
class World;
}
class PopupsContainer;

namespace app {

// The container with the scene's connectivity probe, the message box, the loading overlay, the
// confirm box and the how-to-play slider.
PopupsContainer& buildSharedPopups(engine::World& world);

// The map's own popups on the container: the upgrade pages, the social invitation and the story
// dialog.
void buildMapPopups(engine::World& world, PopupsContainer& popups);

}  // namespace app
