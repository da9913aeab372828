#pragma once
// The one-time invitation to connect a social-network account, reachable as fbConnectPopup of the
// scene's PopupsContainer.

#include "core/SceneHolder.hpp"

class FacebookConnectPopup : public SceneHolder {
  public:
    // True opens it (scale 0.7 to 1 in 0.3 s, bounce-out), false hides it.
    void setShow(bool show);
    bool show() const { return shown_; }
    // The same as setShow, named like the other popups' show(bool).
    void show(bool value) { setShow(value); }
    // The close button: plays the close clip and hides the invitation.
    void OnButtonCloseClick();
    // The connect button: the scene's social login, then hidden.
    void OnFacebookConnectClick();

    // Registers as the manager's way to show the invitation on the first map visit.
    void RegisterWith(LevelManager& manager) override;

  private:
    bool shown_ = false;
};
