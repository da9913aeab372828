#pragma once
// A component of a scene that the run-wide manager keeps a reference to while the scene is loaded
// (the battle controller, the scene's screen-element holders, the popups it opens by itself, the
// advert service). Core knows these only through this interface: each holder registers itself
// with LevelManager, when it wakes and again whenever the manager gathers the holders (its own
// start, every scene load). The references it leaves read empty once it is destroyed.

#include "engine/core/component.hpp"

class LevelManager;

class SceneHolder : public engine::Component {
  public:
    // Puts this holder into its slot of the manager, unless the slot already holds a live one
    // (the first holder of a kind in the scene is the one kept).
    virtual void RegisterWith(LevelManager& manager) = 0;

  protected:
    // Registers with the run-wide manager when there is one; never creates it. Holders that
    // override awake call this first.
    void awake() override;
};
