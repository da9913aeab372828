#pragma once
// The five-page how-to-play popup: pages side by side in a scroll view, previous/next arrows that
// step through them and close the popup past either end, and a close button that the battle hides.
// It records TUTORIAL_POPUP in `current` while open.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"
#include "engine/ui/scroll_view.hpp"

class LevelManager;
class SliderButton;

// One page of the tutorial; a marker without behaviour.
class TutorialPage : public engine::Component {};

class TutorialPopup : public engine::Component {
  public:
    // Spring strengths: the opening snaps onto page 1, the arrows glide.
    static constexpr float kSnapStrength = 1000.0f;
    static constexpr float kGlideStrength = 8.0f;
    static constexpr int kPageCount = 5;

    engine::ComponentRef<LevelManager> LM;
    // Holds the pages side by side; springing it to minus a page's local position shows that page.
    engine::ComponentRef<engine::ScrollView> scrollView;
    // The pages in order: page k is tuts[k - 1].
    std::vector<engine::ComponentRef<TutorialPage>> tuts;
    engine::ComponentRef<SliderButton> nextButton;
    engine::ComponentRef<SliderButton> prevButton;
    engine::ObjectHandle closeButton;

    // true: opens at page 1 (arrows at 0 and 2, "next" caption, snap, standard opening) and records
    // TUTORIAL_POPUP; false: hides, scale 0, `current` NONE.
    void show(bool value);
    // The close button: plays the close clip, then closes.
    void OnButtonCloseClick();
    // Either arrow; the arrow pressed is the button that raised the click.
    void OnSliderButtonClick();
    // The same for a given arrow.
    void OnSliderButtonClick(SliderButton& pressed);

  protected:
    // The close button shows everywhere but in the battle scene.
    void onEnable() override;

  private:
    void springToPage(int page, float strength);
    void captionNextButton();
};
