#pragma once
// The map's records popup: five tabs (furthest mission, longest chain, highest damage, total kills,
// survival record), each a list of rows with avatar, name and value, highest value first and
// numbered 1, 2, 3 ... in that order (ties by user id). Without friends' data the player alone is
// listed under "player_name" with the stored records. The connect button shows while the player is
// not connected, the invite button once connected. A rebuild (each show, or `initRecordsPopup`
// cleared by a records reply) resets all tabs and builds the mission tab; the others are built on
// their first click after it. Rows whose avatar has not arrived take it when it does.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "core/FbUser.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/texture_widget.hpp"

// A row of the records popup.
class PlayerItem : public engine::Component {
  public:
    std::int32_t place = 0;
    std::int32_t score = 0;
    std::string userId;
    engine::ComponentRef<engine::Label> placeLabel, nameLabel, scoreLabel;
    engine::ComponentRef<engine::TextureWidget> avatarTex;

  protected:
    // The place label follows `place`.
    void update(float dtSeconds) override;
};

// The popup's list grid: highest score first.
class RecordsGrid : public engine::Grid {
  public:
    RecordsGrid();

  protected:
    void sortCustom(std::vector<engine::GameObject*>& children) override;
};

class RecordsPopup : public engine::Component {
  public:
    enum class TabType : std::int32_t { MISSION = 0, CHAIN = 1, DAMAGE = 2, KILLS = 3, SURVIVAL = 4 };
    static constexpr std::size_t kTabCount = 5;

    struct Tab {
        engine::ObjectHandle scrollView;
        engine::ComponentRef<RecordsGrid> grid;
        engine::ComponentRef<engine::Sprite> tab;
        bool built = false;
    };
    std::array<Tab, kTabCount> tabs;
    engine::ObjectHandle fbConnectButton;
    engine::ObjectHandle fbInviteButton;
    static constexpr engine::Color activeColor = engine::Color::fromBytes(208, 116, 0, 255);
    static constexpr engine::Color notactiveColor = engine::Color::fromBytes(1, 110, 201, 255);
    // Content built; false rebuilds it on the next frame.
    bool initRecordsPopup = false;
    // Rows waiting for their user's avatar (a user may wait in several tabs).
    std::multimap<std::string, engine::ComponentRef<PlayerItem>> userTex;

    void show(bool value);
    bool shown() const { return shown_; }
    void OnRecordsPopupOpen() { show(true); }
    void OnButtonCloseClick();
    void OnMissionTabButtonClick() { OnTabButtonClick(TabType::MISSION); }
    void OnChainTabButtonClick() { OnTabButtonClick(TabType::CHAIN); }
    void OnDamageTabButtonClick() { OnTabButtonClick(TabType::DAMAGE); }
    void OnKillsTabButtonClick() { OnTabButtonClick(TabType::KILLS); }
    void OnSurvivalTabButtonClick() { OnTabButtonClick(TabType::SURVIVAL); }
    void OnFbConnectClick();
    void OnInviteClick();

    void GenerateTabContent(TabType type);
    // The value a tab shows for a user, and for the player when no friends' data is known.
    static std::int32_t TabValue(TabType type, const FbUser& user);
    static std::int32_t OwnTabValue(TabType type);

  protected:
    void update(float dtSeconds) override;

  private:
    void OnTabButtonClick(TabType type);
    void SelectTab(TabType type);
    void Rebuild();
    PlayerItem* MakeRow(RecordsGrid& grid, const std::string& name, std::int32_t value);

    bool shown_ = false;
};
