#pragma once
// The preloader scene's component: it holds the progress bar. The sign-in beside it
// (GPGSAuthenticate) decides when the map loads.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

class Preloader : public engine::Component {
  public:
    // The progress bar object of the layout.
    engine::ObjectHandle loaderSlider;
    bool startSlider = false;

    void StartSlider() { startSlider = true; }
};
