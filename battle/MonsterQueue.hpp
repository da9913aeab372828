#pragma once
// One wave icon of the battle screen: a frame, the wave's monster and a cross once it is beaten.
// Every icon starts hidden (NONE); the controller's level set-up shows the level's waves; in a
// survival run the icons stay hidden for the whole battle.

#include "battle/QueueIcon.hpp"

class MonsterQueue : public QueueIcon {
  public:
    engine::ComponentRef<engine::Sprite> monster;

  protected:
    void start() override;
    engine::Sprite* picture() const override { return monster.get(); }
};
