// The board's destruction of a group and the new special it leaves.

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

namespace {

// The cover is shrunk instead of removed at once, because its particles hang below it and need it
// alive until the delay is over.
constexpr float kCoverGoneScale = 0.01f;
constexpr float kChainGoneSeconds = 1.0f;
constexpr float kSlimeGoneSeconds = 0.5f;

engine::Animator* animatorOf(Block& block) {
    auto* component = block.gameObject().getComponent<engine::AnimatorComponent>();
    return component != nullptr ? &component->animator() : nullptr;
}

}  // namespace

// Adds one point to the monster's gauge for a tile of its colour, unless the monster is targeting
// or attacking. The two values match by the names EnumName gives, not by number. Tiles of type
// NONE, such as a MATCHED_5 special, never feed it.
void GameSystem_3Match::feedMonster(const Block& block) {
    Monster* monster = _monster.get();
    if (monster == nullptr || monsterTargets || monsterAttacks || block._type == CommonBlock::NONE ||
        EnumName(monster->_monsterBlock) != EnumName(block._type)) {
        return;
    }
    monster->_monsterBlockCurrent += 1.0f;
    engine::Sprite* gauge = ui() != nullptr ? ui()->_monsterBlock.get() : nullptr;
    // The maximum is checked before dividing; a point that brings the count to 5 of 10 fills the
    // gauge to 0.5. The count itself grows even without a gauge.
    if (gauge != nullptr && monster->_monsterBlockMax > 0.0f) {
        gauge->setFillAmount(monster->_monsterBlockCurrent / monster->_monsterBlockMax);
    }
}

void GameSystem_3Match::breakCover(Block& block, const char* childName, float destroyDelay) {
    // The tile is open from here on even if the cover object is missing. This also makes a second
    // break of the same slime in one pass do nothing.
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

int GameSystem_3Match::destroyBlocks(const BlockList& v, Block* focusTo, bool useMoreMatch, SpecialBlock t,
                                     const BlockList* specials) {
    const LevelData* data = LM ? LM->levelData.get() : nullptr;
    Block* focus = focusTo;
    // The search starts at index 1, so the first tile of a group never becomes the focus: a plain
    // run of four leaves its special on the second tile. Covered tiles and specials are passed
    // over because they keep their cell. If no tile fits, no special is made.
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
    // The activations started below run before the focus is used again, so it is held as a handle
    // and not as a bare pointer.
    const engine::ComponentRef<Block> focusRef(focus);

    // Specials are collected first and fired after the loop, so that no activation starts while
    // `v` is still being worked through.
    std::vector<engine::ComponentRef<Block>> found;
    int count = 0;
    for (Block* tile : v) {
        // A firing special is busy and usually FIXED too, so blasts that overlap it neither count
        // it nor fire it again.
        if (tile == nullptr || tile->_closedType == ClosedBlock::FIXED || tile->isBusy) {
            continue;
        }
        const int x = static_cast<int>(tile->_posInBoard.x);
        const int y = static_cast<int>(tile->_posInBoard.y);
        // Only this very tile leaves its cell: a tile that has fallen in since stays.
        if (tile->_closedType == ClosedBlock::NONE && tile->_specialType == SpecialBlock::NONE &&
            tileAt(x, y) == tile) {
            // Covered tiles and specials keep their cell here: a chain or slime only opens, and a
            // special still has to fire from its place.
            setTile(x, y, nullptr);
        }
        // Covered tiles feed the monster and the power strike as well, and this happens before
        // their cover is broken.
        feedMonster(*tile);
        if (engine::GameObject* gauge = FeedPowerStrike(tile->_type)) {
            sendFlyingDot(*tile, *gauge);
        }

        // The cover shields what is under it: a chained special loses its chain in this pass but
        // does not fire.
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
        // A match cleans slime next to its tiles, so a tile at (3, 4) reaches (2, 4), (4, 4), (3,
        // 3) and (3, 5). A blast, called with neither match nor focus, cleans just the slimed
        // tiles it hits.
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

    // The refill is asked for only when no special was hit. Otherwise the board stays as it is, so
    // the blasts about to be listed find their tiles in place, and a later call that hits no
    // special sets the flag.
    if (found.empty()) {
        _isFilling = true;
    } else {
        if (specials != nullptr) {
            for (Block* fired : *specials) {
                if (fired != nullptr) {
                    // Marks the specials that caused this call, since the ones they hit now carry
                    // the phase on. It has to happen before the new activations start, because
                    // Fire clears the mark on its own tile.
                    fired->denySpecialActivation = true;
                }
            }
        }
        // Each activation's first step runs here, making its tile busy and FIXED before the next.
        for (const auto& special : found) {
            if (special) {
                startRoutine(ActivateSpecialBlock(special));
            }
        }
    }

    if (Block* target = focusRef.get()) {
        // Comes last because the new special takes the cell the focus has just left. The size of
        // `v` decides, not the count: 4 tiles keep kind `t`, while 5 in a row arrive as
        // MATCHED_4_HOR and become MATCHED_5.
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

// Leaves the cell of `b` untouched when level data, kind or template does not yield a tile. The
// new tile's _specialType is not set here, so the template has to carry it.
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
    // MATCHED_5 has no colour of its own; the other kinds keep the colour of the group and can
    // match again.
    tile->_type = t == SpecialBlock::MATCHED_5 ? CommonBlock::NONE : b._type;
    setTile(static_cast<int>(b._posInBoard.x), static_cast<int>(b._posInBoard.y), tile);
    if (auto* sprite = object->getComponent<engine::Sprite>()) {
        if (t != SpecialBlock::MATCHED_5) {
            // A BLUE tile turned into MATCHED_4_HOR asks for "block_blue_hor". MATCHED_5 keeps the
            // sprite of its template, which is why it has no suffix above.
            sprite->setSpriteName("block_" + EnumLowerName(b._type) + "_" + suffix);
        }
        sprite->setSize(static_cast<int>(_tileSize.x), static_cast<int>(_tileSize.y));
    }
}
