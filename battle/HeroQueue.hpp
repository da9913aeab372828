#pragma once
// The heroes' twin of the wave icons. Nothing sets it after the scene loads, so it stays hidden.

#include "battle/QueueIcon.hpp"

class HeroQueue : public QueueIcon {
  public:
    engine::ComponentRef<engine::Sprite> hero;

  protected:
    engine::Sprite* picture() const override { return hero.get(); }
};
