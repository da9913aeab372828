#pragma once
// The shared message box: a title, a message, and for unlock announcements a picture that doubles
// as an action button leading to the matching upgrade page or to the survival mode on the map.
// Callers fill the fields, then set show(true). It never records itself in `current`. What the
// action button does for each type is registered by the page or map part it leads to.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/HeroEnums.hpp"
#include "engine/components/owned_callback.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

class LevelManager;

namespace engine {
class World;
}

class MessagePopup : public engine::Component {
  public:
    // The action of the picture button.
    enum class MessageType : std::int32_t {
        NONE = 0,           // no action (shortfall messages and plain notes)
        BUS_NEW = 3,        // a power strike opened: the bus page
        WALL_NEW = 4,       // a wall rank opened: the wall page
        WEAPON_NEW = 5,     // a weapon opened: the hero page with that weapon in view
        SURVIVAL_OPEN = 6,  // survival opened: its button on the map
    };

    // The run-wide manager, taken when the box is first enabled.
    engine::ComponentRef<LevelManager> LM;
    engine::ComponentRef<engine::Label> title;
    engine::ComponentRef<engine::Label> message;
    // The picture; its sprite name is set by the caller before opening. It is also the action button.
    engine::ComponentRef<engine::Sprite> sprite;
    // The action button's caption.
    engine::ComponentRef<engine::Label> spriteLabel;
    MessageType messageType = MessageType::NONE;
    // The wall rank that WALL_NEW centres the wall page on.
    std::int32_t wallRank = 0;
    // The hero and weapon whose page WEAPON_NEW opens.
    HeroName hero = HeroName::BOB;
    std::string heroWeapon;
    // The colour of the action caption's outline.
    engine::Color black = engine::Color::fromBytes(50, 50, 50, 255);

    // true opens the box with the contents set (again, when it is already open); false clears the
    // contents and the type and closes it.
    void show(bool value);
    // The same as show(true).
    void OnMessagePopupOpen();
    // The close button: plays the close clip and closes.
    void OnButtonCloseClick();
    // The action button: plays the map's button click, closes, then acts by the type. None of the
    // actions waits for the map to be idle.
    void OnMessageButtonClick();

    // What the box showed, handed to the action after the box has closed.
    struct Announcement {
        std::int32_t wallRank = 0;
        HeroName hero = HeroName::BOB;
        std::string heroWeapon;
    };
    using Action = std::function<void(const Announcement&)>;
    // The action of the button for `type`, owned by `owner` (it does nothing once the owner is
    // gone). The first live registration of a type is kept.
    void RegisterAction(MessageType type, const engine::Component& owner, Action action);
    // Registers with the message box of the world's PopupsContainer; nothing when there is none.
    static void RegisterSceneAction(engine::World& world, MessageType type, const engine::Component& owner,
                                    Action action);

    // Whether the type carries an action button.
    static bool HasAction(MessageType type);
    // The caption's place while it shows the action text.
    static constexpr engine::Vec3 kActionCaptionPosition{0.0f, -80.0f, 0.0f};

  protected:
    void onEnable() override;

  private:
    void open();
    void close();

    std::map<MessageType, engine::OwnedCallback<const Announcement&>> actions_;
};
