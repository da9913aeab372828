/*
 * Plays the battle by itself through queued touches. Once a frame, sample injects the next step of
 * a running gesture; when none is left it deals with popups, and with none open and the board at
 * rest it picks a swap and queues the drag. The choice lists the swaps, scores each against the
 * board as it would look after the exchange and draws among the best. The gesture queue, the
 * settling count of a popup's button and the counters carry over from frame to frame.
 */
#include "app/BattleBot.hpp"

#include <algorithm>
#include <array>

#include "battle/GameEndPopup.hpp"
#include "battle/UIElements.hpp"
#include "board/Block.hpp"
#include "board/GameSystem_3Match.hpp"
#include "board/SwapCombination.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/input/input_state.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/camera.hpp"

namespace app {
namespace {

// The scores form bands that the length of a run, worth one point a tile, hardly shifts. A run of
// 3 scores 103, the same run with a special in it 403, a run of 4 504, a row and column of 3 each
// 506, and a combination 1000 to 1200.
constexpr int kComboScore = 1000;
constexpr int kSpecialScore = 400;
constexpr int kRunScore = 100;
// The end popup's buttons, the close buttons of the popups the battle opens over the board, and the
// tutorial's next page (its close button shows on the last page).
constexpr const char* kReviveButton = "ReviveButton1";
constexpr const char* kExitButton = "EndPopupExit";
constexpr std::array kCloseButtons = {"CloseButton", "HintCloseButton", "OkButton", "NextArrow"};

bool open(const Block* tile) {
    return tile != nullptr && tile->_closedType == ClosedBlock::NONE && !tile->isBusy;
}

// The tile that stands in (x, y) once the swap has exchanged its two cells.
const Block* afterSwap(const GameSystem_3Match& board, int x, int y, const BattleBot::Swap& swap) {
    if (x == swap.x && y == swap.y) {
        return board.blockAt(swap.tx, swap.ty);
    }
    if (x == swap.tx && y == swap.ty) {
        return board.blockAt(swap.x, swap.y);
    }
    return board.blockAt(x, y);
}

// A tile that can join a run: plain colour, open or chained, not taking part in a special.
CommonBlock matchColour(const Block* tile) {
    // A chained tile counts towards a run although open() bars it from being dragged.
    if (tile == nullptr || tile->isBusy || tile->_type == CommonBlock::NONE ||
        (tile->_closedType != ClosedBlock::NONE && tile->_closedType != ClosedBlock::CHAINED)) {
        return CommonBlock::NONE;
    }
    return tile->_type;
}

struct Line {
    int length = 0;
    bool holdsSpecial = false;
};

Line lineThrough(const GameSystem_3Match& board, int x, int y, int dx, int dy, const BattleBot::Swap& swap) {
    const Block* centre = afterSwap(board, x, y, swap);
    const CommonBlock colour = matchColour(centre);
    Line line;
    // Leaving here also keeps the walk below finite: with NONE as the colour, null tiles would
    // match it and the loop would not stop at them.
    if (colour == CommonBlock::NONE) {
        return line;
    }
    line.length = 1;
    line.holdsSpecial = centre->_specialType != SpecialBlock::NONE;
    for (int direction : {1, -1}) {
        for (int s = 1;; ++s) {
            const Block* tile = afterSwap(board, x + direction * s * dx, y + direction * s * dy, swap);
            if (matchColour(tile) != colour) {
                break;
            }
            ++line.length;
            line.holdsSpecial = line.holdsSpecial || tile->_specialType != SpecialBlock::NONE;
        }
    }
    return line;
}

}  // namespace

BattleBot::BattleBot(engine::Engine& engine, Options options)
    : engine_(engine), options_(options), random_(options.seed, engine::RandomStreams::streamIdOf("bot")) {
    hook_ = engine_.hooks().add(engine::FramePhase::InputSample,
                                [this](engine::Engine& running, float) { sample(running); });
}

BattleBot::~BattleBot() {
    // The hook's lambda holds this, so it must go before the bot does.
    engine_.hooks().remove(hook_);
}

std::vector<BattleBot::Swap> BattleBot::legalSwaps(const GameSystem_3Match& board) {
    std::vector<Swap> swaps;
    board.forEachCell([&](int x, int y, const BoardTile*) {
        if (open(board.blockAt(x, y))) {
            // Looking only towards x + 1 and y + 1 lists each pair once: (2, 3) with (3, 3) comes
            // up from (2, 3) alone.
            for (const auto& [tx, ty] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                if (open(board.blockAt(tx, ty))) {
                    swaps.push_back({x, y, tx, ty});
                }
            }
        }
        return true;
    });
    return swaps;
}

int BattleBot::scoreSwap(const GameSystem_3Match& board, const Swap& swap) {
    const Block* dragged = board.blockAt(swap.x, swap.y);
    const Block* target = board.blockAt(swap.tx, swap.ty);
    if (dragged == nullptr || target == nullptr) {
        return -1;
    }
    if (SwapCombination::Combines(*target, *dragged)) {
        const int bombs = (dragged->_specialType == SpecialBlock::MATCHED_5 ? 1 : 0) +
                          (target->_specialType == SpecialBlock::MATCHED_5 ? 1 : 0);
        return kComboScore + 100 * bombs;
    }
    int best = 0;
    // Both exchanged tiles can complete a run; the better of the two counts, not their sum.
    for (const auto& [x, y] : {std::pair{swap.x, swap.y}, std::pair{swap.tx, swap.ty}}) {
        const Line row = lineThrough(board, x, y, 1, 0, swap);
        const Line column = lineThrough(board, x, y, 0, 1, swap);
        const int longest = std::max(row.length, column.length);
        int score = 0;
        if (row.length >= 3 && column.length >= 3) {
            score = kSpecialScore + 100 + row.length + column.length;
        } else if (longest >= 4) {
            score = kSpecialScore + 100 + longest;
        } else if (longest >= 3 &&
                   ((row.length >= 3 && row.holdsSpecial) || (column.length >= 3 && column.holdsSpecial))) {
            // The special must lie in a line that itself reaches 3; one in the shorter line does
            // not count.
            score = kSpecialScore + longest;
        } else if (longest >= 3) {
            score = kRunScore + longest;
        }
        best = std::max(best, score);
    }
    return best;
}

std::optional<BattleBot::Swap> BattleBot::chooseSwap(const GameSystem_3Match& board) {
    const std::vector<Swap> swaps = legalSwaps(board);
    if (swaps.empty()) {
        return std::nullopt;
    }
    // Starting at -1 lets a swap that scores 0 still be taken, so tied is never empty after the
    // loop.
    int best = -1;
    std::vector<Swap> tied;
    for (const Swap& swap : swaps) {
        const int score = scoreSwap(board, swap);
        if (score > best) {
            best = score;
            tied.clear();
        }
        if (score == best) {
            tied.push_back(swap);
        }
    }
    // range leaves out its upper bound, so three tied swaps give an index of 0 to 2.
    Swap chosen = tied[static_cast<std::size_t>(random_.range(0, static_cast<std::int32_t>(tied.size())))];
    // Either tile may be the dragged one.
    if (random_.range(0, 2) == 1) {
        chosen = {chosen.tx, chosen.ty, chosen.x, chosen.y};
    }
    return chosen;
}

engine::Vec2 BattleBot::screenOfCell(GameSystem_3Match& board, int x, int y) const {
    engine::GameObject* panel = board.uiElms ? board.uiElms->_panel.get() : nullptr;
    const engine::Vec2 local = board.tilePos(x, y);
    // Tile positions are local to the panel, so its transform carries a shift of the panel into
    // the touch point.
    const engine::Vec3 world =
        panel != nullptr ? panel->transform().transformPoint({local.x, local.y, 0.0f}) : engine::Vec3{};
    return board._camera->worldToScreen(world);
}

void BattleBot::tap(engine::Engine& engine, engine::GameObject& button, GameSystem_3Match& board) {
    (void)engine;
    const engine::Vec2 at = board._camera->worldToScreen(button.transform().position());
    touches_.tap(at);
    ++taps_;
    seenButton_.clear();
    seenFrames_ = 0;
}

bool BattleBot::handlePopups(engine::Engine& engine, GameSystem_3Match* board) {
    engine::World& world = engine.world();
    const bool popupOpen = PopupsContainer::Current(world) != PopupsContainer::PopupType::NONE;
    auto* endPopup = endPopup_.find(world);
    if (!popupOpen && endPopup == nullptr) {
        seenButton_.clear();
        seenFrames_ = 0;
        return false;
    }
    // True without a tap keeps the bot off the board while a popup is there but cannot be used
    // yet.
    if (board == nullptr || !board->_camera || (endPopup != nullptr && endPopup->freezeButtons)) {
        return true;
    }
    std::vector<std::string> wanted;
    if (endPopup != nullptr) {
        if (revivesTaken_ < options_.revives) {
            wanted.emplace_back(kReviveButton);
        }
        wanted.emplace_back(kExitButton);
    }
    wanted.insert(wanted.end(), kCloseButtons.begin(), kCloseButtons.end());
    // The first usable name wins, so the revive comes before the exit and the end popup's buttons
    // before the close buttons; a missing or disabled one is passed over.
    for (const std::string& name : wanted) {
        engine::GameObject* button = engine::findObject(world, name);
        auto* clickable = button != nullptr ? button->getComponent<engine::Button>() : nullptr;
        if (clickable == nullptr || !clickable->isEnabled()) {
            continue;
        }
        // The popup opens with a scale tween: tap once its button has stood still a while.
        if (seenButton_ != name) {
            seenButton_ = name;
            seenFrames_ = 0;
        }
        // With the default of 40, the first 39 frames only count and the tap comes on the 40th.
        if (++seenFrames_ < options_.popupSettleFrames) {
            return true;
        }
        if (name == kReviveButton) {
            ++revivesTaken_;
        } else if (name == kExitButton) {
            leftBattle_ = true;
        }
        tap(engine, *button, *board);
        return true;
    }
    return true;
}

void BattleBot::sample(engine::Engine& engine) {
    engine::InputState& input = engine.input();
    if (touches_.injectNext(input)) {
        return;
    }
    auto* board = board_.find(engine.world());
    if (handlePopups(engine, board) || board == nullptr || !board->_camera || board->_gameEnd) {
        return;
    }
    // A swap picked while tiles move or a cell is empty would be judged on a board that is about
    // to change.
    if (board->_gameState != GameState::GAME_PLAYING || board->isBlocksMoveToAnim() ||
        board->hasEmptyCell()) {
        return;
    }
    const std::optional<Swap> swap = chooseSwap(*board);
    if (!swap) {
        return;
    }
    const engine::Vec2 from = screenOfCell(*board, swap->x, swap->y);
    const engine::Vec2 to = screenOfCell(*board, swap->tx, swap->ty);
    touches_.down(from);
    touches_.move(to);
    touches_.up(to);
    // The touch goes down in this frame; the early return at the top of sample delivers the move
    // and the release in later frames. swaps_ counts drags begun, whether or not the board accepts
    // them.
    touches_.injectNext(input);
    ++swaps_;
}

}  // namespace app
