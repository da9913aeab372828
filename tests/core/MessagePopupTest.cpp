// The message box: what each type shows, what closing clears, and the actions of the picture
// button (bus page, wall page, hero page, survival button), none of which waits for an idle map.

#include "core/MessagePopup.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/queries.hpp"
#include "tests/core/PopupSceneBuilder.hpp"
#include "tests/core/PopupTestRun.hpp"

namespace {

using MessageType = MessagePopup::MessageType;
using PopupType = PopupsContainer::PopupType;

// Starts every test on a map with all the popups and the missions built, so each action of the box
// has a real page or button to work on.
class MessagePopupTest : public popup_test::PopupTestRun {
  protected:
    void SetUp() override {
        PopupTestRun::SetUp();
        // The callback fills the new world and its container. The missions are built as well
        // because the survival action needs them.
        popups = &startMap([](engine::World& world, PopupsContainer& container) {
            popup_test::buildAllPopups(world, container);
            popup_test::buildMapMissions(world);
        });
        box = popups->messagePopup.get();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null box.
        ASSERT_NE(box, nullptr);
    }

    // The hero page shows and hides its children; its own object stays active.
    static bool pageShown(HeroPopup& page) {
        EXPECT_TRUE(page.gameObject().activeSelf());
        // Needs both the page's own flag and its first child. The page object is active even when
        // closed, so its active state says nothing about visibility.
        return page.isShown() && page.gameObject().child(0)->activeSelf();
    }
    bool pictureShown() { return box->sprite->gameObject().activeSelf(); }
    bool captionShown() { return box->spriteLabel->gameObject().activeSelf(); }
    // ASSERT_TRUE returns from the function it stands in, which must be void. A failed click
    // therefore ends this helper but not the calling test.
    void clickPicture() { ASSERT_TRUE(box->sprite->gameObject().getComponent<engine::Button>()->click()); }

    PopupsContainer* popups = nullptr;
    MessagePopup* box = nullptr;
};

TEST_F(MessagePopupTest, OnlyTheTypesWithAnActionShowThePictureAndTheGoToCaption) {
    struct Case {
        MessageType type;
        bool action;
    };
    const std::vector<Case> cases{{MessageType::NONE, false},
                                  {MessageType::BUS_NEW, true},
                                  {MessageType::WALL_NEW, true},
                                  {MessageType::WEAPON_NEW, true},
                                  {MessageType::SURVIVAL_OPEN, true}};
    for (const Case& c : cases) {
        box->messageType = c.type;
        // Set anew for each type, because closing the box at the end of the previous round cleared
        // the text.
        box->message->setText("text");
        box->show(true);
        const int number = static_cast<int>(c.type);
        EXPECT_TRUE(box->gameObject().activeSelf()) << number;
        EXPECT_EQ(pictureShown(), c.action) << number;
        EXPECT_EQ(captionShown(), c.action) << number;
        EXPECT_EQ(box->message->text(), "text") << number;
        // The caption's look is checked only for types with an action, since a plain message hides
        // the caption.
        if (c.action) {
            engine::Label& caption = *box->spriteLabel;
            EXPECT_EQ(caption.text(), "go_to") << number;
            EXPECT_EQ(caption.effect(), engine::LabelEffect::Outline) << number;
            EXPECT_EQ(caption.effectColor(), engine::Color::fromBytes(50, 50, 50, 255)) << number;
            EXPECT_EQ(caption.transform().localPosition(), (engine::Vec3{0.0f, -80.0f, 0.0f})) << number;
        }
        box->show(false);
    }
}

TEST_F(MessagePopupTest, ClosingClearsTheContentsAndTheTypeSoTheNextOpeningStartsClean) {
    // Every field gets a value different from its cleared one, so a field that closing forgets
    // would keep it and fail below.
    box->title->setText("title");
    box->message->setText("message");
    box->sprite->setSpriteName("BusSprite");
    box->sprite->setColor(engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
    box->messageType = MessageType::WALL_NEW;
    box->show(true);
    box->show(false);

    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_EQ(box->title->text(), "");
    EXPECT_EQ(box->message->text(), "");
    EXPECT_EQ(box->sprite->spriteName(), "");
    EXPECT_EQ(box->sprite->color(), engine::kWhite);
    EXPECT_FALSE(pictureShown());
    EXPECT_EQ(box->spriteLabel->transform().localPosition(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(box->spriteLabel->effect(), engine::LabelEffect::None);
    EXPECT_EQ(box->messageType, MessageType::NONE);

    // A plain message after an announcement shows neither picture nor caption.
    box->message->setText("not_enough_money_msg");
    // No type is set before this opening. The picture stays hidden only because closing put the
    // type back to NONE; a leftover WALL_NEW would bring it up.
    box->show(true);
    EXPECT_FALSE(pictureShown());
    EXPECT_FALSE(captionShown());
    box->show(false);
    // And an announcement after it shows both again.
    box->messageType = MessageType::WALL_NEW;
    box->show(true);
    EXPECT_TRUE(pictureShown());
    EXPECT_TRUE(captionShown());
}

TEST_F(MessagePopupTest, OpeningAgainWhileShownRunsTheOpeningWithTheCurrentContents) {
    box->show(true);
    // Lets the opening movement get away from its first scale, so that finding 0.7 again below
    // means it was restarted.
    scenario->runSeconds(0.5f);
    box->messageType = MessageType::BUS_NEW;
    box->show(true);
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 0.7f);
    EXPECT_TRUE(pictureShown());
}

TEST_F(MessagePopupTest, TheCloseButtonPlaysTheCloseClipAndCloses) {
    box->show(true);
    box->OnButtonCloseClick();
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_TRUE(played(popup_test::kPopupClose));
}

TEST_F(MessagePopupTest, TakesTheRunWideManagerWhenEnabled) {
    // Showing the box enables its object, and that is the moment it picks up the manager.
    box->show(true);
    EXPECT_EQ(box->LM.get(), &manager());
}

TEST_F(MessagePopupTest, TheBusAndWallActionsOpenTheirPagesEvenWhileTheMapIsBusy) {
    // A busy map must not hold back these two pages, unlike the hero page, which does refuse to
    // open.
    manager().isMapBusy = true;
    box->messageType = MessageType::BUS_NEW;
    box->show(true);
    clickPicture();
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_TRUE(popups->busPopup->gameObject().activeSelf());
    EXPECT_EQ(popups->current, PopupType::BUS_POPUP);
    EXPECT_TRUE(played(popup_test::kButtonClick));
    // Closes the first page before the second action, so the wall check does not start with
    // another page open.
    popups->busPopup->show(false);

    box->messageType = MessageType::WALL_NEW;
    // The rank travels from the box to the page, where it arrives as openWallNumber.
    box->wallRank = 3;
    box->show(true);
    clickPicture();
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_TRUE(popups->wallPopup->gameObject().activeSelf());
    EXPECT_EQ(popups->wallPopup->openWallNumber, 3);
    EXPECT_EQ(popups->current, PopupType::WALL_POPUP);
}

TEST_F(MessagePopupTest, TheWeaponActionOpensTheHeroPageWithTheWeaponInView) {
    // The hero page opens only on an idle map, so the flag is cleared first.
    manager().isMapBusy = false;
    box->messageType = MessageType::WEAPON_NEW;
    box->hero = HeroName::HUNTER;
    box->heroWeapon = "crossbow";
    box->show(true);
    clickPicture();
    EXPECT_FALSE(box->gameObject().activeSelf());
    HeroPopup& page = *popups->heroPopup;
    EXPECT_EQ(page.heroName, HeroName::HUNTER);
    EXPECT_EQ(page.lastViewedWeapon, "crossbow");
    EXPECT_FALSE(page.doSpring);
    // The loading overlay covers the 0.25 s until the page fills itself and the 0.75 s after it.
    EXPECT_TRUE(popups->loadingPopup->gameObject().activeSelf());
    EXPECT_FALSE(pageShown(page));
    // At 0.3 s the page has passed its 0.25 s filling time but must still be hidden under the
    // overlay. The next 0.8 s make 1.1 s, just past the full second after which the page shows and
    // the overlay goes.
    scenario->runSeconds(0.3f);
    EXPECT_FALSE(pageShown(page));
    EXPECT_TRUE(popups->loadingPopup->gameObject().activeSelf());
    scenario->runSeconds(0.8f);
    EXPECT_TRUE(pageShown(page));
    EXPECT_FALSE(popups->loadingPopup->gameObject().activeSelf());
    EXPECT_EQ(popups->current, PopupType::HERO_POPUP);
}

TEST_F(MessagePopupTest, TheHeroPageItselfStaysShutWhileTheMapIsBusy) {
    manager().isMapBusy = true;
    box->messageType = MessageType::WEAPON_NEW;
    box->show(true);
    clickPicture();
    EXPECT_FALSE(box->gameObject().activeSelf());
    // The two waits add up to 1.5 s, beyond the one second a normal opening takes. The page has
    // thus been refused rather than delayed, and the loading overlay must not be left standing
    // either.
    scenario->runSeconds(0.5f);
    scenario->runSeconds(1.0f);
    EXPECT_FALSE(pageShown(*popups->heroPopup));
    EXPECT_FALSE(popups->loadingPopup->gameObject().activeSelf());
}

TEST_F(MessagePopupTest, TheSurvivalActionShowsTheSurvivalButtonAndCentresTheCameraOnIt) {
    // The survival action, too, has to work while the map is busy.
    manager().isMapBusy = true;
    MapMissions& missions = *engine::findComponent<MapMissions>(scenario->world());
    box->messageType = MessageType::SURVIVAL_OPEN;
    box->show(true);
    clickPicture();
    EXPECT_FALSE(box->gameObject().activeSelf());
    MissionButton& button = *missions.survivalButton;
    EXPECT_TRUE(button.buttonSprite->enabled());
    EXPECT_TRUE(button.pointer->gameObject().activeSelf());
    // The button sits at (320, -460) in the world: the camera goes there.
    EXPECT_EQ(missions.uiCamera->transform().localPosition(), (engine::Vec3{320.0f, -460.0f, 0.0f}));
    // The action sets the camera's zoom as well as its position.
    EXPECT_FLOAT_EQ(missions.uiCamera->gameObject().getComponent<engine::Viewport>()->fullSize(), 0.7f);
}

TEST_F(MessagePopupTest, TheNoneActionDoesNothing) {
    box->message->setText("not_enough_money_msg");
    box->show(true);
    // The picture is hidden for NONE and offers nothing to click, so the handler is called
    // directly. The box must stay open, unlike with the four real actions.
    box->OnMessageButtonClick();
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(popups->current, PopupType::NONE);
}

// Kept apart from the fixture above, whose SetUp would start a map; these tests need a battle.
class MessagePopupElsewhere : public popup_test::PopupTestRun {};

TEST_F(MessagePopupElsewhere, ActionsInABattleWithoutTheMapOrThePagesOnlyCloseTheBox) {
    // Only the message box is built. The other pages and the map missions are absent, so each
    // action has to cope with a missing target and still close the box.
    PopupsContainer& popups = startBattle(popup_test::buildMessagePopup);
    MessagePopup& box = *popups.messagePopup;
    for (MessageType type :
         {MessageType::BUS_NEW, MessageType::WALL_NEW, MessageType::WEAPON_NEW, MessageType::SURVIVAL_OPEN}) {
        box.messageType = type;
        box.show(true);
        box.OnMessageButtonClick();
        EXPECT_FALSE(box.gameObject().activeSelf()) << static_cast<int>(type);
        // A page that could not be opened must not be recorded as the current one.
        EXPECT_EQ(popups.current, PopupType::NONE);
    }
    // The action click is the map's; the battle plays none.
    EXPECT_FALSE(played(popup_test::kButtonClick));
}

TEST_F(MessagePopupElsewhere, TheCloseButtonInTheBattlePlaysTheBattleClip) {
    PopupsContainer& popups = startBattle(popup_test::buildMessagePopup);
    popups.messagePopup->show(true);
    popups.messagePopup->OnButtonCloseClick();
    EXPECT_TRUE(played(popup_test::kPopupClose));
}

}  // namespace
