/*
 * Schedules the scene change once, as a delayed call from start.
 */
#include "core/TZScreen.hpp"

#include "engine/core/engine.hpp"

void TZScreen::start() {
    invoke("LoadPreloader", splashSeconds, &TZScreen::LoadPreloader);
}

void TZScreen::LoadPreloader() {
    engine().loadScene("_preloader");
}
