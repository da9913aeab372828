#pragma once
// The online services' parts of the scenes: the map's friends' markers and mission-button styling
// after a backend reply, its records button and records popup, the briefing's records page, the
// end popup's friends' area, the connect buttons and the settings' disconnect, and the templates
// of markers and ranked rows.

namespace engine {
class GameObject;
class World;
}  // namespace engine
class FacebookHandler;
class FacebookHandlerGame;
class GameEndPopup;
class PopupsContainer;
class SliderPage;
class SliderPopup;

namespace app {

// The map's online views; `mapUi` is the fixed layer that takes the records button.
void buildMapOnlineViews(engine::World& world, engine::GameObject& mapUi, PopupsContainer& popups,
                         FacebookHandler& handler);
// The briefing's records page on `page`.
void buildBriefingRecords(engine::World& world, SliderPopup& briefing, SliderPage& page);
// The end popup's friends' area, connect and invite buttons.
void buildEndPopupFriends(engine::World& world, GameEndPopup& popup, FacebookHandlerGame& handler);

}  // namespace app
