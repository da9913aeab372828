/*
 * Builds the popups of the map and battle scenes in code: objects, sprites, labels and click
 * handlers, with each finished popup stored in PopupsContainer for other code to open.
 * buildSharedPopups comes first, as it makes the container that the other builders take; the map's
 * or the battle's own popups are then added to it. Click handlers hold a ComponentRef and check
 * it, so a click on a popup that is gone does nothing. Draw order comes from panels: the
 * container's layer at 5000, messages at 5100, loading at 5200. On the map, finishMapPopups closes
 * the work by adding touch blockers to the popups built so far.
 */
#include "app/ScenePopups.hpp"

#include "app/LayoutHelpers.hpp"
#include "app/MapPopups.hpp"
#include "app/MapScene.hpp"
#include "app/UpgradePages.hpp"

#include <string>

#include "achievements/Achievement.hpp"
#include "achievements/AchievementsPopup.hpp"
#include "achievements/GPGSAuthenticate.hpp"
#include "achievements/GPGSIds.hpp"
#include "battle/GameEndPopup.hpp"
#include "battle/HeroItem.hpp"
#include "battle/PausePopup.hpp"
#include "battle/ReviveButton.hpp"
#include "core/ConfirmPopup.hpp"
#include "core/InternetChecker.hpp"
#include "core/LoadingPopup.hpp"
#include "core/MessagePopup.hpp"
#include "core/NumberLabel.hpp"
#include "core/PopupsContainer.hpp"
#include "core/SliderButton.hpp"
#include "core/TutorialPopup.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/texture_widget.hpp"
#include "engine/video/canvas.hpp"
#include "map/DialogPopup.hpp"
#include "online/BanerPopup.hpp"
#include "online/FacebookConnectPopup.hpp"

namespace app {
namespace {

// Distance between tutorial pages, centre to centre; with pictures 600 wide, 120 stays free
// between two of them.
constexpr float kPageSpacing = 720.0f;
// Render-order bands of the shared boxes, over the map's pages (5000).
constexpr int kMessageRenderOrder = 5100;
// Above the message box too, so the loading popup covers a message that is open at the same time.
constexpr int kLoadingRenderOrder = 5200;

// A fixed caption of a popup. The language is chosen only once the run-wide manager starts, after
// the scene is built, so the text is looked up each time the caption shows.
class LocalizedCaption : public engine::Component {
  public:
    // Read at each enable, so a key changed while the caption is showing takes effect the next
    // time it is enabled.
    std::string key;

  protected:
    void onEnable() override {
        // The component must share its object with the label; without one there it does nothing.
        if (engine::Label* label = gameObject().getComponent<engine::Label>()) {
            label->setText(PopupsContainer::LocalizedText(engine(), key));
        }
    }
};

// For captions whose wording never changes. A label that other code writes to should not get this,
// because the next enable would overwrite its text.
void localize(engine::Label& label, std::string key) {
    label.gameObject().addComponent<LocalizedCaption>().key = std::move(key);
}

// The popup component is added first and the object switched off after it, so everything the
// caller adds later is built under an inactive root. The caller still has to store the popup in
// the container.
template <class T>
T& hiddenPopup(engine::World& world, PopupsContainer& popups, const char* name) {
    engine::GameObject& object = world.createObject(name, &popups.gameObject());
    T& popup = object.addComponent<T>();
    object.setActive(false);
    return popup;
}

// The wrap width of 560 suits boxes 600 wide, leaving 20 on each side; narrower places set their
// own width on the returned label.
engine::Label& childLabel(engine::World& world, engine::GameObject& parent, const char* name,
                          float y = 0.0f) {
    engine::GameObject& object = world.createObject(name, &parent);
    object.transform().setLocalPosition({0.0f, y, 0.0f});
    auto& label = object.addComponent<engine::Label>();
    label.setWrapWidth(560);
    return label;
}

// A sprite button of a popup whose click calls `handler` on the popup while it still exists.
template <class T, class Handler>
engine::GameObject& popupButton(engine::World& world, engine::GameObject& parent, const char* name,
                                const char* spriteName, engine::Vec3 position, T& popup, Handler handler) {
    engine::GameObject& object = world.createObject(name, &parent);
    object.transform().setLocalPosition(position);
    // No size is set here; a caller that wants a particular one sets it on the returned object, as
    // the achievements' service button does.
    object.addComponent<engine::Sprite>().setSpriteName(spriteName);
    object.addComponent<engine::Button>().addClickHandler(
        [ref = engine::ComponentRef<T>(&popup), handler](engine::Button&) {
            if (T* live = ref.get()) {
                (live->*handler)();
            }
        });
    return object;
}

// The close button in the top right corner of a popup.
template <class T>
void closeButton(engine::World& world, T& popup, void (T::*handler)()) {
    // The place fits a box of 600 by 500, 40 in from the right and top edges. A popup of another
    // size has to move the button, which it can find by its name.
    popupButton(world, popup.gameObject(), "CloseButton", "ui_button_close", {260.0f, 210.0f, 0.0f}, popup,
                handler);
}

engine::Sprite& backdrop(engine::World& world, engine::GameObject& parent, int width, int height) {
    auto& panel = world.createObject("Background", &parent).addComponent<engine::Sprite>();
    panel.setSpriteName("ui_panel");
    panel.setSize(width, height);
    // Behind the popup's texts and buttons, which use depth 0 or higher.
    panel.setDepth(-1);
    return panel;
}

// Written out without hiddenPopup: the box stays active while it is built and is hidden by the
// last step.
void buildMessagePopup(engine::World& world, PopupsContainer& popups) {
    engine::GameObject& box = world.createObject("MessagePopup", &popups.gameObject());
    auto& message = box.addComponent<MessagePopup>();
    backdrop(world, box, 600, 500);
    message.title = &childLabel(world, box, "Title", 180.0f);
    message.message = &childLabel(world, box, "Message", 60.0f);
    engine::GameObject& picture = world.createObject("Picture", &box);
    picture.transform().setLocalPosition({0.0f, -80.0f, 0.0f});
    message.sprite = &picture.addComponent<engine::Sprite>();
    // The picture has a click of its own, apart from the close button, so a message can offer an
    // action.
    picture.addComponent<engine::Button>().addClickHandler(
        [ref = engine::ComponentRef<MessagePopup>(&message)](engine::Button&) {
            if (MessagePopup* popup = ref.get()) {
                popup->OnMessageButtonClick();
            }
        });
    // The caption lies over the picture at the same height but is a child of the box, so hiding
    // the picture's object does not hide it.
    message.spriteLabel = &childLabel(world, box, "PictureCaption", -80.0f);
    engine::GameObject& close = world.createObject("CloseButton", &box);
    close.transform().setLocalPosition({260.0f, 210.0f, 0.0f});
    close.addComponent<engine::Sprite>().setSpriteName("ui_button_close");
    close.addComponent<engine::Button>().addClickHandler(
        [ref = engine::ComponentRef<MessagePopup>(&message)](engine::Button&) {
            if (MessagePopup* popup = ref.get()) {
                popup->OnButtonCloseClick();
            }
        });
    popups.messagePopup = &message;
    // Over the map's pages: a shortfall or an announcement shows on top of the page that caused it.
    box.addComponent<engine::Panel>().setRenderOrder(kMessageRenderOrder);
    box.setActive(false);
}

// No button is added here, so the player has no way to dismiss this popup; the code that shows it
// must also hide it.
void buildLoadingPopup(engine::World& world, PopupsContainer& popups) {
    auto& loading = hiddenPopup<LoadingPopup>(world, popups, "LoadingPopup");
    loading.loader = &world.createObject("Loader", &loading.gameObject()).addComponent<engine::Sprite>();
    loading.loader->setSpriteName("loader");
    loading.infoLabel = &childLabel(world, loading.gameObject(), "Info", -120.0f);
    loading.gameObject().addComponent<engine::Panel>().setRenderOrder(kLoadingRenderOrder);
    popups.loadingPopup = &loading;
}

void buildConfirmPopup(engine::World& world, PopupsContainer& popups) {
    auto& confirm = hiddenPopup<ConfirmPopup>(world, popups, "ConfirmPopup");
    backdrop(world, confirm.gameObject(), 600, 360);
    confirm.messageLabel = &childLabel(world, confirm.gameObject(), "Question", 40.0f);
    // Without its two answers the box could never be left.
    struct Answer {
        const char* name;
        const char* textKey;
        float x;
        void (ConfirmPopup::*handler)();
    };
    // The two answers differ only in name, text, side and method. They stand at 140 left and right
    // of the centre, below the question.
    for (const Answer& answer : {Answer{"YesButton", "yes", -140.0f, &ConfirmPopup::OnButtonYesClick},
                                 Answer{"NoButton", "no", 140.0f, &ConfirmPopup::OnButtonNoClick}}) {
        engine::GameObject& button = popupButton(world, confirm.gameObject(), answer.name, "ui_button",
                                                 {answer.x, -110.0f, 0.0f}, confirm, answer.handler);
        localize(childLabel(world, button, "Caption"), answer.textKey);
    }
    popups.confirmPopup = &confirm;
}

// Makes one arrow of the tutorial. Its caption is handed to the SliderButton and gets no fixed
// text here.
SliderButton& arrow(engine::World& world, engine::GameObject& parent, const char* name,
                    SliderButton::Direction direction, float x) {
    engine::GameObject& object = world.createObject(name, &parent);
    object.transform().setLocalPosition({x, -500.0f, 0.0f});
    object.addComponent<engine::Sprite>().setSpriteName("ui_arrow");
    auto& button = object.addComponent<SliderButton>();
    button.direction = direction;
    button.label = &childLabel(world, object, "Caption");
    // Left without a handler: the caller adds one to both arrows, since only it knows the popup.
    object.addComponent<engine::Button>();
    return button;
}

void buildTutorialPopup(engine::World& world, PopupsContainer& popups) {
    auto& tutorial = hiddenPopup<TutorialPopup>(world, popups, "TutorialPopup");
    engine::GameObject& root = tutorial.gameObject();
    engine::GameObject& view = world.createObject("ScrollView", &root);
    tutorial.scrollView = &view.addComponent<engine::ScrollView>();
    // Names and sprites count from 1 and positions from 0: page 3 shows tutorial_page3 at 720 * 2
    // = 1440. The pages enter tuts from left to right.
    for (int page = 1; page <= TutorialPopup::kPageCount; ++page) {
        engine::GameObject& object = world.createObject("Page" + std::to_string(page), &view);
        object.transform().setLocalPosition({kPageSpacing * static_cast<float>(page - 1), 0.0f, 0.0f});
        auto& picture = object.addComponent<engine::Sprite>();
        picture.setSpriteName("tutorial_page" + std::to_string(page));
        picture.setSize(600, 900);
        tutorial.tuts.push_back(&object.addComponent<TutorialPage>());
    }
    tutorial.nextButton = &arrow(world, root, "NextArrow", SliderButton::Direction::NEXT, 250.0f);
    tutorial.prevButton = &arrow(world, root, "PrevArrow", SliderButton::Direction::PREV, -250.0f);
    // Both arrows call the same method, which takes no argument, so the click itself does not tell
    // the direction. The two references must be set before this loop, as it dereferences them.
    for (SliderButton* button : {tutorial.nextButton.get(), tutorial.prevButton.get()}) {
        button->gameObject().getComponent<engine::Button>()->addClickHandler(
            [ref = engine::ComponentRef<TutorialPopup>(&tutorial)](engine::Button&) {
                if (TutorialPopup* popup = ref.get()) {
                    popup->OnSliderButtonClick();
                }
            });
    }
    engine::GameObject& close = world.createObject("CloseButton", &root);
    // Higher and further right than closeButton() would put it, as the pages are 900 tall. The
    // popup keeps the handle, so it can show or hide the button.
    close.transform().setLocalPosition({280.0f, 560.0f, 0.0f});
    close.addComponent<engine::Sprite>().setSpriteName("ui_button_close");
    close.addComponent<engine::Button>().addClickHandler(
        [ref = engine::ComponentRef<TutorialPopup>(&tutorial)](engine::Button&) {
            if (TutorialPopup* popup = ref.get()) {
                popup->OnButtonCloseClick();
            }
        });
    tutorial.closeButton = close.handle();
    popups.tutorialPopup = &tutorial;
}

// A counting label of the end popup.
engine::ComponentRef<NumberLabel> resultCounter(engine::World& world, engine::GameObject& parent,
                                                const char* name, float x, float y) {
    // The Label goes on first and the NumberLabel joins it on the same object. The counter reads
    // "0" until a result is set.
    engine::GameObject& object = world.createObject(name, &parent);
    object.transform().setLocalPosition({x, y, 0.0f});
    auto& text = object.addComponent<engine::Label>();
    text.setText("0");
    text.setFontSize(28);
    text.setEffect(engine::LabelEffect::Outline);
    return &object.addComponent<NumberLabel>();
}

// A button of the end popup with its caption.
template <class Handler>
engine::Label& endPopupButton(engine::World& world, GameEndPopup& popup, engine::GameObject& parent,
                              const char* name, engine::Vec3 position, Handler handler) {
    // Returns the caption and not the button; callers that need the button itself take the
    // caption's parent.
    engine::GameObject& button = popupButton(world, parent, name, "ui_button", position, popup, handler);
    return childLabel(world, button, "Caption");
}

// Makes a row for each of the three heroes, all hidden and all at the grid's origin; showing them
// and spreading them out is left to later code. The order of the list is the order in heroesItems.
void buildHeroRows(engine::World& world, GameEndPopup& popup) {
    engine::GameObject& rows = world.createObject("HeroesGrid", &popup.gameObject());
    rows.transform().setLocalPosition({0.0f, 240.0f, 0.0f});
    for (HeroName name : {HeroName::BOB, HeroName::HUNTER, HeroName::CRASHGIRL}) {
        // The same string names the row and completes the avatar's sprite name, so a hero added to
        // the list needs a sprite called "avatar_" plus this name.
        const std::string heroName = EnumLowerName(name);
        engine::GameObject& row = world.createObject("HeroItem_" + heroName, &rows);
        auto& item = row.addComponent<HeroItem>();
        item.heroName = name;
        // The link back to the popup lets a row reach it without a search.
        item.gameEndPopup = &popup;
        // Captures the current row by reference, so it may only be used within this pass of the
        // loop. It adds a child sprite to the row and returns the reference that the item stores.
        const auto picture = [&](const char* child, std::string spriteName, float x) {
            engine::GameObject& object = world.createObject(child, &row);
            object.transform().setLocalPosition({x, 0.0f, 0.0f});
            auto& sprite = object.addComponent<engine::Sprite>();
            sprite.setSpriteName(std::move(spriteName));
            return engine::ComponentRef<engine::Sprite>(&sprite);
        };
        item.plankSprite = picture("Plank", "ui_panel", 0.0f);
        item.ringSprite = picture("Ring", "wave_back", -200.0f);
        item.avatarSprite = picture("Avatar", "avatar_" + heroName, -200.0f);
        item.crossSprite = picture("Cross", "wave_cross", -200.0f);
        item.rankBar = picture("RankBar", "exp_bar", 0.0f);
        item.hpBar = picture("HpBar", "hp_bar", 0.0f);
        item.nameLabel = &childLabel(world, row, "Name", 40.0f);
        item.nameLabel->setText(std::string(EnumName(name)));
        item.rankLabel = &childLabel(world, row, "Rank", 0.0f);
        item.hpLabel = &childLabel(world, row, "Hp", -40.0f);
        item.expLabel = resultCounter(world, row, "Exp", 180.0f, 0.0f);
        // Kept as an object of its own, so the mark can be shown or hidden without touching the
        // row.
        engine::GameObject& levelUp = world.createObject("LevelUp", &row);
        levelUp.addComponent<engine::Sprite>().setSpriteName("level_up");
        levelUp.setActive(false);
        item.levelUpGo = levelUp.handle();
        row.setActive(false);
        popup.heroesItems.emplace_back(&item);
    }
}

// Fills the end popup from top to bottom: title, hero rows, counters, connect notice, then the
// buttons. Buttons that are offered together share a parent object, so one handle switches the
// group.
void buildGameEndPopup(engine::World& world, PopupsContainer& popups) {
    auto& popup = hiddenPopup<GameEndPopup>(world, popups, "GameEndPopup");
    engine::GameObject& root = popup.gameObject();
    popup.gameBg = &backdrop(world, root, 640, 1000);
    popup.popupTitleLabel = &childLabel(world, root, "Title", 440.0f);
    // The label sits in a parent object of its own, which can be switched off without losing the
    // label's text.
    engine::GameObject& subtitle = world.createObject("Subtitle", &root);
    popup.popupSubtitleLabel = &childLabel(world, subtitle, "SubtitleLabel", 380.0f);
    buildHeroRows(world, popup);

    // The six counters form a column at x = 120, 40 apart, from 120 down to -80.
    popup.resultKillsLabel = resultCounter(world, root, "ResultKills", 120.0f, 120.0f);
    // A child of the counter, so it moves and hides with it; -60 here is x = 60 in the popup.
    engine::GameObject& kills = world.createObject("KillsCurrency", &popup.resultKillsLabel->gameObject());
    kills.transform().setLocalPosition({-60.0f, 0.0f, 0.0f});
    popup.killsCurrencyIcon = &kills.addComponent<engine::Sprite>();
    popup.resultNonTouched = resultCounter(world, root, "ResultNonTouched", 120.0f, 80.0f);
    popup.resultLevelUp = resultCounter(world, root, "ResultLevelUp", 120.0f, 40.0f);
    popup.resultTotalGold = resultCounter(world, root, "ResultTotalGold", 120.0f, 0.0f);
    popup.resultTotalCash = resultCounter(world, root, "ResultTotalCash", 120.0f, -40.0f);
    popup.resultTotalScore = resultCounter(world, root, "ResultTotalScore", 120.0f, -80.0f);

    engine::GameObject& social = world.createObject("Social", &root);
    engine::GameObject& notice = world.createObject("NotFBConnected", &social);
    localize(childLabel(world, notice, "Notice", -160.0f), "end_connect_hint");
    // buildEndPopupFriends hangs its connect button on this object, so the handle must be set
    // before that runs.
    popup.notFBConnected = notice.handle();

    popup.exitLabel = &endPopupButton(world, popup, root, "EndPopupExit", {200.0f, -440.0f, 0.0f},
                                      &GameEndPopup::OnExitButtonClick);
    // Holds the video button and the three revive offers, so switching this one object off removes
    // all of them.
    engine::GameObject& cash = world.createObject("ButtonCashGo", &root);
    popup.buttonCashGo = cash.handle();
    engine::Label& video = endPopupButton(world, popup, cash, "EndPopupVideo", {-200.0f, -440.0f, 0.0f},
                                          &GameEndPopup::OnVideoButtonClick);
    popup.videoLabel = &video;
    // The variable video is the caption, so its parent is the button: this puts the second text 30
    // below the first, on the same button. The root only stands in if there were no parent.
    popup.continueLabel =
        &childLabel(world, video.gameObject().parent() != nullptr ? *video.gameObject().parent() : root,
                    "Continue", -30.0f);
    engine::GameObject& offers = world.createObject("ReviveOffers", &cash);
    // Lets the loop fill three separate members; their order must follow the offer numbers.
    engine::ComponentRef<engine::Label>* reviveLabels[] = {
        &popup.revive1ButtonLabel, &popup.revive2ButtonLabel, &popup.revive3ButtonLabel};
    for (int offer = 1; offer <= 3; ++offer) {
        const std::string name = "ReviveButton" + std::to_string(offer);
        engine::GameObject& button = world.createObject(name, &offers);
        // Offers 1, 2 and 3 stand at -200, 0 and 200; for offer 2 that is -200 + 200 * 1 = 0.
        button.transform().setLocalPosition(
            {-200.0f + 200.0f * static_cast<float>(offer - 1), -320.0f, 0.0f});
        button.addComponent<engine::Sprite>().setSpriteName("ui_button");
        auto& revive = button.addComponent<ReviveButton>();
        // The offer number counts from 1, while the label array above is indexed from 0, hence
        // offer - 1 below.
        revive.revive = offer;
        // The click passes on the button that was hit, as the three offers share one method and
        // are told apart by their revive number. Both references have to be alive.
        button.addComponent<engine::Button>().addClickHandler(
            [ref = engine::ComponentRef<GameEndPopup>(&popup),
             reviveRef = engine::ComponentRef<ReviveButton>(&revive)](engine::Button&) {
                GameEndPopup* live = ref.get();
                ReviveButton* which = reviveRef.get();
                if (live != nullptr && which != nullptr) {
                    live->OnContinueButtonClick(*which);
                }
            });
        *reviveLabels[offer - 1] = &childLabel(world, button, "Caption");
    }
    engine::Label& wall = endPopupButton(world, popup, root, "EndPopupBuyWall", {0.0f, -200.0f, 0.0f},
                                         &GameEndPopup::OnBuyWallButtonClick);
    popup.buyWallButtonLabel = &wall;
    // Price and icon hang on the button, reached through the caption's parent, so they move and
    // hide with it.
    popup.buyWallPriceLabel = &childLabel(world, *wall.gameObject().parent(), "Price", -30.0f);
    // Written once, when the popup is built; a price that changed during play would not show.
    popup.buyWallPriceLabel->setText(std::to_string(GameEndPopup::kWallPrice));
    engine::GameObject& priceIcon = world.createObject("PriceIcon", wall.gameObject().parent());
    priceIcon.transform().setLocalPosition({-40.0f, -30.0f, 0.0f});
    popup.buyWallPriceSprite = &priceIcon.addComponent<engine::Sprite>();
    popup.buyWallPriceSprite->setSpriteName("cash");
    popups.gameEndPopup = &popup;
}

void buildPausePopup(engine::World& world, PopupsContainer& popups) {
    auto& pause = hiddenPopup<PausePopup>(world, popups, "PausePopup");
    engine::GameObject& root = pause.gameObject();
    backdrop(world, root, 600, 500);
    localize(childLabel(world, root, "Title", 180.0f), "pause");
    // Builds one volume bar. The handler receives the slider that changed, so it reads the new
    // value from there, and the returned reference lets the popup reach the bar.
    const auto slider = [&](const char* name, float y, void (PausePopup::*handler)(engine::Slider&)) {
        engine::GameObject& object = world.createObject(name, &root);
        object.transform().setLocalPosition({0.0f, y, 0.0f});
        object.addComponent<engine::Sprite>().setSpriteName("hp_bar_back");
        auto& bar = object.addComponent<engine::Slider>();
        bar.addChangeHandler(
            [ref = engine::ComponentRef<PausePopup>(&pause), handler](engine::Slider& changed) {
                if (PausePopup* live = ref.get()) {
                    (live->*handler)(changed);
                }
            });
        return engine::ComponentRef<engine::Slider>(&bar);
    };
    // The popup's own references must be stored, since the change handlers only hold the popup and
    // not the bars.
    pause.musicSlider = slider("MusicSlider", 60.0f, &PausePopup::OnMusicValueChange);
    pause.sfxSlider = slider("SfxSlider", -20.0f, &PausePopup::OnSfxValueChange);
    closeButton(world, pause, &PausePopup::OnButtonCloseClick);
    engine::GameObject& exit = popupButton(world, root, "PauseExit", "ui_button", {0.0f, -150.0f, 0.0f},
                                           pause, &PausePopup::OnExitButtonClick);
    localize(childLabel(world, exit, "Caption"), "exit");
    popups.pausePopup = &pause;
}

// The cross-promotion banner: the downloaded picture opens the store page on a tap.
void buildBanerPopup(engine::World& world, PopupsContainer& popups) {
    auto& banner = hiddenPopup<BanerPopup>(world, popups, "BanerPopup");
    engine::GameObject& picture = world.createObject("Baner", &banner.gameObject());
    auto& widget = picture.addComponent<engine::TextureWidget>();
    // The size is set here, before any picture has been loaded, so the tap area does not depend on
    // the download.
    widget.setSize(480, 360);
    banner.baner = &widget;
    picture.addComponent<engine::Button>().addClickHandler(
        [ref = engine::ComponentRef<BanerPopup>(&banner)](engine::Button&) {
            if (BanerPopup* live = ref.get())
                live->onBanerClick();
        });
    // The picture is 480 wide and ends at x = 240, so the close button at 260 reaches beyond its
    // edge.
    closeButton(world, banner, &BanerPopup::OnButtonCloseClick);
    popups.banerPopup = &banner;
}

// The story dialog's two portrait places, left and right above the line's text.
void mapDialogPortraits(engine::World& world, DialogPopup& dialog) {
    // Pairs each side's name and offset with the member it fills, so both portraits are built by
    // the same loop.
    const struct {
        const char* name;
        float x;
        engine::ComponentRef<engine::TextureWidget> DialogPopup::*place;
    } sides[] = {{"ActorLeft", -180.0f, &DialogPopup::actorLeftSprite},
                 {"ActorRight", 180.0f, &DialogPopup::actorRightSprite}};
    for (const auto& side : sides) {
        engine::GameObject& object = world.createObject(side.name, &dialog.gameObject());
        // At 300 wide and 180 from the middle, the two portraits leave a gap of 60 between them.
        object.transform().setLocalPosition({side.x, -120.0f, 0.0f});
        auto& portrait = object.addComponent<engine::TextureWidget>();
        portrait.setSize(300, 360);
        dialog.*(side.place) = &portrait;
        // Both places start hidden, so a line with one speaker need not show an empty second one.
        object.setActive(false);
    }
}

// On the map the popups draw over the map and its fixed buttons, without the map camera, and each
// swallows the touches meant for what lies below it.
void mapPopupLayer(engine::World& world, PopupsContainer& popups) {
    constexpr int kPopupRenderOrder = 5000;
    makeScreenLayer(popups.gameObject(), kPopupRenderOrder);
    // Covers only the popups that exist now; one that is added to the container later gets no
    // blocker from this pass.
    for (engine::GameObject* popup : popups.gameObject().children()) {
        // Three kinds of child are left out: a popup that already has a blocker, the dialog, whose
        // ScreenTouch covers the screen itself, and the InternetChecker, which is no popup and
        // stays active, so that a blocker on it would swallow every touch on the map. The first
        // test also makes a second pass harmless to the layout.
        if (popup->childNamed("TouchBlocker") == nullptr && popup->childNamed("ScreenTouch") == nullptr &&
            popup->getComponent<InternetChecker>() == nullptr) {
            // The blocker is a child of the popup, so it comes and goes with a popup that is
            // opened and closed by its own object.
            engine::GameObject& blocker = layout::touchBlocker(world, *popup);
            // A page that stays active and shows and hides by its children (the hero page, which
            // restores health while shut) shuts its blocker with them: a shut page must not swallow
            // the map's touches.
            const auto& children = popup->children();
            // The blocker is in the list by now, so a count above 1 means that the popup has a
            // child of its own. The first of them stands for the whole page: if it is off, the
            // page counts as shut.
            if (popup->activeSelf() && children.size() > 1 && !children.front()->activeSelf()) {
                blocker.setActive(false);
            }
        }
    }
}

}  // namespace

void buildBattlePopups(engine::World& world, PopupsContainer& popups) {
    buildGameEndPopup(world, popups);
    buildPausePopup(world, popups);
    // The popups draw over the whole battle screen: the actors, the bus driving off after a win,
    // the effects, the tablet and the hatch.
    constexpr int kBattlePopupRenderOrder = 5000;
    // The container may already carry a panel; it is reused, so the object does not end up with
    // two.
    engine::Panel* layer = popups.gameObject().getComponent<engine::Panel>();
    if (layer == nullptr) {
        layer = &popups.gameObject().addComponent<engine::Panel>();
    }
    // Messages at 5100 and loading at 5200 have panels of their own and so stay above this layer.
    layer->setRenderOrder(kBattlePopupRenderOrder);
}

// Run this first: the container it returns is the argument of all the other builders here, which
// add to it and read what it holds.
PopupsContainer& buildSharedPopups(engine::World& world) {
    engine::GameObject& root = world.createObject("PopupsContainer");
    auto& popups = root.addComponent<PopupsContainer>();
    // Unlike the popups, this object stays active after building, so it can work while nothing is
    // open.
    popups.internetChecker = &world.createObject("InternetChecker", &root).addComponent<InternetChecker>();
    buildMessagePopup(world, popups);
    buildLoadingPopup(world, popups);
    buildConfirmPopup(world, popups);
    buildTutorialPopup(world, popups);
    buildBanerPopup(world, popups);
    return popups;
}

// Adds the map's own popups to the shared container. It has to run before buildMapOnlineViews,
// which extends the invitation made here, and before finishMapPopups, which needs the popups in
// place.
void buildMapPopups(engine::World& world, PopupsContainer& popups) {
    buildBusPage(world, popups);
    buildWallPage(world, popups);
    buildHeroPage(world, popups);

    // The invitation opens by itself on the first map visit: the player must be able to dismiss it.
    auto& invitation = hiddenPopup<FacebookConnectPopup>(world, popups, "FacebookConnectPopup");
    backdrop(world, invitation.gameObject(), 600, 500);
    // The same text key as the notice in the end popup, so a change of its wording shows in both.
    localize(childLabel(world, invitation.gameObject(), "Message", 60.0f), "end_connect_hint");
    closeButton(world, invitation, &FacebookConnectPopup::OnButtonCloseClick);
    // buildMapOnlineViews finds the invitation through this field and adds the connect button to
    // it.
    popups.fbConnectPopup = &invitation;

    auto& dialog = hiddenPopup<DialogPopup>(world, popups, "DialogPopup");
    // A touch anywhere on the screen moves the dialog on.
    engine::GameObject& touch = world.createObject("ScreenTouch", &dialog.gameObject());
    // The box is centred and as large as the canvas. The object's name matters: mapPopupLayer
    // looks for "ScreenTouch" and then adds no blocker, which would compete with this area for the
    // touch.
    touch.addComponent<engine::ClickArea>().setBox(
        {0.0f, 0.0f}, {static_cast<float>(engine::kCanvasWidth), static_cast<float>(engine::kCanvasHeight)});
    touch.addComponent<engine::Button>().addClickHandler(
        [ref = engine::ComponentRef<DialogPopup>(&dialog)](engine::Button&) {
            if (DialogPopup* live = ref.get()) {
                live->OnScreenTouch();
            }
        });
    // The line's text on a panel of its own, readable over the map.
    engine::GameObject& panel = world.createObject("TextPanel", &dialog.gameObject());
    panel.transform().setLocalPosition({0.0f, -420.0f, 0.0f});
    auto& panelLook = panel.addComponent<engine::Sprite>();
    panelLook.setSpriteName("ui_panel");
    panelLook.setSize(660, 260);
    // Puts the panel behind the line of text, which is a sibling at the same height and not a
    // child of the panel.
    panelLook.setDepth(-1);
    // The label keeps the wrap width of 560, which leaves 50 on each side of the panel's 660.
    engine::Label& line = childLabel(world, dialog.gameObject(), "ActorText", -420.0f);
    dialog.actorText = &line;
    mapDialogPortraits(world, dialog);
    popups.dialogPopup = &dialog;

    buildBriefingPopup(world, popups);
    buildStorePopup(world, popups);
}

// Call it last on the map, after buildMapPopups, buildAchievements and the online views: a popup
// added afterwards would let touches through to the map.
void finishMapPopups(engine::World& world, PopupsContainer& popups) {
    mapPopupLayer(world, popups);
}

namespace {

// The rows are 150 high, so 10 stays free between two of them.
constexpr float kAchievementRowSpacing = 160.0f;
// Near the corner of a box of 700 by 1200, 50 in from the right and top edges.
constexpr engine::Vec3 kAchievementCloseAt{300.0f, 550.0f, 0.0f};
// The list rests with its first row where the scroll to a row puts that row (175 above the
// centre); its window runs from 300 above the popup's centre (below the title) to 470 below it (the
// service button), in the scroll view's units.
constexpr float kAchievementListY = AchievementsPopup::rowScrollOffsetY;
// In the popup the window's middle is (300 - 470) / 2 = -85. The view itself stands at 175, so in
// its own units the middle is -85 - 175 = -260. A change of the list's height moves the view but
// leaves the window where it is.
constexpr engine::Vec2 kAchievementListClipCentre{0.0f, (300.0f - 470.0f) * 0.5f - kAchievementListY};
// The height is 300 + 470, the two distances used for the centre above; change them together.
constexpr engine::Vec2 kAchievementListClipSize{700.0f, 770.0f};
// The claim marker keeps its place and bounce in the row's marker frame, which puts it on the claim
// button's top right corner.
constexpr engine::Vec3 kClaimMarkerCorner{300.0f, 30.0f, 0.0f};

// Adds a child sprite and returns its object's handle. A size above 0 makes it square, while 0
// leaves the size unset for the caller to choose.
engine::ObjectHandle rowSprite(engine::World& world, engine::GameObject& parent, const char* name,
                               const char* spriteName, engine::Vec3 position, int size = 0, int depth = 0) {
    engine::GameObject& object = world.createObject(name, &parent);
    object.transform().setLocalPosition(position);
    auto& sprite = object.addComponent<engine::Sprite>();
    sprite.setSpriteName(spriteName);
    if (size > 0) {
        sprite.setSize(size, size);
    }
    sprite.setDepth(depth);
    return object.handle();
}

// A childLabel fitted to a row. Wrapped at 320 around x = -20 it ends at 140, just before the
// claim button, whose left edge is at 225 - 75 = 150.
engine::Label& rowLabel(engine::World& world, engine::GameObject& row, const char* name, float y,
                        int fontSize) {
    engine::Label& label = childLabel(world, row, name, y);
    label.transform().setLocalPosition({-20.0f, y, 0.0f});
    label.setWrapWidth(320);
    label.setFontSize(fontSize);
    label.setDepth(1);
    return label;
}

// One row: backgrounds, four stars, texts, the claim button with its reward and cash icon, the
// check mark and the bouncing claim marker.
Achievement& achievementRow(engine::World& world, engine::GameObject& list, AchievementsPopup& popup,
                            GPGSIds::Achievement achievement, int index) {
    // The achievement's name serves twice: as it is for the row's object, and in lower case as the
    // stem of its text keys.
    const std::string key(GPGSIds::Name(achievement));
    engine::GameObject& object = world.createObject(key, &list);
    // The rows run downwards from the view's origin: index 0 at 0, index 3 at -480.
    object.transform().setLocalPosition({0.0f, -kAchievementRowSpacing * static_cast<float>(index), 0.0f});
    auto& row = object.addComponent<Achievement>();
    row.name = achievement;
    // The reward background lies one depth above the normal one, so it covers it when both are on;
    // the texts at depth 1 stay above both.
    row.normalBg = rowSprite(world, object, "NormalBg", "achievement_row", {}, 0, -2);
    row.rewardBg = rowSprite(world, object, "RewardBg", "achievement_row_reward", {}, 0, -1);
    // Sized here because rowSprite can only make squares.
    for (const engine::ObjectHandle& background : {row.normalBg, row.rewardBg}) {
        background->getComponent<engine::Sprite>()->setSize(640, 150);
    }
    for (std::size_t star = 0; star < row.stars.size(); ++star) {
        // Stars 0 to 2 stand at -285, -241 and -197. Star 3 shares the middle place at -241, so a
        // row with a single star has it centred where the three would be.
        const float x = star < 3 ? -285.0f + 44.0f * static_cast<float>(star) : -241.0f;
        engine::ObjectHandle sprite = rowSprite(world, object, ("Star" + std::to_string(star)).c_str(),
                                                Achievement::emptyStar, {x, 0.0f, 0.0f}, 42);
        row.stars[star] = sprite->getComponent<engine::Sprite>();
    }
    // A one-tier row shows its single star, a three-tier row its three.
    const bool tiered = GPGSIds::IsTiered(achievement);
    for (std::size_t star = 0; star < row.stars.size(); ++star) {
        row.stars[star]->gameObject().setActive(tiered ? star < 3 : star == 3);
    }
    std::string lower = key;
    // Changes only the letters A to Z, without regard to the locale; digits and underscores pass
    // unchanged, so "AB_1" becomes "ab_1".
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    engine::Label& title = rowLabel(world, object, "Title", 45.0f, 26);
    engine::Label& description = rowLabel(world, object, "Description", 0.0f, 20);
    // The bare key stands in as the text until a translation or other wording replaces it.
    title.setText(lower + "_title");
    description.setText(lower + "_desc");
    // Only rows with a single tier get a fixed caption. On a tiered row it would write the same
    // general text again at each enable, over any wording set for the current tier.
    if (!tiered) {
        localize(title, lower + "_title");
        localize(description, lower + "_desc");
    }
    row.title = &title;
    row.description = &description;
    row.goal = &rowLabel(world, object, "Goal", -45.0f, 22);

    engine::GameObject& claim = world.createObject("ClaimButton", &object);
    claim.transform().setLocalPosition({225.0f, 0.0f, 0.0f});
    auto& face = claim.addComponent<engine::Sprite>();
    face.setSpriteName("cashButton");
    face.setSize(150, 64);
    // The popup handles the claim, and the row tells it which achievement is meant, so both must
    // still exist when the click comes.
    claim.addComponent<engine::Button>().addClickHandler(
        [popupRef = engine::ComponentRef<AchievementsPopup>(&popup),
         rowRef = engine::ComponentRef<Achievement>(&row)](engine::Button&) {
            AchievementsPopup* live = popupRef.get();
            Achievement* clicked = rowRef.get();
            if (live != nullptr && clicked != nullptr) {
                live->OnClaimRewardClick(*clicked);
            }
        });
    row.claimButton = claim.handle();
    // The reward's text is moved right to 20, to leave room for the cash icon at -40.
    row.reward = &childLabel(world, claim, "Reward", 0.0f);
    row.reward->transform().setLocalPosition({20.0f, 0.0f, 0.0f});
    // Above the button's face, which has the default depth, so the face cannot hide the number.
    row.reward->setDepth(1);
    row.cashIcon = rowSprite(world, claim, "CashIcon", "icon_cash", {-40.0f, 0.0f, 0.0f}, 36, 1);
    // Centred on the button, where it overlaps the reward's text, so the two are not meant to be
    // read together.
    row.checkIcon = rowSprite(world, claim, "CheckIcon", "ui_check", {}, 44, 1);
    engine::GameObject& markerFrame = world.createObject("MarkerFrame", &object);
    // The marker rests at markerRest inside this frame, so the frame stands at the corner minus
    // that offset and the sum is the corner itself, (300, 30) in the row. A change of markerRest
    // therefore does not move the marker on the button.
    markerFrame.transform().setLocalPosition({kClaimMarkerCorner.x - Achievement::markerRest.x,
                                              kClaimMarkerCorner.y - Achievement::markerRest.y, 0.0f});
    row.rewardAvailable =
        rowSprite(world, markerFrame, "RewardAvailable", "new_marker", Achievement::markerRest, 40, 2);
    return row;
}

}  // namespace

// Builds the list from all achievements and gives the popup the map button's badge component. The
// rows hang under the scroll view, while heading, close button and service button hang under the
// popup, so they neither scroll nor get clipped.
void buildAchievementsPopup(engine::World& world, PopupsContainer& popups, GPGSAuthenticate& badge) {
    auto& popup = hiddenPopup<AchievementsPopup>(world, popups, "AchievementsPopup");
    popup.gpgs = &badge;
    backdrop(world, popup.gameObject(), 700, 1200);
    engine::GameObject& view = world.createObject("ScrollView", &popup.gameObject());
    view.transform().setLocalPosition({0.0f, kAchievementListY, 0.0f});
    // The rows show only in the window between the close button and the service button.
    view.addComponent<engine::Panel>().setClipping(kAchievementListClipCentre, kAchievementListClipSize);
    auto& scroll = view.addComponent<engine::ScrollView>();
    scroll.setMovement(engine::ScrollMovement::Vertical);
    popup.scrollView = &scroll;
    int index = 0;
    for (GPGSIds::Achievement achievement : GPGSIds::All()) {
        // The row's place and its position in popup.achievements come from the same loop, so the
        // index of a row also gives its height in the list.
        popup.achievements.push_back(&achievementRow(world, view, popup, achievement, index++));
    }
    engine::Label& heading = childLabel(world, popup.gameObject(), "Heading", 420.0f);
    heading.setFontSize(40);
    localize(heading, "achievements");
    closeButton(world, popup, &AchievementsPopup::OnButtonCloseClick);
    // In the tall popup's own corner, above the list: where other popups keep it, it would cover the
    // claim button of the row the list scrolls to.
    popup.gameObject().childNamed("CloseButton")->transform().setLocalPosition(kAchievementCloseAt);
    // At 80 high around -540 the button's top is at -500, 30 below the end of the list's window at
    // -470.
    engine::GameObject& service = popupButton(world, popup.gameObject(), "GplayButton", "ui_button",
                                              {0.0f, -540.0f, 0.0f}, popup, &AchievementsPopup::OnGplayClick);
    service.getComponent<engine::Sprite>()->setSize(320, 80);
    engine::Label& caption = childLabel(world, service, "Caption");
    // Lifts the caption above the button's own sprite.
    caption.setDepth(1);
    localize(caption, "achievements");
    popups.achievementsPopup = &popup;
}

// Adds the map's achievements button with its badge, then the popup behind it. It needs the
// container from buildSharedPopups, and it has to run before finishMapPopups for the popup to get
// a blocker.
void buildAchievements(engine::World& world, engine::GameObject& mapUi, PopupsContainer& popups,
                       engine::ComponentRef<NumberLabel> cashCounter) {
    engine::GameObject& button = world.createObject("AchievementsButton", &mapUi);
    button.transform().setLocalPosition({-280.0f, 440.0f, 0.0f});
    button.addComponent<engine::Sprite>().setSpriteName("achievements_button");
    // The component sits on the button itself, and the popup gets a reference to it below, so
    // badge and list work with the same object.
    auto& badge = button.addComponent<GPGSAuthenticate>();
    button.addComponent<engine::Button>().addClickHandler(
        [ref = engine::ComponentRef<GPGSAuthenticate>(&badge)](engine::Button&) {
            if (GPGSAuthenticate* live = ref.get()) {
                live->OnAchivementsButtonClick();
            }
        });
    engine::ObjectHandle marker =
        rowSprite(world, button, "AchAvailable", "ui_badge", GPGSAuthenticate::badgeRest, 0, 1);
    // Hidden at first; the badge component holds the handle and can show the marker.
    marker->setActive(false);
    badge.achAvailable = marker;
    buildAchievementsPopup(world, popups, badge);
    // buildAchievementsPopup has just set achievementsPopup, which makes this dereference valid;
    // the two lines cannot change places.
    popups.achievementsPopup->cashCounter = std::move(cashCounter);
}

}  // namespace app
