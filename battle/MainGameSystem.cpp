/*
 * Runs a battle from scene load to its last stage. Awake reads the level record, and the first
 * frame prepares the field, the callbacks, the wave icons and the spare walls. From then on
 * _gameState drives the stages: GAME_WORK counts one up and plays the walk, GAME_WORKING waits for
 * it, and OnFinishedWorking creates the fighters that are absent and enters GAME_PLAYING. The turn
 * itself is handled by four owned helpers, which hold a reference back to this controller and
 * receive the animation and arrival calls through its forwarding methods.
 */
#include "battle/MainGameSystem.hpp"

#include <algorithm>

#include "battle/CharactersArea.hpp"
#include "battle/DamageLabel.hpp"
#include "battle/Hatch.hpp"
#include "battle/Hero.hpp"
#include "battle/Monster.hpp"
#include "battle/MonsterAttack.hpp"
#include "battle/MonsterQueue.hpp"
#include "battle/MonsterTurn.hpp"
#include "battle/PlayerAttack.hpp"
#include "battle/PowerStrike.hpp"
#include "battle/PowerStrikeEffects.hpp"
#include "battle/UIElements.hpp"
#include "core/AudioManager.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/MessagePopup.hpp"
#include "core/NumberLabel.hpp"
#include "core/PopupsContainer.hpp"
#include "core/TableResource.hpp"
#include "core/TutorialPopup.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_widget.hpp"
#include "engine/util/random.hpp"

namespace {

// Taken off once per late update whatever the frame time, so a shake value of 1 lasts about ten
// frames.
constexpr float kShakeStep = 0.1f;
constexpr engine::Vec3 kTabletStart{0.0f, 510.0f, 0.0f};
constexpr float kShadeShowOffsetX = -5000.0f;
constexpr float kWallPulseScale = 1.1f;
constexpr float kWallPulseSeconds = 0.5f;

bool isLimitMode(PlayMode mode) {
    return mode == PlayMode::TIME_LIMIT || mode == PlayMode::MOVE_LIMIT;
}

}  // namespace

// The helpers receive this object while it is still being constructed, so their constructors must
// not rely on its set-up; the level and the UI are not loaded until awake.
MainGameSystem::MainGameSystem()
    : playerAttack_(std::make_unique<PlayerAttack>(*this)),
      monsterTurn_(std::make_unique<MonsterTurn>(*this)),
      monsterAttack_(std::make_unique<MonsterAttack>(*this)),
      strikeEffects_(std::make_unique<PowerStrikeEffects>(*this)) {}

// Defined where the helper headers are included, since unique_ptr needs complete types to delete
// what it owns.
MainGameSystem::~MainGameSystem() = default;

void MainGameSystem::RegisterWith(LevelManager& manager) {
    LevelManager::Keep(manager.mgs, *this);
}

void MainGameSystem::awake() {
    SceneHolder::awake();
    SetupOnSceneLoad();
}

void MainGameSystem::start() {
    SetupOnFirstFrame();
}

// GAME_ENTRY set on the first frame becomes GAME_WORK here, and the next late update then starts
// the first stage. Once _gameEnd is set, neither update nor lateUpdate does anything more.
void MainGameSystem::update(float) {
    if (_gameEnd) {
        return;
    }
    updateBattle();
    // Running without the board layer, whose first run scan does this.
    if (_gameState == GameState::GAME_ENTRY) {
        _gameState = GameState::GAME_WORK;
    }
}

void MainGameSystem::lateUpdate(float) {
    if (!_gameEnd) {
        lateUpdateBattle();
    }
}

// Runs from awake, before SetupOnFirstFrame, which depends on LM, uiElms and levelContainer being
// filled here. When the level is not found, levelFound_ stays false and the first-frame set-up
// returns at once.
void MainGameSystem::SetupOnSceneLoad() {
    LM = &LevelManager::Instance();
    AM = &AudioManager::Instance();
    uiElms = engine::findComponent<UIElements>(world(), engine::Inactive::Include);

    auto table = LoadTableResource<LevelCollection>("LevelCollection");
    const std::int32_t level = LM->currentLevel;
    const LevelCollection::LevelContainer* record = table ? table->GetLevelByName(level) : nullptr;
    if (record == nullptr) {
        // Without its level the battle cannot be set up: back to the map instead of a broken scene.
        engine::logError() << "battle: "
                           << (table ? "no level " + std::to_string(level) + " in LevelCollection"
                                     : table.error().ToText());
        levelFound_ = false;
        engine().loadScene("_map");
        return;
    }
    levelFound_ = true;
    // Copied by value, because the table is a local that is gone when this method returns.
    levelContainer = *record;
    playMode = levelContainer.PlayMode;
    if (isLimitMode(playMode)) {
        nonTouched = false;
    }
}

// The order matters here: the icons are collected before InitLevel assigns pictures to them, and
// InitLevel decides missionRefused_ before the spare walls are taken from storage.
void MainGameSystem::SetupOnFirstFrame() {
    if (!levelFound_) {
        return;
    }
    setupHatchLabels();

    if (playMode == PlayMode::SURVIVAL) {
        _maxStage = kSurvivalWaves;
        if (auto* kills = survivalKills.get(); kills != nullptr && kills->gameObject().parent() != nullptr) {
            kills->gameObject().parent()->setActive(true);
        }
    } else {
        // Outside survival there is one stage per listed enemy, so three enemies give _maxStage 3.
        _maxStage = static_cast<std::int32_t>(levelContainer.enemies.size());
    }

    UIElements* elements = ui();
    if (elements != nullptr) {
        if (auto* tablet = elements->_tabletLabel.get()) {
            tablet->gameObject().transform().setLocalPosition(kTabletStart);
        }
        if (engine::GameObject* shade = elements->_shade.get()) {
            // The shade's position in the scene is its hidden one, so it has to be read before
            // anything moves it. With a hidden x of 5000, the shown x is 0.
            _shadeHidePos = shade->transform().localPosition();
            _shadeShowPos = _shadeHidePos + engine::Vec3(kShadeShowOffsetX, 0.0f, 0.0f);
        }
    }

    // A size of 3 or less becomes 4, while 7 stays 7. This also keeps zero and negative sizes away
    // from the unsigned casts below.
    _tilesNum.x = _tilesNum.x <= 3.0f ? 4.0f : _tilesNum.x;
    _tilesNum.y = _tilesNum.y <= 3.0f ? 4.0f : _tilesNum.y;
    const auto columnCount = static_cast<std::size_t>(_tilesNum.x);
    const auto rowCount = static_cast<std::size_t>(_tilesNum.y);
    // The grid is indexed by column first, then row: 6 by 8 gives six columns of eight empty
    // references.
    _tiles.assign(columnCount, std::vector<engine::ComponentRef<BoardTile>>(rowCount));

    _gameState = GameState::GAME_ENTRY;
    connectRelays();
    setupBackground();
    if (AM) {
        AM->PlayMusicTheme(levelContainer.MusicTheme);
    }
    LoadBlocksFromLevelContainer();

    monstersQueue.clear();
    // Inactive icons are included, so one that is switched off in the scene still gets its picture
    // and state.
    for (MonsterQueue* icon : engine::findComponents<MonsterQueue>(world(), engine::Inactive::Include)) {
        monstersQueue.emplace_back(icon);
    }
    InitLevel();
    // A mission sent back to the map keeps the spare walls bought for it.
    if (!missionRefused_) {
        setupSpareWalls();
    }
}

void MainGameSystem::setupHatchLabels() {
    UIElements* elements = ui();
    Hatch* hatch = elements != nullptr && elements->_hatch
                       ? elements->_hatch->gameObject().getComponent<Hatch>()
                       : nullptr;
    if (hatch == nullptr) {
        return;
    }
    const std::int32_t level = LM->currentLevel;
    if (auto* mission = hatch->mission.get()) {
        // Level 0 and below show the survival text; level 12 shows the localized day word, a line
        // break and 12.
        mission->setText(level <= 0 ? PopupsContainer::LocalizedText(engine(), "survival")
                                    : PopupsContainer::LocalizedText(engine(), "day") + "\n" +
                                          std::to_string(level));
    }
    if (auto* hint = hatch->hintLabel.get()) {
        hint->setText(PopupsContainer::LocalizedText(engine(), LM->levelHint));
    }
}

void MainGameSystem::connectRelays() {
    UIElements* elements = ui();
    if (elements == nullptr) {
        return;
    }
    // The callbacks capture a checked component reference instead of a plain this, so one that
    // arrives after the controller is gone does nothing.
    auto self = refAs<MainGameSystem>();
    if (elements->_top_field) {
        if (auto* area = elements->_top_field->gameObject().getComponent<CharactersArea>()) {
            area->Finish = [self] {
                if (self)
                    self->OnFinishedWorking();
            };
        }
    }
    if (elements->_hatch) {
        if (auto* hatch = elements->_hatch->gameObject().getComponent<Hatch>()) {
            hatch->Finish = [self] {
                if (self)
                    self->OnHatchOpened();
            };
            hatch->HatchFallStart = [self] {
                if (self)
                    self->OnHatchFallStarted();
            };
        }
    }
}

void MainGameSystem::setupBackground() {
    UIElements* elements = ui();
    if (elements == nullptr || !elements->_top_field) {
        return;
    }
    auto* background = elements->_top_field->gameObject().getComponentInChildren<engine::TextureWidget>(
        engine::Inactive::Include);
    if (background == nullptr) {
        return;
    }
    background->setPicturePath("Backgrounds/" + levelContainer.FieldTexture);
    // The field is text, and just the exact spelling TRUE gives the night tint; any other value
    // keeps the picture's own colour.
    if (levelContainer.IsNight == "TRUE") {
        background->setColor(engine::Color::fromBytes(26, 81, 236, 255));
    }
}

void MainGameSystem::setupSpareWalls() {
    const std::int32_t wallRank = EncryptedPlayerPrefs::GetInt("wall_rank", 0);
    const std::int32_t walls = EncryptedPlayerPrefs::GetInt("walls", 0);
    // Spare walls bought for this battle are spent with it.
    EncryptedPlayerPrefs::SetInt("walls", 0);
    // The count was read before storage was zeroed. The clamp turns a negative number into 0 and
    // cuts one above kMaxSpareWalls.
    _wallNum = std::clamp(walls, 0, kMaxSpareWalls);

    UIElements* elements = ui();
    if (elements == nullptr) {
        return;
    }
    if (auto* label = elements->_wallNumLabel.get()) {
        label->setNumberTo(_wallNum, 10, "", false);
    }
    engine::GameObject* button = elements->_SetWall.get();
    if (button == nullptr) {
        return;
    }
    // The button needs both a wall rank and a wall in stock: rank 2 with no walls switches its
    // click area off instead of making it pulse.
    if (wallRank != 0 && _wallNum > 0) {
        engine()
            .tweens()
            .scaleLocal(*button, {kWallPulseScale, kWallPulseScale, kWallPulseScale}, kWallPulseSeconds)
            .setEase(engine::Ease::InOutSine)
            .setLoops(-1, engine::LoopMode::PingPong);
    } else if (auto* area = button->getComponentInChildren<engine::ClickArea>(engine::Inactive::Include)) {
        area->setOn(false);
    }
}

// Must run after monstersQueue is filled. Icon orders start at 1, so enemies[0] goes to the icon
// with order 1. The inner loop does not stop at a match, so icons that share an order are all set,
// and icons without an enemy keep their state.
void MainGameSystem::InitLevel() {
    for (std::size_t i = 0; i < levelContainer.enemies.size(); ++i) {
        for (const auto& ref : monstersQueue) {
            MonsterQueue* icon = ref.get();
            if (icon == nullptr || icon->order != static_cast<std::int32_t>(i) + 1) {
                continue;
            }
            if (auto* picture = icon->monster.get()) {
                picture->setSpriteName(EnumLowerName(levelContainer.enemies[i].Name));
            }
            icon->setState(MonsterQueue::State::NORMAL);
        }
    }
    // With nothing stored the pointer reads as 1, so level 2 is refused while level 1 goes on.
    // Survival levels of 0 or below pass this test too.
    if (EncryptedPlayerPrefs::GetInt("lastLevelPointer", 1) < LM->currentLevel) {
        // The scene change takes effect after this frame; the rest of the set-up still runs.
        missionRefused_ = true;
        engine().loadScene("_map");
        return;
    }
    if (playMode == PlayMode::SURVIVAL) {
        auto table = LoadTableResource<MonsterCollection>("MonsterCollection");
        if (table) {
            monsterCollection = std::move(*table);
        } else {
            // A failed load is logged and the set-up goes on with monsterCollection as it was.
            engine::logError() << "battle: " << table.error().ToText();
        }
    }
}

engine::Vec2 MainGameSystem::tilePos(int, int) {
    return {0.0f, 0.0f};
}

// Acts just in GAME_WORK, which it leaves when a new stage begins. With _maxStage 3, counting up
// to 4 means that all stages are beaten, and the battle is wound up instead of starting another
// walk.
void MainGameSystem::updateWorking() {
    if (_gameState != GameState::GAME_WORK) {
        return;
    }
    ++_currentStage;
    if (_currentStage > _maxStage) {
        if (Hero* hero = _hero.get(); hero != nullptr && hero->_hp <= 0.0f && !hero->isDead) {
            // The last monster fell while the hero's health was gone: no win, the hero dies.
            --_currentStage;
            // The counter was put back first, so it still names the last stage fought while the
            // hero dies.
            StartHeroDeath();
            return;
        }
        startRoutine("GameClear", GameClear());
        return;
    }
    // Set before the UI check: if the state stayed GAME_WORK without a UI, each late update would
    // count another stage.
    _gameState = GameState::GAME_WORKING;
    UIElements* elements = ui();
    if (elements == nullptr) {
        return;
    }
    if (auto* field = elements->_top_field.get()) {
        field->animator().play("InFieldWorking");
    }
    if (auto* stage = elements->_stageLabel.get()) {
        stage->setText("stage " + std::to_string(_currentStage) + "/" + std::to_string(_maxStage));
        if (auto* animation = stage->gameObject().getComponent<engine::AnimatorComponent>()) {
            animation->animator().play("StageLabel");
        }
    }
}

// Reached through the Finish callback of the top field. The bus and the hero are created only when
// absent, so they carry over from stage to stage.
void MainGameSystem::OnFinishedWorking() {
    _gameState = GameState::GAME_PLAYING;
    if (!hasBus()) {
        createBus();
    }
    if (!hasHero()) {
        createHero(0);
    }
    if (!hasMonster()) {
        // Stages count from 1 and the monster index from 0, so stage 1 asks for monster 0.
        createMonster(_currentStage - 1);
        if (!hasMonster()) {
            // A wave without its monster cannot be fought: it counts as beaten.
            engine::logError() << "battle: no monster for stage " << _currentStage << ", stage skipped";
            // Replaces the GAME_PLAYING set above, so the next updateWorking moves on to the
            // following stage, or to the end after the last one.
            _gameState = GameState::GAME_WORK;
        }
    }
}

void MainGameSystem::OnHatchFallStarted() {
    if (LM && LM->levelData) {
        PlaySound(LM->levelData->hatchFallDown);
    }
}

void MainGameSystem::OnHatchOpened() {
    if (!LM || LM->currentLevel != 1) {
        return;
    }
    if (PopupsContainer* popups = PopupsContainer::OfScene(world())) {
        if (auto* tutorial = popups->tutorialPopup.get()) {
            tutorial->show(true);
        }
    }
}

// Walls can be placed only in GAME_PLAYING, so a click during the walk between stages has no
// effect.
void MainGameSystem::OnSetupWallClick() {
    if (!_gameEnd && _gameState == GameState::GAME_PLAYING) {
        AssembleWall();
    }
}

void MainGameSystem::OnPauseClick() {
    // Once the battle has ended only the end popup leaves it.
    if (_gameEnd) {
        return;
    }
    if (LM && LM->levelData) {
        PlaySound(LM->levelData->buttonClick);
    }
    // The click sound is played even when a popup is already open, but the pause popup opens only
    // when there is none.
    if (PopupsContainer::Current(world()) == PopupsContainer::PopupType::NONE) {
        OpenPausePopup();
    }
}

// Moves both panels to new random offsets each frame while the value is above zero. The frame that
// takes it below zero still moves them and then puts them back at the origin, so the last offset
// does not remain.
void MainGameSystem::updateShakingScreen() {
    if (_fShakingScreen <= 0.0f) {
        return;
    }
    _fShakingScreen -= kShakeStep;
    UIElements* elements = ui();
    if (elements == nullptr) {
        return;
    }
    auto& random = engine::RandomStreams::stream("battle.shake");
    for (engine::GameObject* panel : {elements->_panel.get(), elements->_panelCharacters.get()}) {
        if (panel == nullptr) {
            continue;
        }
        // Each axis of each panel gets its own draw. Less 4, the range 0 to 7 becomes -4 to 3.
        const float a = static_cast<float>(random.rangeInclusive(0, 7));
        const float b = static_cast<float>(random.rangeInclusive(0, 7));
        panel->transform().setLocalPosition({a - 4.0f, b - 4.0f, 0.0f});
    }
    if (_fShakingScreen < 0.0f) {
        for (engine::GameObject* panel : {elements->_panel.get(), elements->_panelCharacters.get()}) {
            if (panel != nullptr) {
                panel->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
            }
        }
    }
}

void MainGameSystem::updateBattle() {
    updatePlayerAttack();
    PlayAutoCrossbowAttack();
    PlayMissileAttack();
}

// Called only while the battle runs, so the back key opens no pause popup once _gameEnd is set.
void MainGameSystem::lateUpdateBattle() {
    updateShakingScreen();
    updateWorking();
    HeroGetRadiationDamage();
    updateMonsterPower();
    if (engine().input().backPressed() &&
        PopupsContainer::Current(world()) == PopupsContainer::PopupType::NONE) {
        OpenPausePopup();
    }
}

// May be null when the scene has no UIElements or the component is gone, so callers check the
// result each time.
UIElements* MainGameSystem::ui() const {
    return uiElms.get();
}

engine::GameObject* MainGameSystem::panelCharacters() const {
    UIElements* elements = ui();
    return elements != nullptr ? elements->_panelCharacters.get() : nullptr;
}

// The position is local to the point's parent, so it fits an object placed under that same parent.
// A missing point gives the origin.
engine::Vec3 MainGameSystem::spawnPoint(const engine::ObjectHandle& point) const {
    engine::GameObject* object = point.get();
    return object != nullptr ? object->transform().localPosition() : engine::Vec3{};
}

// The shade is hidden by moving it back to its scene position, not by deactivating it; showShade
// is the counterpart. Both rely on the positions noted on the first frame.
void MainGameSystem::hideShade() {
    UIElements* elements = ui();
    if (elements != nullptr) {
        if (engine::GameObject* shade = elements->_shade.get()) {
            shade->transform().setLocalPosition(_shadeHidePos);
        }
    }
}

void MainGameSystem::PlaySound(const std::string& clip) {
    if (LM) {
        LM->PlaySingleShot(clip);
    }
}

void MainGameSystem::PlaySoundDelayed(const std::string& clip, float delay) {
    if (LM) {
        // The wait runs as a routine of this component, so the caller goes on at once.
        startRoutine(LM->PlaySingleShotDelayed(clip, delay));
    }
}

void MainGameSystem::showShade() {
    UIElements* elements = ui();
    if (elements != nullptr) {
        if (engine::GameObject* shade = elements->_shade.get()) {
            shade->transform().setLocalPosition(_shadeShowPos);
        }
    }
}

engine::Vec3 MainGameSystem::PointOnPanel(engine::GameObject& point) const {
    // Takes the world origin into the point's own space and negates it. An unscaled, unrotated
    // point at (30, -20, 0) sees the origin at (-30, 20, 0), which gives (30, -20, 0) back; at
    // scale 0.5 the result is (60, -40, 0).
    const engine::Vec3 origin = point.transform().inverseTransformPoint({0.0f, 0.0f, 0.0f});
    return {-origin.x, -origin.y, -origin.z};
}

// The label is created under the character panel, so the position has to be in that panel's
// coordinates; its z is dropped.
void MainGameSystem::ShowDamageLabel(const std::string& text, engine::Vec3 at, engine::Color color) {
    engine::GameObject* object = engine().instantiate(DamageLabel::templatePath, panelCharacters()).get();
    if (object == nullptr) {
        return;
    }
    if (auto* label = object->getComponent<DamageLabel>()) {
        label->go(text, panelCharacters(), {at.x, at.y}, color);
    }
}

void MainGameSystem::CountScore() {
    if (auto* score = missionRecordScore.get()) {
        score->setNumberTo(missionRecord, 50, "", true);
    }
}

// The key is localized and written before the popup is shown, so the previous message does not
// appear. A popup without a text label is shown all the same.
void MainGameSystem::ShowMessage(const std::string& key) {
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    MessagePopup* message = popups != nullptr ? popups->messagePopup.get() : nullptr;
    if (message == nullptr) {
        return;
    }
    if (auto* text = message->message.get()) {
        text->setText(PopupsContainer::LocalizedText(engine(), key));
    }
    message->show(true);
}

// Stops the blinking of the marked tiles. Tiles that are gone or already being destroyed are left
// alone, but the list is emptied in every case.
void MainGameSystem::ClearMonsterTargets() {
    for (const auto& target : targetBlocks) {
        if (BoardTile* tile = target.get(); tile != nullptr && !tile->isDestroying) {
            if (auto* animation = tile->gameObject().getComponent<engine::AnimatorComponent>()) {
                animation->animator().setInteger("blink", 0);
            }
        }
    }
    targetBlocks.clear();
}

// Returns the gauge object only when Feed accepted the charge, and null otherwise, so a caller can
// tell whether there is a gauge to aim at. NONE feeds the blue gauge, and colours without a case
// feed nothing.
engine::GameObject* MainGameSystem::FeedPowerStrike(CommonBlock colour) {
    UIElements* elements = ui();
    if (elements == nullptr) {
        return nullptr;
    }
    const engine::ObjectHandle* gauge = nullptr;
    switch (colour) {
        case CommonBlock::BLUE:
        case CommonBlock::NONE:
            gauge = &elements->BluePowerGauge;
            break;
        case CommonBlock::RED:
            gauge = &elements->RedPowerGauge;
            break;
        case CommonBlock::GREEN:
            gauge = &elements->GreenPowerGauge;
            break;
        case CommonBlock::PURPLE:
            gauge = &elements->PurplePowerGauge;
            break;
        case CommonBlock::ORANGE:
            gauge = &elements->OrangePowerGauge;
            break;
        default:
            return nullptr;
    }
    engine::GameObject* object = gauge->get();
    // The PowerStrike component sits on the gauge's parent, not on the gauge itself.
    engine::GameObject* button = object != nullptr ? object->parent() : nullptr;
    PowerStrike* strike = button != nullptr ? button->getComponent<PowerStrike>() : nullptr;
    return strike != nullptr && strike->Feed() ? object : nullptr;
}

// ---- the turn's operations, each forwarded to the class of its concern ----

void MainGameSystem::decreaseTurn() {
    if (Monster* monster = _monster.get()) {
        // Stops at zero: 1 becomes 0, and 0 stays 0.
        monster->_turn = std::max(0, monster->_turn - 1);
    }
}

void MainGameSystem::updatePlayerAttack() {
    // The callback is the path for a move that destroys nothing; TakeSettledMove decides whether
    // to run it.
    playerAttack_->TakeSettledMove([this] { playerAttack_->NothingDestroyedGivesTheMonsterItsTurn(); });
}

void MainGameSystem::PlayMonsterDamage() {
    playerAttack_->PlayMonsterDamage();
}

void MainGameSystem::StartHeroAttack() {
    playerAttack_->StartHeroAttack();
}

void MainGameSystem::PlayAutoCrossbowAttack() {
    playerAttack_->PlayAutoCrossbowAttack();
}

void MainGameSystem::OnStartedHeroAnim(const std::string& type) {
    playerAttack_->OnStartedHeroAnim(type);
}

// The second text is dropped for the hero, whereas the monster and bus events pass theirs on.
void MainGameSystem::OnEventHeroAnim(const std::string& type, const std::string&) {
    playerAttack_->OnEventHeroAnim(type);
}

void MainGameSystem::OnFinishedHeroAnim(const std::string& type) {
    playerAttack_->OnFinishedHeroAnim(type);
}

void MainGameSystem::OnArrowArrived(engine::GameObject& go) {
    playerAttack_->OnArrowArrived(go);
}

engine::Vec3 MainGameSystem::GetStepPosition(int step) const {
    return monsterTurn_->GetStepPosition(step);
}

void MainGameSystem::StartMonsterAttack() {
    monsterTurn_->StartMonsterAttack();
}

// The object that moved is not needed, because AfterStep takes no argument and works from the
// helper's own view of the turn.
void MainGameSystem::OnMonsterStepEnded(engine::GameObject&) {
    monsterTurn_->AfterStep();
}

void MainGameSystem::updateMonsterPower() {
    monsterTurn_->UpdateMonsterPower();
}

void MainGameSystem::MonsterTargetBlocks(PowerStrikePower color, int count) {
    monsterTurn_->MonsterTargetBlocks(color, count);
}

void MainGameSystem::MonsterUsePower(MonsterPower power) {
    monsterTurn_->MonsterUsePower(power);
}

void MainGameSystem::DestroyHeroAura() {
    monsterTurn_->DestroyHeroAura();
}

// Splits the starts between two helpers: a death belongs to the turn, a range attack to the
// monster's attack. Other animation types need nothing at their start.
void MainGameSystem::OnStartedMonsterAnim(const std::string& type) {
    if (type == "die") {
        monsterTurn_->OnMonsterDies();
    } else if (type == "range_attack") {
        monsterAttack_->OnStartedRangeAttack();
    }
}

void MainGameSystem::PowerReleaseStep() {
    monsterTurn_->PowerReleaseStep();
}

bool MainGameSystem::LethalHitInFlight() const {
    return monsterAttack_->LethalHitInFlight();
}

void MainGameSystem::StartHeroDeath() {
    monsterAttack_->StartHeroDeath();
}

void MainGameSystem::OnEventMonsterAnim(const std::string& type, const std::string& state) {
    monsterAttack_->OnEventMonsterAnim(type, state);
}

void MainGameSystem::attackedEffect(float duration) {
    monsterAttack_->attackedEffect(duration);
}

void MainGameSystem::PlayHeroDamage() {
    monsterAttack_->PlayHeroDamage();
}

void MainGameSystem::PlayWallDamage() {
    monsterAttack_->PlayWallDamage();
}

void MainGameSystem::AssembleWall() {
    monsterAttack_->AssembleWall();
}

void MainGameSystem::HeroGetRadiationDamage() {
    monsterAttack_->HeroGetRadiationDamage();
}

void MainGameSystem::OnMonsterProjectileArrived(engine::GameObject& go, int tagValue) {
    monsterAttack_->OnProjectileArrived(go, tagValue);
}

// Starts of bus animations are ignored; the strike effects react to events and ends alone.
void MainGameSystem::OnStartedBusAnim(const std::string&) {}

void MainGameSystem::OnEventBusAnim(const std::string& type, const std::string& state) {
    strikeEffects_->OnEventBusAnim(type, state);
}

void MainGameSystem::OnFinishedBusAnim(const std::string& type) {
    strikeEffects_->OnFinishedBusAnim(type);
}

void MainGameSystem::PlayMissileAttack() {
    strikeEffects_->PlayMissileAttack();
}

void MainGameSystem::OnBusArrived(engine::GameObject&) {
    strikeEffects_->OnBusArrived();
}

void MainGameSystem::OnMissileArrived(engine::GameObject& go) {
    strikeEffects_->OnMissileArrived(go);
}

void MainGameSystem::OnSmokeArrived(engine::GameObject& go) {
    strikeEffects_->OnSmokeArrived(go);
}

// The object stays for another 0.5 s after it arrives instead of vanishing at the target at once.
void MainGameSystem::OnBlockExplodeArrived(engine::GameObject& go) {
    constexpr float kOrbRemoveDelay = 0.5f;
    world().destroyAfter(go, kOrbRemoveDelay);
}
