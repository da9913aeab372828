#pragma once
// The shared popups of the game's scenes, wired to the scene's PopupsContainer the way the
// layouts wire them. Every popup starts hidden.

#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine
class PopupsContainer;
class GPGSAuthenticate;
class NumberLabel;

namespace app {

// The container with the scene's connectivity probe, the message box, the loading overlay, the
// confirm box and the how-to-play slider.
PopupsContainer& buildSharedPopups(engine::World& world);

// The map's own popups on the container: the upgrade pages, the social invitation and the story
// dialog.
void buildMapPopups(engine::World& world, PopupsContainer& popups);

// The achievements popup with one row per achievement; `badge` is the map's achievements button.
void buildAchievementsPopup(engine::World& world, PopupsContainer& popups, GPGSAuthenticate& badge);

// The map's achievements button with its new-reward badge, and the achievements popup whose claims
// count on `cashCounter`.
void buildAchievements(engine::World& world, engine::GameObject& mapUi, PopupsContainer& popups,
                       engine::ComponentRef<NumberLabel> cashCounter);

// The battle's own popups on the container: the end popup (buttons "EndPopupExit",
// "EndPopupVideo", "ReviveButton1" .. "ReviveButton3", "EndPopupBuyWall") and the pause popup
// ("PauseExit", "CloseButton", sliders "MusicSlider" and "SfxSlider").
void buildBattlePopups(engine::World& world, PopupsContainer& popups);

// Puts the map's popups on the layer over the map and gives each one a touch blocker; after every
// map popup is built.
void finishMapPopups(engine::World& world, PopupsContainer& popups);

}  // namespace app
