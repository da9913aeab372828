// The board's destruction of a group, the new special it leaves, and the fill of the holes.

#include "battle/Monster.hpp"
#include "battle/UIElements.hpp"
#include "board/Block.hpp"
#include "board/GameSystem_3Match.hpp"
#include "core/EnumText.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/components/particle_system_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/util/random.hpp"

namespace {

constexpr float kCoverGoneScale = 0.01f;
constexpr float kChainGoneSeconds = 1.0f;
constexpr float kSlimeGoneSeconds = 0.5f;

engine::Animator* animatorOf(Block& block) {
    auto* component = block.gameObject().getComponent<engine::AnimatorComponent>();
    return component != nullptr ? &component->animator() : nullptr;
}

}  // namespace

void GameSystem_3Match::feedMonster(const Block& block) {
    Monster* monster = _monster.get();
    if (monster == nullptr || monsterTargets || monsterAttacks || block._type == CommonBlock::NONE ||
        EnumName(monster->_monsterBlock) != EnumName(block._type)) {
        return;
    }
    monster->_monsterBlockCurrent += 1.0f;
    engine::Sprite* gauge = ui() != nullptr ? ui()->_monsterBlock.get() : nullptr;
    if (gauge != nullptr && monster->_monsterBlockMax > 0.0f) {
        gauge->setFillAmount(monster->_monsterBlockCurrent / monster->_monsterBlockMax);
    }
}

void GameSystem_3Match::breakCover(Block& block, const char* childName, float destroyDelay) {
    block._closedType = ClosedBlock::NONE;
    engine::GameObject* cover = block.gameObject().childNamed(childName);
    if (cover == nullptr) {
        return;
    }
    cover->transform().setLocalScale({kCoverGoneScale, kCoverGoneScale, kCoverGoneScale});
    if (auto* particles = cover->getComponentInChildren<engine::ParticleSystemComponent>()) {
        particles->play();
    }
    world().destroyAfter(*cover, destroyDelay);
}

void GameSystem_3Match::ActivateSpecialBlock(Block& block) {
    // Until the specials' blasts exist a found special only flashes out; its removal ends the
    // special phase as a blast's would.
    isSpecialActivated = true;
    block.isBusy = true;
    if (engine::Animator* animator = animatorOf(block)) {
        animator->setTrigger("flashSpecial");
    }
}

int GameSystem_3Match::destroyBlocks(const BlockList& v, Block* focusTo, bool useMoreMatch, SpecialBlock t,
                                     const BlockList* specials) {
    const LevelData* data = LM ? LM->levelData.get() : nullptr;
    Block* focus = focusTo;
    if (useMoreMatch && v.size() >= 4 && focus == nullptr) {
        for (std::size_t i = 1; i < v.size(); ++i) {
            Block* tile = v[i];
            if (tile != nullptr && tile->_closedType != ClosedBlock::DIRTY &&
                tile->_closedType != ClosedBlock::CHAINED && tile->_specialType == SpecialBlock::NONE) {
                focus = tile;
                break;
            }
        }
    }
    const engine::ComponentRef<Block> focusRef(focus);

    std::vector<engine::ComponentRef<Block>> found;
    int count = 0;
    for (Block* tile : v) {
        if (tile == nullptr || tile->_closedType == ClosedBlock::FIXED || tile->isBusy) {
            continue;
        }
        const int x = static_cast<int>(tile->_posInBoard.x);
        const int y = static_cast<int>(tile->_posInBoard.y);
        if (tile->_closedType == ClosedBlock::NONE) {
            if (const BoardTile* inCell = tileAt(x, y);
                inCell != nullptr && inCell->_specialType == SpecialBlock::NONE) {
                setTile(x, y, nullptr);
            }
        }
        feedMonster(*tile);
        // The power-strike gauges are fed here once the strikes exist.

        switch (tile->_closedType) {
            case ClosedBlock::DIRTY:
                break;
            case ClosedBlock::CHAINED:
                if (data != nullptr) {
                    PlaySound(data->chainBreak);
                }
                breakCover(*tile, "Chain(Clone)", kChainGoneSeconds);
                break;
            default:
                if (tile->_specialType != SpecialBlock::NONE) {
                    found.emplace_back(tile);
                } else {
                    if (tile->parsys) {
                        tile->parsys->play();
                    }
                    if (engine::Animator* animator = animatorOf(*tile)) {
                        animator->setInteger("blink", 0);
                        animator->setTrigger("flash");
                    }
                }
                break;
        }

        auto cleanSlime = [&](Block* neighbour) {
            if (neighbour == nullptr || neighbour->_closedType != ClosedBlock::DIRTY) {
                return;
            }
            if (data != nullptr) {
                PlaySound(data->slimeBreak);
            }
            breakCover(*neighbour, "Slime(Clone)", kSlimeGoneSeconds);
        };
        if (useMoreMatch || focus != nullptr) {
            cleanSlime(blockAt(x - 1, y));
            cleanSlime(blockAt(x + 1, y));
            cleanSlime(blockAt(x, y - 1));
            cleanSlime(blockAt(x, y + 1));
        } else {
            cleanSlime(tile);
        }
        ++count;
    }

    if (found.empty()) {
        _isFilling = true;
    } else {
        if (specials != nullptr) {
            for (Block* fired : *specials) {
                if (fired != nullptr) {
                    fired->denySpecialActivation = true;
                }
            }
        }
        for (const auto& special : found) {
            if (Block* tile = special.get()) {
                ActivateSpecialBlock(*tile);
            }
        }
    }

    if (Block* target = focusRef.get()) {
        if (v.size() == 4) {
            createSpecialBlock(t, *target);
        } else if (v.size() >= 5) {
            createSpecialBlock(
                t == SpecialBlock::MATCHED_CROSS ? SpecialBlock::MATCHED_CROSS : SpecialBlock::MATCHED_5,
                *target);
        }
    }
    blockAfterAttackNum += count;
    return count;
}

void GameSystem_3Match::createSpecialBlock(SpecialBlock t, Block& b) {
    const LevelData* data = LM ? LM->levelData.get() : nullptr;
    if (data == nullptr) {
        return;
    }
    PlaySound(data->specBlockActivate);
    std::string prefab;
    std::string suffix;
    switch (t) {
        case SpecialBlock::MATCHED_4_HOR:
            prefab = data->match4_Hor_BlockPrefab;
            suffix = "hor";
            break;
        case SpecialBlock::MATCHED_4_VER:
            prefab = data->match4_Ver_BlockPrefab;
            suffix = "ver";
            break;
        case SpecialBlock::MATCHED_5:
            prefab = data->match5_BlockPrefab;
            break;
        case SpecialBlock::MATCHED_CROSS:
            prefab = data->match5_Cross_BlockPrefab;
            suffix = "cross";
            break;
        default:
            return;
    }
    engine::GameObject* panel = ui() != nullptr ? ui()->_panel.get() : nullptr;
    engine::GameObject* object =
        engine().instantiate(prefab, panel, b.gameObject().transform().localPosition()).get();
    Block* tile = object != nullptr ? object->getComponent<Block>() : nullptr;
    if (tile == nullptr) {
        if (object != nullptr) {
            world().destroyNow(*object);
        }
        return;
    }
    tile->_posInBoard = b._posInBoard;
    tile->_type = t == SpecialBlock::MATCHED_5 ? CommonBlock::NONE : b._type;
    setTile(static_cast<int>(b._posInBoard.x), static_cast<int>(b._posInBoard.y), tile);
    if (auto* sprite = object->getComponent<engine::Sprite>()) {
        if (t != SpecialBlock::MATCHED_5) {
            sprite->setSpriteName("block_" + EnumLowerName(b._type) + "_" + suffix);
        }
        sprite->setSize(static_cast<int>(_tileSize.x), static_cast<int>(_tileSize.y));
    }
}

void GameSystem_3Match::updateEmptyFill() {
    // A plain fill: the tiles above a hole drop into it and new tiles fall into the cells left at
    // the top, all at once. Fixed stones stay; a hole under one gets a new tile of its own.
    if (!_isFilling || isSpecialActivated || isBlocksMoveToAnim()) {
        return;
    }
    const LevelData* data = LM ? LM->levelData.get() : nullptr;
    const int templates = data != nullptr ? static_cast<int>(data->blockPrefabs.size()) : 0;
    auto& random = engine::RandomStreams::stream("board");
    for (int x = 0; x < columns(); ++x) {
        int target = rows() - 1;
        for (int y = rows() - 1; y >= 0; --y) {
            Block* tile = blockAt(x, y);
            if (tile == nullptr) {
                continue;
            }
            if (tile->_closedType == ClosedBlock::FIXED || tile->isBusy) {
                target = y - 1;
                continue;
            }
            if (target != y) {
                setTile(x, target, tile);
                setTile(x, y, nullptr);
                tile->_posInBoard = {static_cast<float>(x), static_cast<float>(target)};
                tile->moveToY(tilePos(x, target).y);
            }
            --target;
        }
        for (int y = rows() - 1; y >= 0 && templates > 0; --y) {
            if (tileAt(x, y) != nullptr) {
                continue;
            }
            if (auto* fresh = dynamic_cast<Block*>(pushNewItem(random.range(0, templates), x, y))) {
                fresh->_posInBoard = {static_cast<float>(x), static_cast<float>(y)};
                fresh->moveToY(tilePos(x, y).y);
            }
        }
    }
    _isFilling = false;
}
