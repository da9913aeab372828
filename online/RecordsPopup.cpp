/*
 * Builds and shows the popup's ranked lists. show() opens it and clears initRecordsPopup; the next
 * update() that finds LevelManager loaded calls Rebuild(), which drops the old rows and fills the
 * mission tab. GenerateTabContent() ranks LevelManager's fbUsersData, makes a row per user through
 * MakeRow() and notes rows without a picture in userTex, which update() works off as pictures
 * arrive. A tab click switches the visible list and fills it at most once per rebuild.
 */
#include "online/RecordsPopup.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "online/SocialHandler.hpp"

namespace {

engine::Label& rowLabel(engine::GameObject& row, const char* name, float x) {
    engine::GameObject& object = row.world().createObject(name, &row);
    object.transform().setLocalPosition({x, 0.0f, 0.0f});
    auto& label = object.addComponent<engine::Label>();
    label.setFontSize(26);
    label.setDepth(2);
    return label;
}

// Adds in 64 bits so that the sum cannot overflow on the way, then limits it to the 32-bit range:
// 2,000,000,000 + 200,000,000 gives 2,147,483,647 and not a negative number.
std::int32_t clampedSum(std::initializer_list<std::int32_t> values) {
    std::int64_t sum = 0;
    for (std::int32_t v : values) sum += v;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void PlayerItem::update(float) {
    if (engine::Label* label = placeLabel.get()) {
        const std::string text = std::to_string(place);
        // Comparing first means that an unchanged place does not set the label's text again on
        // every frame.
        if (label->text() != text)
            label->setText(text);
    }
}

RecordsGrid::RecordsGrid() {
    setArrangement(engine::GridArrangement::Vertical);
    setCellSize(520.0f, 80.0f);
    setSorting(engine::GridSorting::Custom);
}

// The sort is stable, so rows with equal scores keep the order they come in. GenerateTabContent()
// creates rows by place, and an unstable sort could show tied rows as 1, 3, 2. A child without a
// PlayerItem counts as 0.
void RecordsGrid::sortCustom(std::vector<engine::GameObject*>& children) {
    auto scoreOf = [](engine::GameObject* object) {
        const PlayerItem* row = object->getComponent<PlayerItem>();
        return row != nullptr ? row->score : 0;
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](engine::GameObject* a, engine::GameObject* b) { return scoreOf(a) > scoreOf(b); });
}

std::int32_t RecordsPopup::TabValue(TabType type, const FbUser& user) {
    switch (type) {
        case TabType::MISSION:
            return user.lastLevelPointer;
        case TabType::CHAIN:
            return user.recordBlocksNumber;
        case TabType::DAMAGE:
            return user.recordDamageNumber;
        case TabType::KILLS:
            return user.totalKills;
        case TabType::SURVIVAL:
            return user.recordSurvivalMonsters;
    }
    return 0;
}

// The counterpart of TabValue() for stored records: a new tab needs a case in both switches. With
// nothing stored the mission tab gives 1 and the others 0.
std::int32_t RecordsPopup::OwnTabValue(TabType type) {
    switch (type) {
        case TabType::MISSION:
            return EncryptedPlayerPrefs::GetInt("lastLevelPointer", 1);
        case TabType::CHAIN:
            return EncryptedPlayerPrefs::GetInt("recordBlocksNumber", 0);
        case TabType::DAMAGE:
            return EncryptedPlayerPrefs::GetInt("recordDamageNumber", 0);
        case TabType::KILLS:
            return clampedSum({EncryptedPlayerPrefs::GetInt("bob_kills", 0),
                               EncryptedPlayerPrefs::GetInt("hunter_kills", 0),
                               EncryptedPlayerPrefs::GetInt("crashgirl_kills", 0)});
        case TabType::SURVIVAL:
            return EncryptedPlayerPrefs::GetInt("recordSurvivalMonsters", 0);
    }
    return 0;
}

void RecordsPopup::show(bool value) {
    shown_ = value;
    if (value) {
        // The rows are not built here, because LevelManager may not be loaded yet; update() waits
        // for that. SelectTab() only switches views and colours, so it can run before there are
        // rows.
        initRecordsPopup = false;
        SelectTab(TabType::MISSION);
        PopupsContainer::OpenPopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::RECORDS_POPUP);
    } else {
        PopupsContainer::ClosePopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::NONE);
    }
}

void RecordsPopup::OnButtonCloseClick() {
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::POPUP_CLOSE);
    show(false);
}

void RecordsPopup::SelectTab(TabType type) {
    for (std::size_t i = 0; i < kTabCount; ++i) {
        const bool active = i == static_cast<std::size_t>(type);
        if (engine::GameObject* view = tabs[i].scrollView.get())
            view->setActive(active);
        if (engine::Sprite* sprite = tabs[i].tab.get())
            sprite->setColor(active ? activeColor : notactiveColor);
    }
}

void RecordsPopup::OnTabButtonClick(TabType type) {
    PopupsContainer::PlayMapButtonClick();
    SelectTab(type);
    // Returns at once if the tab was built since the last rebuild, so going back and forth between
    // tabs does not add its rows twice.
    GenerateTabContent(type);
}

void RecordsPopup::OnFbConnectClick() {
    if (FacebookHandler* handler = engine::findComponent<FacebookHandler>(world()))
        handler->FBLogin();
}

void RecordsPopup::OnInviteClick() {
    if (FacebookHandler* handler = engine::findComponent<FacebookHandler>(world()))
        handler->InviteFriends();
}

void RecordsPopup::update(float) {
    if (shown_ && !initRecordsPopup && LevelManager::Instance().LMLoaded)
        Rebuild();
    // Late avatars: each waiting row whose user's picture has arrived takes it.
    if (userTex.empty())
        return;
    const auto& users = LevelManager::Instance().fbUsersData;
    // The iterator advances only in the last branch, since erase() already returns the next entry.
    // A row whose user is not in the table, or has no picture yet, stays for a later frame.
    for (auto it = userTex.begin(); it != userTex.end();) {
        PlayerItem* row = it->second.get();
        auto user = users.find(it->first);
        if (row == nullptr) {
            it = userTex.erase(it);  // destroyed by a rebuild: never touched again
        } else if (user != users.end() && user->second.fbTexture) {
            if (engine::TextureWidget* avatar = row->avatarTex.get())
                avatar->setPicture(user->second.fbTexture);
            it = userTex.erase(it);
        } else {
            ++it;
        }
    }
}

void RecordsPopup::Rebuild() {
    for (Tab& tab : tabs) {
        if (RecordsGrid* grid = tab.grid.get()) {
            // The old rows must be gone before GenerateTabContent() adds new ones to the same
            // grid, or both sets would be listed together.
            for (engine::GameObject* row : grid->gameObject().children()) world().destroyNow(*row);
        }
        tab.built = false;
    }
    // The entries refer to the rows just destroyed. This has to come before GenerateTabContent(),
    // which adds the new waiting rows.
    userTex.clear();
    const bool connected = EncryptedPlayerPrefs::GetInt("connect_facebook", 0) == 1;
    if (engine::GameObject* button = fbConnectButton.get())
        button->setActive(!connected);
    if (engine::GameObject* button = fbInviteButton.get())
        button->setActive(connected);
    GenerateTabContent(TabType::MISSION);
    // Without this update() would rebuild the popup on every frame while it is shown.
    initRecordsPopup = true;
}

// Avatar and labels are children of the row, placed relative to it along x: -210, -150, 0 and 200.
// The caller sets `place` and `userId`; the place label gets its text later, from
// PlayerItem::update(). The row lives until Rebuild() destroys it, so code that keeps it should
// hold a ComponentRef, as userTex does.
PlayerItem* RecordsPopup::MakeRow(RecordsGrid& grid, const std::string& name, std::int32_t value) {
    engine::GameObject& object = world().createObject("PlayerItem", &grid.gameObject());
    auto& row = object.addComponent<PlayerItem>();
    engine::GameObject& avatar = world().createObject("Avatar", &object);
    avatar.transform().setLocalPosition({-210.0f, 0.0f, 0.0f});
    auto& picture = avatar.addComponent<engine::TextureWidget>();
    picture.setSize(64, 64);
    picture.setDepth(2);
    row.avatarTex = &picture;
    row.placeLabel = &rowLabel(object, "Place", -150.0f);
    row.nameLabel = &rowLabel(object, "Name", 0.0f);
    row.scoreLabel = &rowLabel(object, "Score", 200.0f);
    row.score = value;
    row.nameLabel->setText(name);
    row.scoreLabel->setText(std::to_string(value));
    return &row;
}

void RecordsPopup::GenerateTabContent(TabType type) {
    Tab& tab = tabs[static_cast<std::size_t>(type)];
    RecordsGrid* grid = tab.grid.get();
    if (tab.built || grid == nullptr)
        return;
    tab.built = true;
    const auto& users = LevelManager::Instance().fbUsersData;
    if (users.empty()) {
        PlayerItem* row =
            MakeRow(*grid, PopupsContainer::LocalizedText(engine(), "player_name"), OwnTabValue(type));
        row->place = 1;
    } else {
        std::vector<const FbUser*> ranked;
        // The pointers stay valid because a map's nodes do not move and the table is not changed
        // while the list is in use. Users are visited by id, so with a = 50, b = 80 and c = 50 the
        // order is b, a, c and the places are 1, 2, 3.
        for (const auto& [id, user] : users) ranked.push_back(&user);
        std::stable_sort(ranked.begin(), ranked.end(), [type](const FbUser* a, const FbUser* b) {
            return TabValue(type, *a) > TabValue(type, *b);  // the map's order: equal values by id
        });
        std::int32_t place = 1;
        for (const FbUser* user : ranked) {
            PlayerItem* row = MakeRow(*grid, user->fbName, TabValue(type, *user));
            row->place = place++;
            row->userId = user->fbId;
            if (user->fbTexture) {
                row->avatarTex->setPicture(user->fbTexture);
            } else {
                userTex.emplace(user->fbId, row);
            }
        }
    }
    // Called once after the last row, so the whole list is laid out in one go.
    grid->reposition();
}
