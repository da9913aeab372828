/*
 * Drives the monster's turn and its power through flags and a target list kept on the controller.
 * StartMonsterAttack walks the monster one step or starts a melee strike, and advances the power's
 * countdown. AfterStep calls PowerReleaseStep, which only raises monsterPowerStarted.
 * UpdateMonsterPower acts on that flag once the blocks are still: it marks tiles while
 * monsterTargets is set or applies the power while monsterAttacks is set, and both paths lower the
 * flag again. Targets can disappear between turns, so they are checked before their tiles are
 * touched.
 */
#include "battle/MonsterTurn.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/BoardTile.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "battle/NumberText.hpp"
#include "battle/UIElements.hpp"
#include "battle/Wall.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/components/particle_system_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/util/random.hpp"

namespace {

constexpr float kTalkDelay = 0.3f;
constexpr float kCoverGrowSeconds = 0.3f;
constexpr int kCoverParticleQueue = 4500;
constexpr float kAuraRemoveDelay = 1.0f;
constexpr engine::Vec3 kDeathLift{0.0f, 20.0f, 0.0f};

// A tile counts as gone from the moment isDestroying is set, even while its object still exists.
// Validity is tested first because the flag is read through the reference.
bool destroyed(const engine::ComponentRef<BoardTile>& tile) {
    return !tile.valid() || tile->isDestroying;
}

// Half to even, as the battle rounds.
float roundHalfEven(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value)));
}

}  // namespace

CommonBlock MonsterTurn::PowerColour(PowerStrikePower power) {
    switch (power) {
        case PowerStrikePower::GREEN:
            return CommonBlock::GREEN;
        case PowerStrikePower::RED:
            return CommonBlock::RED;
        case PowerStrikePower::ORANGE:
            return CommonBlock::ORANGE;
        case PowerStrikePower::BLUE:
            return CommonBlock::BLUE;
        case PowerStrikePower::PURPLE:
            return CommonBlock::PURPLE;
        default:
            return CommonBlock::NONE;
    }
}

void MonsterTurn::SetBlink(BoardTile& tile, int value) const {
    if (auto* animation = tile.gameObject().getComponent<engine::AnimatorComponent>()) {
        animation->animator().setInteger("blink", value);
    }
}

// Stops the blinking on the tiles that still live, then empties the whole list, live entries
// included.
void MonsterTurn::ClearTargets() {
    for (const auto& target : mgs_.targetBlocks) {
        if (!destroyed(target)) {
            SetBlink(*target.get(), 0);
        }
    }
    mgs_.targetBlocks.clear();
}

void MonsterTurn::StartMonsterAttack() {
    Monster* monster = mgs_._monster.get();
    if (monster == nullptr) {
        return;
    }
    mgs_._gameState = GameState::GAME_MONSTER_ANIMATING;
    if (monster->_monsterPower != MonsterPower::NONE) {
        // A full gauge takes precedence over the countdown: while it is full, this turn only asks
        // for targets and monsterAttackIncr stands still.
        if (monster->_monsterBlockCurrent >= monster->_monsterBlockMax) {
            mgs_.monsterTargets = true;
        } else if (mgs_.monsterTargets && !mgs_.monsterAttacks) {
            // Counting from 0, three turns show blink values 2, 3 and 4, and the fourth finds 3
            // here and arms the release. PowerReleaseStep then passes it on.
            if (mgs_.monsterAttackIncr >= 3) {
                mgs_.monsterAttacks = true;
                mgs_.monsterAttackIncr = -1;
                // DAMAGE does nothing to the tiles in MonsterUsePower; its effect is this flag,
                // set as soon as the release is armed.
                if (monster->_monsterPower == MonsterPower::DAMAGE) {
                    mgs_.isCritical = true;
                }
            } else {
                auto& targets = mgs_.targetBlocks;
                // Dead references must go before the loop, which dereferences each entry without a
                // check.
                targets.erase(std::remove_if(targets.begin(), targets.end(), destroyed), targets.end());
                for (const auto& target : targets) {
                    SetBlink(*target.get(), mgs_.monsterAttackIncr + 2);
                }
                // With every target gone the cycle is called off. The -1 is raised to 0 by the
                // increment below, so the next marking counts from 0.
                if (targets.empty()) {
                    mgs_.monsterAttackIncr = -1;
                    mgs_.monsterAttacks = false;
                    mgs_.monsterTargets = false;
                }
                ++mgs_.monsterAttackIncr;
            }
        }
    }

    if (monster->_currentStep < monster->_totalSteps) {
        // One step short of the melee place a standing wall blocks the way, so the monster strikes
        // without advancing. This path returns before the aura count below.
        if (monster->_currentStep == monster->_totalSteps - 1 && mgs_._wall.valid()) {
            monster->meleeAttackPlay();
            return;
        }
        ++monster->_currentStep;
        // A voice line comes on every fifth step (5, 10 and so on). The test for an empty list
        // keeps the random index from being drawn out of nothing.
        if (monster->_currentStep % 5 == 0 && !monster->talkAudio.empty()) {
            const auto index = static_cast<std::size_t>(engine::RandomStreams::stream("battle").range(
                0, static_cast<int>(monster->talkAudio.size())));
            monster->startRoutine(monster->PlaySingleShotDelayed(monster->talkAudio[index], kTalkDelay));
        }
        monster->walkPlay();
        // The step was already raised above, so this is the place being walked to, not the one
        // being left.
        mgs_.MoveGameobjectToPosition(monster->gameObject(), GetStepPosition(monster->_currentStep),
                                      monster->walkAnimDur, 0.0f);
    } else {
        monster->meleeAttackPlay();
    }

    if (Hero* hero = mgs_._hero.get()) {
        // Counts turns whether or not an aura is present. The count is reset here as well because
        // DestroyHeroAura returns early without an aura effect and would leave it growing.
        ++hero->auraStep;
        if (hero->auraStep > 3) {
            hero->auraStep = 0;
            DestroyHeroAura();
        }
    }
}

// Maps a step to a place on the path: step 0 is the spawn point itself, steps below the total are
// spread towards the hero, the next ones stand at melee distance, and from total + distance on the
// monster is at the hero's x. Without a monster, 10 steps and a distance of 3 are assumed.
engine::Vec3 MonsterTurn::GetStepPosition(int step) const {
    UIElements* ui = mgs_.ui();
    const engine::Vec3 h = ui != nullptr ? mgs_.spawnPoint(ui->_heroSpawnPoint) : engine::Vec3{};
    const engine::Vec3 m = ui != nullptr ? mgs_.spawnPoint(ui->_monsterSpawnPoint) : engine::Vec3{};
    if (step == 0) {
        return m;
    }
    const Monster* monster = mgs_._monster.get();
    const int total = monster != nullptr ? monster->_totalSteps : 10;
    const int distance = monster != nullptr ? monster->_meleeDistance : 3;
    const float z = m.z + mgs_.zIndexMonster;
    const float meleeX = h.x + static_cast<float>(40 * distance);
    if (step < total) {
        // With the monster at x 400, the hero at -200, equal y and z, a distance of 3 and 10
        // steps, meleeX is -80 and d is 480. Step 1 then gives 352, step 9 gives -32 and step 10
        // gives -80 through the next branch.
        const float dx = m.x - meleeX;
        const float dy = m.y - h.y;
        const float dz = m.z - h.z;
        const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
        return {m.x - static_cast<float>(step) * d / static_cast<float>(total), m.y, z};
    }
    if (step < total + distance) {
        return {meleeX, m.y, z};
    }
    return {h.x, m.y, z};
}

void MonsterTurn::AfterStep() {
    Monster* monster = mgs_._monster.get();
    if (monster == nullptr) {
        return;
    }
    // Runs before the choice between striking, shooting and returning the turn, so a due power is
    // released whichever of them follows.
    PowerReleaseStep();
    Hero* hero = mgs_._hero.get();
    if (monster->_currentStep == monster->_totalSteps) {
        if (monster->attackAfter) {
            monster->meleeAttackPlay();
        }
        // The monster is now at melee range, so this hero changes to her melee weapon. The
        // chainsaw also needs its own idle, hurt and death animations, set before idlePlay so that
        // it starts the right one, and a looping sound.
        if (hero != nullptr && hero->_name == HeroName::CRASHGIRL) {
            hero->ChangeSkin(hero->weaponMelee);
            if (hero->weaponMelee == "chainsaw") {
                hero->IDLE_ANIM = "chainsaw_idle";
                hero->HURT_ANIM = "chainsaw_hurt";
                hero->DIE_ANIM = "chainsaw_die";
                if (auto* source = hero->audio.get()) {
                    source->source().setClip(hero->weapon4Sound);
                    source->source().setLoop(true);
                    source->source().play();
                }
            }
            hero->idlePlay();
        }
    } else if (!(monster->_rangedAttackPoint > 0.0f)) {
        // A monster with no ranged attack ends its turn on arrival and gives the board back. The
        // idle animation is started only with health left, so it does not replace that of a dying
        // monster.
        mgs_._gameState = GameState::GAME_PLAYING;
        if (monster->_hp > 0.0f) {
            monster->idlePlay();
        }
        mgs_.hideShade();
    } else if (monster->attackAfter) {
        // The PROFESSOR does not shoot during steps 1 to 4; those arrivals end the turn as for a
        // monster without a ranged attack.
        if (monster->_name == MonsterName::PROFESSOR && monster->_currentStep < 5) {
            mgs_._gameState = GameState::GAME_PLAYING;
            monster->idlePlay();
            mgs_.hideShade();
        } else {
            monster->rangeAttackPlay();
        }
    }
    if (hero != nullptr && hero->auraStep >= 3) {
        DestroyHeroAura();
    }
    // Clearing attackAfter therefore suppresses the follow-up attack for one arrival only.
    monster->attackAfter = true;
}

// Only raises flags; the tiles are handled later in UpdateMonsterPower. Calling it again in the
// same turn is harmless, since the gauge is empty by then or the same flags are set. A gauge that
// fills after the turn began stays full until StartMonsterAttack sets monsterTargets.
void MonsterTurn::PowerReleaseStep() {
    Monster* monster = mgs_._monster.get();
    if (monster == nullptr || monster->_monsterPower == MonsterPower::NONE) {
        return;
    }
    if (monster->_monsterBlockCurrent >= monster->_monsterBlockMax) {
        if (mgs_.monsterTargets) {
            mgs_.monsterPowerStarted = true;
            monster->_monsterBlockCurrent = 0.0f;
            if (UIElements* ui = mgs_.ui(); ui != nullptr && ui->_monsterBlock) {
                ui->_monsterBlock->setFillAmount(0.0f);
            }
        }
    } else if (mgs_.monsterAttacks) {
        mgs_.monsterTargets = false;
        mgs_.monsterPowerStarted = true;
    }
}

void MonsterTurn::MonsterTargetBlocks(PowerStrikePower power, int number) {
    std::vector<BoardTile*> candidates = mgs_.GetOpenBlocksOfType(PowerColour(power), false);
    // A tile already targeted is not picked twice.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](BoardTile* tile) {
                                        return std::any_of(
                                            mgs_.targetBlocks.begin(), mgs_.targetBlocks.end(),
                                            [&](const auto& ref) { return ref.get() == tile; });
                                    }),
                     candidates.end());
    if (candidates.empty()) {
        mgs_.monsterAttacks = false;
        mgs_.monsterTargets = false;
        // Nothing to aim at: the release is over too, so the gauge's next fill starts afresh.
        mgs_.monsterPowerStarted = false;
        return;
    }
    auto& random = engine::RandomStreams::stream("battle");
    for (int i = 0; i < number && !candidates.empty(); ++i) {
        // Each pick is removed from the candidates, so no tile is drawn twice. Asking for 3 with 2
        // candidates marks both and ends the loop.
        const auto pick = static_cast<std::size_t>(random.range(0, static_cast<int>(candidates.size())));
        BoardTile* tile = candidates[pick];
        SetBlink(*tile, 1);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        mgs_.targetBlocks.emplace_back(tile);
    }
    mgs_.monsterPowerStarted = false;
}

void MonsterTurn::AddCover(BoardTile& tile, MonsterPower type) {
    LevelData* data = mgs_.LM ? mgs_.LM->levelData.get() : nullptr;
    if (data == nullptr) {
        return;
    }
    const bool slime = type == MonsterPower::DIRTY;
    // The tile is closed before its cover is created, so it stays closed even if the prefab gives
    // no object. Without level data it stays open.
    tile._closedType = slime ? ClosedBlock::DIRTY : ClosedBlock::CHAINED;
    mgs_.PlaySound(slime ? data->slimeStart : data->chainStart);
    engine::GameObject* cover = mgs_.engine()
                                    .instantiate(slime ? data->slimePrefab : data->chainPrefab,
                                                 &tile.gameObject(), {0.0f, 0.0f, 0.0f})
                                    .get();
    if (cover == nullptr) {
        return;
    }
    // Slime starts at double size and shrinks onto the tile, while a chain grows from nothing; the
    // tween below brings both to scale 1.
    cover->transform().setLocalScale(slime ? engine::Vec3(2.0f, 2.0f, 1.0f) : engine::Vec3(0.0f, 0.0f, 0.0f));
    if (auto* sprite = cover->getComponent<engine::Sprite>()) {
        sprite->setDepth(slime ? 9 : -4);
    }
    if (auto* particles = cover->getComponentInChildren<engine::ParticleSystemComponent>()) {
        particles->particles().material().setRenderQueue(kCoverParticleQueue);
    }
    mgs_.engine().tweens().scaleLocal(*cover, {1.0f, 1.0f, 1.0f}, kCoverGrowSeconds);
}

// Replaces the tile with a fixed stone in the same cell. The old tile is kept until the new one is
// known to have a BoardTile, so a failed creation leaves the grid unchanged.
void MonsterTurn::FixInPlace(BoardTile& tile) {
    LevelData* data = mgs_.LM ? mgs_.LM->levelData.get() : nullptr;
    UIElements* ui = mgs_.ui();
    if (data == nullptr || ui == nullptr || !ui->_panel) {
        return;
    }
    const int x = static_cast<int>(tile._posInBoard.x);
    const int y = static_cast<int>(tile._posInBoard.y);
    mgs_.PlaySound(data->fixedStart);
    const engine::Vec2 at = mgs_.tilePos(x, y);
    engine::GameObject* object =
        mgs_.engine().instantiate(data->fixedBlockPrefab, ui->_panel.get(), {at.x, at.y, 0.0f}).get();
    BoardTile* fixed = object != nullptr ? object->getComponent<BoardTile>() : nullptr;
    if (fixed == nullptr) {
        return;
    }
    object->transform().setLocalScale({2.0f, 2.0f, 2.0f});
    if (engine::Sprite* sprite = fixed->getSprite()) {
        sprite->setSize(static_cast<int>(mgs_._tileSize.x), static_cast<int>(mgs_._tileSize.y));
    }
    fixed->_posInBoard = {static_cast<float>(x), static_cast<float>(y)};
    mgs_.engine().tweens().scaleLocal(*object, {1.0f, 1.0f, 1.0f}, kCoverGrowSeconds);
    // The cell is pointed at the stone before the old tile is destroyed, so the grid never refers
    // to a dead tile. The tile parameter must not be used after the next line.
    mgs_.setTile(x, y, fixed);
    mgs_.world().destroyNow(tile.gameObject());
}

void MonsterTurn::MonsterUsePower(MonsterPower type) {
    float heal = 0.0f;
    Monster* monster = mgs_._monster.get();
    // A copy: a fixed stone replaces its target in the grid while the list is walked.
    const auto targets = mgs_.targetBlocks;
    for (const auto& target : targets) {
        if (destroyed(target)) {
            continue;
        }
        BoardTile& tile = *target.get();
        SetBlink(tile, 0);
        switch (type) {
            case MonsterPower::DIRTY:
            case MonsterPower::CHAINED:
                AddCover(tile, type);
                break;
            case MonsterPower::FIXED:
                FixInPlace(tile);
                break;
            case MonsterPower::HEAL:
                if (monster != nullptr) {
                    // Every live target heals 5% of full health, rounded by itself: with 250 that
                    // is 12.5, so 12 each and 36 for three targets.
                    heal += roundHalfEven(monster->_maxhp * 5.0f / 100.0f);
                }
                break;
            default:
                break;
        }
    }
    if (heal > 0.0f && monster != nullptr) {
        mgs_.ShowDamageLabel(
            "+" + PlainNumberText(heal),
            monster->gameObject().transform().localPosition() + engine::Vec3(0.0f, 100.0f, 0.0f),
            MainGameSystem::kGreenLabel);
        // Health is capped at the maximum, but the label shows the full amount: 230 + 36 stops at
        // 250 under a "+36".
        monster->_hp = std::min(monster->_hp + heal, monster->_maxhp);
        mgs_.updateUI();
    }
    if (type != MonsterPower::DAMAGE) {
        mgs_.targetBlocks.clear();
    }
    // Lowering both flags ends the release; otherwise UpdateMonsterPower would apply the power
    // again on its next run.
    mgs_.monsterPowerStarted = false;
    mgs_.monsterAttacks = false;
}

void MonsterTurn::UpdateMonsterPower() {
    Monster* monster = mgs_._monster.get();
    if (monster == nullptr || mgs_.isBlocksMoveToAnim()) {
        return;
    }
    // Marking lowers monsterPowerStarted, so the release below cannot run in the same pass and use
    // tiles that were only just marked.
    if (mgs_.monsterTargets && mgs_.monsterPowerStarted) {
        mgs_.MonsterTargetBlocks(monster->_monsterBlock, monster->_powerBlocksNum);
    }
    if (mgs_.monsterAttacks && mgs_.monsterPowerStarted) {
        const bool walking = monster->_currentStep < monster->_totalSteps;
        // A temporary power replaces the monster's own only while it is still walking; from its
        // last step on, its own power is used.
        mgs_.MonsterUsePower(monster->_tempPower != MonsterPower::NONE && walking ? monster->_tempPower
                                                                                  : monster->_monsterPower);
    }
}

void MonsterTurn::DestroyHeroAura() {
    Hero* hero = mgs_._hero.get();
    if (hero == nullptr || !hero->auraFX.valid()) {
        return;
    }
    engine::GameObject& aura = hero->auraFX->gameObject();
    hero->auraFX->stop();
    if (engine::GameObject* bubbles = aura.childNamed("Bubbles")) {
        bubbles->setActive(true);
        if (auto* particles = bubbles->getComponent<engine::ParticleSystemComponent>()) {
            particles->play();
        }
    }
    // The object stays for a second so that the bubbles can play out, but the protection ends at
    // once. Dropping the reference below makes a second call do nothing.
    mgs_.world().destroyAfter(aura, kAuraRemoveDelay);
    hero->isInvulnerable = false;
    hero->auraStep = 0;
    hero->auraFX = engine::ComponentRef<engine::ParticleSystemComponent>();
}

void MonsterTurn::OnMonsterDies() {
    mgs_.startCounter = false;
    mgs_.monsterPowerStarted = false;
    mgs_.monsterAttacks = false;
    mgs_.monsterTargets = false;
    Monster* monster = mgs_._monster.get();
    if (monster == nullptr) {
        return;
    }
    engine::GameObject& object = monster->gameObject();
    object.transform().setLocalPosition(object.transform().localPosition() + kDeathLift);
    // These monsters have effects of their own to stop at death: the first two in the list for
    // BURNED, the first for SPITTLE. The loop also checks the list's size, so a shorter list is
    // fine.
    const std::size_t ownStops = monster->_name == MonsterName::BURNED    ? 2
                                 : monster->_name == MonsterName::SPITTLE ? 1
                                                                          : 0;
    for (std::size_t i = 0; i < ownStops && i < monster->ownEffects.size(); ++i) {
        if (auto* effect = monster->ownEffects[i].get()) {
            effect->stop();
        }
    }
    monster->_monsterBlockCurrent = 0.0f;
    if (UIElements* ui = mgs_.ui(); ui != nullptr && ui->_monsterBlock) {
        ui->_monsterBlock->setFillAmount(0.0f);
    }
    ClearTargets();
}
