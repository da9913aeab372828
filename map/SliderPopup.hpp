#pragma once
// The mission briefing: five pages side by side in a scroll view (friends' records, heroes, bus
// strikes, spare walls, top-weapon rental) that move only by the two arrows. A refresh request
// refreshes every page once; with `showPopup` it also opens the popup 0.5 s later. The next arrow on
// the last page starts the mission: the map's hatch closes and the battle scene loads. From the
// start on, the close button and the arrows do nothing.

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/scroll_view.hpp"

class LevelManager;
class SliderButton;
class SliderPage;

class SliderPopup : public engine::Component {
  public:
    enum class SliderPageType : std::int32_t { RECORDS = 0, HEROES = 1, BUS = 2, WALL = 3, TOP_GUN = 4 };

    static constexpr std::int32_t kPageCount = 5;
    static constexpr std::int32_t kStartSlide = kPageCount + 1;
    static constexpr float kOpenDelaySeconds = 0.5f;
    static constexpr float kJumpStrength = 1000.0f;
    static constexpr float kGlideStrength = 8.0f;

    engine::ComponentRef<LevelManager> LM;
    engine::ComponentRef<engine::ScrollView> scrollView;
    engine::ComponentRef<SliderButton> nextButton;
    engine::ComponentRef<SliderButton> prevButton;
    // The five pages in scroll order; page k at index k - 1.
    std::vector<engine::ComponentRef<SliderPage>> pages;
    // The next refresh also opens the popup.
    bool showPopup = false;
    // false asks for a refresh of all pages on the next frame.
    bool initSliderPopup = true;

    // true activates the popup object only; false deactivates it, sets its scale to 0 and marks no
    // typed popup open.
    void show(bool value);
    // The mission click's and the dialog end's request: active, refresh every page, open.
    void RequestOpening();
    // The opening look, 0.5 s after a refresh with `showPopup`: arrows reset to pages 2 and 0, the
    // first page in view, the bounce-in, the loading overlay taken down.
    void ShowPopup();
    void OnButtonCloseClick();
    // Both arrows (the clicked one is the current button).
    void OnSliderButtonClick();
    void OnSliderButtonClick(SliderButton& pressed);
    // The hatch's landing and end during the start.
    void OnHatchFallDown();
    void OnHatchClosed();

    // The start has begun (the hatch is closing).
    bool IsStarting() const { return starting_; }

  protected:
    void awake() override;
    void update(float dtSeconds) override;

  private:
    void StartMission();
    void SetNextCaption();
    SliderPage* Page(std::int32_t number) const;

    bool starting_ = false;
};
