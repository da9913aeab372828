#pragma once
// A ranked friend row (the briefing's records page and the battle's end popup) and the grid that
// holds such rows, lowest place first. A row shows the player's name, score, place, avatar and a
// place frame ("place1" .. "place3").

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/texture_widget.hpp"

namespace engine {
class TemplateRegistry;
}

class PlayerRecord : public engine::Component {
  public:
    // The end popup's row and the briefing page's row.
    static constexpr const char* templatePath = "Prefab/PlayerRecord";
    static constexpr const char* slideTemplatePath = "Prefab/PlayerRecordSlide";

    engine::ComponentRef<engine::Label> playerName, playerScore, playerPlace;
    engine::ComponentRef<engine::TextureWidget> playerAvatar;
    engine::ComponentRef<engine::Sprite> playerFrame;
    engine::ComponentRef<engine::Sprite> separator;
    std::string userID;
    std::int32_t score = 0;
    std::int32_t place = 0;

    // Fills the texts, the place, the frame "place" + 1..3 (repeating from place 4) and the avatar.
    void Set(const std::string& id, const std::string& name, std::int32_t scoreValue, std::int32_t placeValue,
             const engine::Picture& avatar);
    void SetAvatar(const engine::Picture& avatar);

    // The frame sprite's name for a place: "place1", "place2", "place3", "place1" ...
    static std::string FrameFor(std::int32_t place);
    // Registers both row templates.
    static void RegisterTemplates(engine::TemplateRegistry& templates);
};

// Orders its rows by their place, lowest first.
class PlayerRecordsGrid : public engine::Grid {
  public:
    PlayerRecordsGrid();

  protected:
    void sortCustom(std::vector<engine::GameObject*>& children) override;
};
