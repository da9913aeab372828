#pragma once
// One page of the mission briefing. When the briefing asks (by clearing `initSliderPage`) the page
// refreshes by its type: the records page its panel, the heroes page its cards, the bus page its
// strike cards and the video offer, the wall and top-weapon pages their slides. The heroes page
// also handles the choice of the active hero and stores the cards' order; the bus page listens to
// the zone video service's rewards while it is enabled.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/PowerStrikeEnums.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"
#include "map/SliderPopup.hpp"

class HeroSlide;
class HeroesGrid;
class PowerStrikeSlide;
class TopGunSlide;
class WallSlide;

class SliderPage : public engine::Component {
  public:
    SliderPopup::SliderPageType pageType = SliderPopup::SliderPageType::RECORDS;
    // false: the page refreshes on its next frame.
    bool initSliderPage = true;
    // The heroes page's cards, in scene order, its title (shown with more than one card) and grid.
    std::vector<engine::ComponentRef<HeroSlide>> heroeSlides;
    engine::ComponentRef<engine::Label> heroesSliderTitle;
    engine::ComponentRef<HeroesGrid> heroesGrid;
    // The bus page's strike cards and the object of its bus picture (with the strikes' parts).
    std::vector<engine::ComponentRef<PowerStrikeSlide>> psSlides;
    engine::ObjectHandle _bus;
    // A rewarded video can be offered for a strike charge.
    bool isVideoAvailable = false;
    // The strike whose video is being watched; NONE when none.
    PowerStrikeName currentPower = PowerStrikeName::NONE;
    engine::ComponentRef<WallSlide> wallSlide;
    engine::ComponentRef<TopGunSlide> topGunSlide;
    // The records page's panel shown while the player is not connected to the social network.
    engine::ObjectHandle notConnectedPanel;
    // The records page's refresh of its friends' rows (set by the scene's online views).
    std::function<void()> recordsRefresh;

    // A tap on a hero card (the tapped card is the current button's object).
    void OnHeroSlideClick();
    void OnHeroSlideClick(HeroSlide& tapped);
    // Stores each placed card's order in its hero's "_order".
    void SaveHeroesSortingOrder();
    // The zone video service's reward event.
    void OnV4VCResult(bool success, const std::string& rewardName, int amount);
    // The placement video's result.
    void OnPlacementVideoResult(const std::string& result);

    // The hero name "active_hero" holds when it names a joined hero; otherwise "bob" (logged).
    static std::string ActiveHeroName();

  protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update(float dtSeconds) override;

  private:
    void RefreshHeroes();
    void RefreshBus();
    void RefreshStrikeCards();
    void StopListening();

    int rewardListener_ = 0;
};
