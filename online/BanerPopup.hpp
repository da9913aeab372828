#pragma once
// The cross-promotion banner popup of a scene (banerPopup of its PopupsContainer): the downloaded
// picture and the store address a tap opens.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/texture_widget.hpp"

class BanerPopup : public engine::Component {
  public:
    engine::ComponentRef<engine::TextureWidget> baner;
    std::string url;

    // True opens it (scale 0.7 to 1 in 0.3 s, bounce-out), false hides it.
    void show(bool value);
    bool shown() const { return shown_; }

    // A tap on the picture: hides the popup, then opens `url` (https only) in the browser.
    void onBanerClick();
    // The close button: the close clip, then hidden.
    void OnButtonCloseClick();
    void OnMessagePopupOpen() { show(true); }

  private:
    bool shown_ = false;
};
