#pragma once
// The map's own popups, laid out in code: the five-page mission briefing and the rewards and
// settings popup with the two map buttons that open it.

namespace engine {
class World;
}
class PopupsContainer;

namespace app {

void buildBriefingPopup(engine::World& world, PopupsContainer& popups);
void buildStorePopup(engine::World& world, PopupsContainer& popups);

}  // namespace app
