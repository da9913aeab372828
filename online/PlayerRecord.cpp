/*
 * Builds the rows of the friends' rankings, fills them and keeps them in order. The templates add
 * the row's component and store references to its child widgets; Set later writes through those
 * references, skipping a widget that is gone. Set also stores the place, which the grid's sort
 * reads, so rows have to be filled before the grid lays them out.
 */
#include "online/PlayerRecord.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/template_registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace {

engine::GameObject& child(engine::GameObject& parent, const char* name, float x) {
    engine::GameObject& object = parent.world().createObject(name, &parent);
    object.transform().setLocalPosition({x, 0.0f, 0.0f});
    return object;
}

engine::Label& text(engine::GameObject& parent, const char* name, float x, int size) {
    auto& label = child(parent, name, x).addComponent<engine::Label>();
    label.setFontSize(size);
    label.setDepth(2);
    return label;
}

// Positions count from the row's centre: at width 460 half is 230, so the frame sits at -190 and
// the score at 160; at 540 they move to -230 and 200.
void fillRow(engine::GameObject& root, int width) {
    auto& row = root.addComponent<PlayerRecord>();
    const float half = static_cast<float>(width) / 2.0f;
    auto& frame = child(root, "Frame", -half + 40.0f).addComponent<engine::Sprite>();
    frame.setSize(72, 72);
    frame.setDepth(1);
    row.playerFrame = &frame;
    auto& avatar = child(root, "Avatar", -half + 40.0f).addComponent<engine::TextureWidget>();
    avatar.setSize(64, 64);
    avatar.setDepth(2);
    row.playerAvatar = &avatar;
    row.playerPlace = &text(root, "Place", -half + 100.0f, 26);
    row.playerName = &text(root, "Name", -half + 220.0f, 26);
    row.playerScore = &text(root, "Score", half - 70.0f, 26);
    auto& line = child(root, "Separator", 0.0f).addComponent<engine::Sprite>();
    line.setSpriteName("ui_separator");
    line.setSize(width, 2);
    // Replaces the position given by child; y 44 lies just within half the grid's cell height of
    // 90.
    line.transform().setLocalPosition({0.0f, 44.0f, 0.0f});
    row.separator = &line;
}

}  // namespace

std::string PlayerRecord::FrameFor(std::int32_t place) {
    // Places below 1 count as 1. Place 4 gives 1 + 3 % 3 = 1 and place 5 gives 2; unclamped, place
    // 0 would give the name "place0".
    const std::int32_t p = std::max(place, 1);
    return "place" + std::to_string(1 + (p - 1) % 3);
}

void PlayerRecord::Set(const std::string& id, const std::string& name, std::int32_t scoreValue,
                       std::int32_t placeValue, const engine::Picture& avatar) {
    userID = id;
    score = scoreValue;
    place = placeValue;
    if (engine::Label* label = playerName.get())
        label->setText(name);
    if (engine::Label* label = playerScore.get())
        label->setText(std::to_string(scoreValue));
    if (engine::Label* label = playerPlace.get())
        label->setText(std::to_string(placeValue));
    if (engine::Sprite* frame = playerFrame.get())
        frame->setSpriteName(FrameFor(placeValue));
    SetAvatar(avatar);
}

void PlayerRecord::SetAvatar(const engine::Picture& avatar) {
    if (engine::TextureWidget* widget = playerAvatar.get())
        widget->setPicture(avatar);
}

void PlayerRecord::RegisterTemplates(engine::TemplateRegistry& templates) {
    templates.registerTemplate(templatePath, [](engine::GameObject& root) { fillRow(root, 460); });
    templates.registerTemplate(slideTemplatePath, [](engine::GameObject& root) { fillRow(root, 540); });
}

PlayerRecordsGrid::PlayerRecordsGrid() {
    setArrangement(engine::GridArrangement::Vertical);
    setCellSize(540.0f, 90.0f);
    setSorting(engine::GridSorting::Custom);
}

// A child without a PlayerRecord counts as place 0 and goes ahead of the ranked rows. The stable
// sort keeps equal places in their previous order.
void PlayerRecordsGrid::sortCustom(std::vector<engine::GameObject*>& children) {
    auto placeOf = [](engine::GameObject* object) {
        const PlayerRecord* row = object->getComponent<PlayerRecord>();
        return row != nullptr ? row->place : 0;
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](engine::GameObject* a, engine::GameObject* b) { return placeOf(a) < placeOf(b); });
}
