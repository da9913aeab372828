#pragma once
// The controller of one mission in the battle scene "_zombies". It reads the mission's level record,
// prepares the battle screen and the board grid, creates the bus, the hero and, wave by wave, the
// monsters, keeps the battle state `_gameState`, runs the per-frame work in a fixed order and starts
// the end routine of a won or lost battle. Its fields are the shared state of the whole battle: the
// limit layer (GameSystem_SpecialMode) and the board layer (GameSystem_3Match) derive from it, and
// every battle and board component reads and writes them.
//
// Frame order of the whole chain: the most derived layer's update calls updateBattle() first (the
// settled move's attack, the crossbow's volley, the bus's missiles), then its own work; its late
// update calls lateUpdateBattle() first (shake, next wave, radiation, monster power, back key).
// Both stop once `_gameEnd` is set. This class's own update and lateUpdate do exactly that, so the
// controller also runs alone.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ActorHud.hpp"
#include "battle/BoardTile.hpp"
#include "core/LevelCollection.hpp"
#include "core/MainGameSystemEnums.hpp"
#include "core/MonsterCollection.hpp"
#include "core/MonsterEnums.hpp"
#include "core/PowerStrikeEnums.hpp"
#include "core/SceneHolder.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/vec.hpp"
#include "engine/schedule/routine.hpp"
#include "engine/ui/color.hpp"

class LevelManager;
class AudioManager;
class NumberLabel;
class MonsterQueue;
class UIElements;
class Hero;
class Monster;
class Bus;
class Wall;
class PlayerAttack;
class MonsterTurn;
class MonsterAttack;
class PowerStrikeEffects;
namespace engine {
class Camera;
class Label;
}  // namespace engine

class MainGameSystem : public SceneHolder {
  public:
    using PlayMode = ::PlayMode;
    using GameState = ::GameState;
    using PlayerActions = ::PlayerActions;
    using CommonBlock = ::CommonBlock;
    using SpecialBlock = ::SpecialBlock;
    using ClosedBlock = ::ClosedBlock;

    // A template choice: sprite-name suffix and template path.
    struct BlockPrefab {
        std::string suffix;
        std::string prefab;
    };

    static constexpr std::int32_t kSurvivalWaves = 1300;
    static constexpr std::int32_t kMaxSpareWalls = 3;
    static constexpr int kCharacterRenderOrder = 3001;
    static constexpr int kBusRenderOrder = 4000;
    static constexpr engine::Color kGreenLabel{0.0f, 1.0f, 0.0f, 1.0f};

    MainGameSystem();
    ~MainGameSystem() override;

    // ---- shared state, in declaration order ----
    engine::ComponentRef<LevelManager> LM;
    engine::ComponentRef<AudioManager> AM;
    LevelCollection::LevelContainer levelContainer;
    MonsterCollection monsterCollection;
    std::int32_t monsterIdSurvival = 1;
    std::int32_t monsterRankSurvival = 1;
    std::int32_t survivalMonstersNum = 0;
    PlayMode playMode = PlayMode::NORMAL;
    // Scene values: grid size (raised to at least 4 per axis), tile size, camera, padding, margin.
    engine::Vec2 _tilesNum{7.0f, 7.0f};
    engine::Vec2 _tileSize{80.0f, 80.0f};
    engine::ComponentRef<engine::Camera> _camera;
    engine::Vec2 _boardPadding;
    engine::Vec2 _tilesMargin;
    // The wave in play from 1 (0 before the first); the number of waves.
    std::int32_t _currentStage = 0;
    std::int32_t _maxStage = 0;
    // Hand-offs between the controller's parts: each names who writes it and who reads it.
    // The monster's power cycle has begun this turn. Kept by MonsterTurn alone.
    bool monsterPowerStarted = false;
    // The monster is attacking: set by MonsterTurn, cleared by the actors' wave set-up and the
    // special mode's limit ends; the board's destruction and the special mode wait on it.
    bool monsterAttacks = false;
    // The monster's power is picking board targets: same writers and readers as monsterAttacks.
    bool monsterTargets = false;
    // Moves since the monster's last attack: counted by MonsterTurn, reset by the wave set-up and
    // the special mode.
    std::int32_t monsterAttackIncr = 0;
    // Tiles destroyed by the move that the attack has not yet counted: written by the board's
    // destruction, read and cleared by PlayerAttack.
    std::int32_t blockAfterAttackNum = 0;
    // The attack in flight is a critical hit: rolled by PlayerAttack and MonsterTurn, read by
    // MonsterAttack and the special mode's labels.
    bool isCritical = false;
    // The first wave has arrived: set once by the actors' arrival (or the special mode's, for limit
    // missions); both read it to run their first-arrival steps once.
    bool isLevelStarted = false;
    // Written once by the end routines; read by the awards, the end popup and its hero rows.
    bool isLevelWon = false;
    // One tile sound a pass: kept by Block.
    bool blockPlayedSound = false;
    // The refill is running: set by the board's destruction, PlayerAttack, the grid and BoardRefill,
    // cleared by BoardRefill; the grid's busy checks and the board's touch read it.
    bool _isFilling = false;
    // A refill push is queued for the late update. Kept by BoardRefill.
    bool _isPushing = false;
    // The special phase: set by SpecialActivation and SwapCombination, cleared by the grid's
    // phase end; the refill and the board's touch wait on it.
    bool isSpecialActivated = false;
    // The touch's gesture: written by the board's touch (GameSystem_3Match) and PlayerAttack, which
    // sets it back after a move.
    PlayerActions _playerAction = PlayerActions::IDLE;
    // Scene: the survival kill counter and the score display.
    engine::ComponentRef<engine::Label> survivalKills;
    engine::ComponentRef<NumberLabel> missionRecordScore;
    std::vector<engine::ComponentRef<MonsterQueue>> monstersQueue;
    std::int32_t comboSoundIndex = 0;
    // The banked multiplier and whether the next attack may use it. Kept by PlayerAttack.
    float damageMultiplier = 1.0f;
    bool canUseDamageMultiplier = false;
    // The board grid, indexed [x][y]: column x from the left, row y from the top; empty refs are
    // empty cells. A tile's _posInBoard equals its cell.
    std::vector<std::vector<engine::ComponentRef<BoardTile>>> _tiles;
    GameState _gameState = GameState::GAME_ENTRY;
    std::vector<engine::ComponentRef<Monster>> _monsters;
    // The actors (none until made; the monster none between waves).
    engine::ComponentRef<Hero> _hero;
    engine::ComponentRef<Monster> _monster;
    engine::ComponentRef<Bus> _bus;
    engine::ComponentRef<Wall> _wall;
    // Kept by MonsterAttack: the hero took a hit this attack.
    bool _heroHurt = false;
    std::int32_t _wallNum = 0;
    float _fShakingScreen = 0.0f;
    // The battle is over: written by the end routines and the awards; the board, the strikes, the
    // bot and the campaign player stop on it.
    bool _gameEnd = false;
    engine::Vec3 _shadeHidePos;
    engine::Vec3 _shadeShowPos;
    // Scene: depth added to a new monster's and to the hero's position.
    float zIndexMonster = 0.0f;
    float zIndexHero = 0.0f;
    // Damage in flight to the wall and the hero (kept by MonsterAttack) and to the monster
    // (written by PlayerAttack and the strikes' effects, shown by the special mode).
    float _wallGetDamage = 0.0f;
    float _heroGetDamage = 0.0f;
    float _monsterGetDamage = 0.0f;
    float crossAttackTime = 0.0f;
    std::int32_t arrowsToFire = 0;
    float missileAttackTime = 0.0f;
    std::int32_t missilesToFire = 0;
    std::int32_t radTime = 0;
    // The limit counter runs: started and stopped by the special mode, stopped by MonsterTurn while
    // the monster acts.
    bool startCounter = false;
    std::int32_t goldLoot = 0;
    std::int32_t cashLoot = 0;
    std::int32_t missionRecord = 0;
    // The tiles the monster's power aims at: chosen by MonsterTurn (cleared by the controller's wave
    // set-up), hit by MonsterAttack.
    std::vector<engine::ComponentRef<BoardTile>> targetBlocks;
    // No hit reached the hero or the wall: cleared by MonsterAttack and the controller; the end
    // routines hand it to the end popup, the awards read it for their bonus.
    bool nonTouched = true;

    // The battle screen's holder, found when the scene loads.
    engine::ComponentRef<UIElements> uiElms;

    // ---- virtual operations, in their order ----
    // Wave icons, the guard against a mission not yet open, the survival table.
    virtual void InitLevel();
    // The position of a cell on the board panel; (0, 0) here, the cell centre on the board layer.
    virtual engine::Vec2 tilePos(int x, int y);
    // The monster of wave `type` (0-based index into the level's enemies); returns its object.
    virtual engine::GameObject* createMonster(int type);
    // Shows and resolves the damage the monster has taken.
    virtual void PlayMonsterDamage();
    // Brings the dead hero back with `reviveValue` percent of its health.
    virtual void ResurrectHero(int reviveValue);
    // Gives a limit mission's points back; nothing here.
    virtual void RestoreLimitPoints();
    // Turns a settled move (_playerAction MOVING) into the hero's attack.
    virtual void updatePlayerAttack();

    // ---- set-up and stage loop ----
    engine::GameObject* createBus();
    // `type` is not used.
    engine::GameObject* createHero(int type);
    // In GAME_WORK: the next wave's field animation, or the won routine after the last wave.
    void updateWorking();
    // The end of the wave's field animation: the wave's actors come out and play starts.
    void OnFinishedWorking();
    void OnHatchFallStarted();
    void OnHatchOpened();
    // The wall button: only while the player may play.
    void OnSetupWallClick();
    void OnPauseClick();
    // The end routines, started by name ("GameClear", "GameOver").
    engine::Routine GameClear();
    engine::Routine GameOver();
    void updateShakingScreen();
    // Moves `go` smoothly from where it is to the local `newPos` in `time` s after `delay` s; on
    // arrival OnFinishedMovingObject(go) acts by the object's tag.
    void MoveGameobjectToPosition(engine::GameObject& go, engine::Vec3 newPos, float time, float delay);
    void SetIdleDelay();
    void RestoreMonsterShader();
    // The same, `seconds` from now, for the monster of this moment only.
    void SetIdleDelayAfter(float seconds);
    void RestoreMonsterShaderAfter(float seconds);
    // The health bars and numbers of the hero and the monster.
    void updateUI();

    // ---- the frame ----
    // This layer's per-frame update and late update, called first by every layer's own.
    void updateBattle();
    void lateUpdateBattle();

    // ---- arrivals ----
    // The arrival tags and their values ("Monster" 0 ... "BlockExplode" 8); none for other tags.
    static std::optional<int> ArrivalTagValue(std::string_view tag);
    void OnFinishedMovingObject(engine::GameObject& go);

    // ---- board grid services ----
    void LoadBlocksFromLevelContainer();
    BlockPrefab GetBlockPrefabByTypes(CommonBlock type, SpecialBlock specType, ClosedBlock closedType) const;
    // A new plain tile above column x for cell (x, y); nothing when the cell holds a tile.
    BoardTile* pushNewItem(int r, int x, int y);
    void RemoveBlock(BoardTile& block);
    bool isBlocksMoveToAnim() const;
    // The cell whose tile contains `pos` (board panel space), or (-1, -1).
    engine::Vec2 findIntersectBlock(engine::Vec3 pos) const;
    // Whether `pos` (in the node's parent space) lies strictly inside the node's sprite or texture.
    static bool intersectNodeToPoint(engine::GameObject& node, engine::Vec3 pos);
    engine::Vec3 screenTo2DPoint(engine::Vec3 pos) const;
    std::vector<BoardTile*> findBlocksOfType(CommonBlock type) const;
    std::vector<BoardTile*> GetOpenBlocksOfType(CommonBlock type, bool includeMatch5) const;
    std::vector<BoardTile*> GetAllBlocksOfType(CommonBlock type, bool includeMatch5) const;
    void DestroyWrongBlocks();
    // The tile of a cell; nullptr for an empty cell or one outside the grid.
    BoardTile* tileAt(int x, int y) const;
    // Puts a tile (or none) into a cell inside the grid.
    void setTile(int x, int y, BoardTile* tile);
    int columns() const { return static_cast<int>(_tiles.size()); }
    int rows() const { return _tiles.empty() ? 0 : static_cast<int>(_tiles.front().size()); }
    // Visits every cell in the grid's query order, columns from the left and each column from the top
    // row down: visit(x, y, tile), tile nullptr for an empty cell. A visit returning false stops the
    // walk, and the walk then returns false.
    template <class Visit>
    bool forEachCell(Visit&& visit) const {
        for (int x = 0; x < columns(); ++x) {
            for (int y = 0; y < rows(); ++y) {
                if (!visit(x, y, tileAt(x, y))) {
                    return false;
                }
            }
        }
        return true;
    }
    // Whether some cell of the grid holds no tile.
    bool hasEmptyCell() const {
        return !forEachCell([](int, int, const BoardTile* tile) { return tile != nullptr; });
    }

    // One monster turn less per swap (not below 0); nothing without a monster.
    void decreaseTurn();

    // ---- the turn: the hero's attack, the monster's turn and attacks, the strikes ----
    engine::Vec3 GetStepPosition(int step) const;
    void StartMonsterAttack();
    void attackedEffect(float duration);
    void PlayHeroDamage();
    void PlayWallDamage();
    void StartHeroAttack();
    void PlayAutoCrossbowAttack();
    void PlayMissileAttack();
    void HeroGetRadiationDamage();
    void MonsterTargetBlocks(PowerStrikePower color, int count);
    void MonsterUsePower(MonsterPower power);
    void DestroyHeroAura();
    void AssembleWall();
    void GiveMissionAwards();
    void SaveParamsBeforeExit();
    void OnStartedHeroAnim(const std::string& type);
    void OnEventHeroAnim(const std::string& type, const std::string& state);
    void OnFinishedHeroAnim(const std::string& type);
    void OnStartedMonsterAnim(const std::string& type);
    void OnEventMonsterAnim(const std::string& type, const std::string& state);
    void OnFinishedMonsterAnim(const std::string& type);
    void OnStartedBusAnim(const std::string& type);
    void OnEventBusAnim(const std::string& type, const std::string& state);
    void OnFinishedBusAnim(const std::string& type);

    // Whether the actor is in the scene.
    bool hasHero() const;
    bool hasMonster() const;
    bool hasBus() const;

    // Registers as `mgs` of the run-wide manager.
    void RegisterWith(LevelManager& manager) override;

    // The monster's relays reach the controller only while it is the current monster (a blast
    // monster that has left, or an old survival monster, is not).
    void BindMonsterRelays(Monster& monster);

    // The monster side of the battle screen, for a new monster.
    ActorHud MonsterHud() const;

    // ---- helpers of the turn's concerns ----
    UIElements* ui() const;
    engine::GameObject* panelCharacters() const;
    engine::Vec3 spawnPoint(const engine::ObjectHandle& point) const;
    void showShade();
    void hideShade();
    // A point on another object as a local position on the characters panel.
    engine::Vec3 PointOnPanel(engine::GameObject& point) const;
    // A floating damage or heal text at a local position of the characters panel.
    void ShowDamageLabel(const std::string& text, engine::Vec3 at, engine::Color color);
    // The score counter counts to missionRecord.
    void CountScore();
    // The message box with a localised text.
    void ShowMessage(const std::string& key);
    // Stops the targets' blinking and forgets them.
    void ClearMonsterTargets();
    // A survival monster overcome: the run's count and record, the next monster's id and rank;
    // `showKills` also refreshes the kills label.
    void CountSurvivedMonster(bool showKills);
    void PlaySound(const std::string& clip);
    // The strike button whose gauge takes blocks of this colour gets one more (a colour bomb feeds
    // the blue one); returns the gauge when it gained a point, for the tile's flying dot.
    engine::GameObject* FeedPowerStrike(CommonBlock colour);
    // The monster's power release, after a step and at the end of its attack.
    void PowerReleaseStep();
    // A monster projectile that will kill the hero on landing is in the air.
    bool LethalHitInFlight() const;
    // The hero's death starts (once) when nothing else holds the battle.
    void StartHeroDeath();
    // The battle is being left (awards or quit): the other way out is closed.
    bool leavingBattle() const { return leaving_; }

  protected:
    void awake() override;
    void start() override;
    void update(float dtSeconds) override;
    void lateUpdate(float dtSeconds) override;

    // The scene-load and first-frame set-up of this layer; the derived layers run exactly these.
    void SetupOnSceneLoad();
    void SetupOnFirstFrame();

    // The monster's power steps of the late update (targets, then use).
    void updateMonsterPower();
    // Per-tag arrivals.
    void OnMonsterStepEnded(engine::GameObject& go);
    void OnBusArrived(engine::GameObject& go);
    void OnMissileArrived(engine::GameObject& go);
    void OnSmokeArrived(engine::GameObject& go);
    void OnMonsterProjectileArrived(engine::GameObject& go, int tagValue);
    void OnArrowArrived(engine::GameObject& go);
    void OnBlockExplodeArrived(engine::GameObject& go);

    // The end popup: hand the results over (`won` adds the cash loot and the untouched flag), show it.
    void HandResultsToEndPopup(bool won);
    void ShowEndPopup();
    void OpenPausePopup();
    void ClosePausePopupIfOpen();
    void PlaySoundDelayed(const std::string& clip, float delay);
    void StopMusic();
    void StopHeroSound();

    std::unique_ptr<PlayerAttack> playerAttack_;
    std::unique_ptr<MonsterTurn> monsterTurn_;
    std::unique_ptr<MonsterAttack> monsterAttack_;
    std::unique_ptr<PowerStrikeEffects> strikeEffects_;
    bool leaving_ = false;

  private:
    void setupSpareWalls();
    void setupHatchLabels();
    void setupBackground();
    void connectRelays();
    bool levelFound_ = false;
    bool missionRefused_ = false;
    // The colour of each plain tile template, learnt on first use.
    mutable std::map<std::string, CommonBlock> prefabColours_;
};
