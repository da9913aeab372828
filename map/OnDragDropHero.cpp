/*
 * Brackets a drag with two changes of the grid's sorting mode, so that the child list read at the
 * drop reflects where the cards lie on screen. The list is then turned into order numbers on the
 * page's slides. Each handler passes the event on to the base class as its last step.
 */
#include "map/OnDragDropHero.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "map/HeroSlide.hpp"
#include "map/HeroesGrid.hpp"
#include "map/SliderPage.hpp"

namespace {
// Looks only at the card's direct parent; on null the callers skip the sorting and still finish
// the drag.
engine::Grid* gridOf(engine::GameObject& card) {
    engine::GameObject* parent = card.parent();
    return parent != nullptr ? parent->getComponent<engine::Grid>() : nullptr;
}
}  // namespace

void OnDragDropHero::onDragDropStart() {
    if (engine::Grid* grid = gridOf(gameObject())) {
        grid->setSorting(engine::GridSorting::Horizontal);
    }
    engine::DragDropItem::onDragDropStart();
}

void OnDragDropHero::onDragDropRelease(engine::GameObject* surface) {
    engine::DragDropItem::onDragDropRelease(surface);
}

void OnDragDropHero::onDragDropEnd() {
    engine::Grid* grid = gridOf(gameObject());
    HeroSlide* card = gameObject().getComponent<HeroSlide>();
    SliderPage* page = card != nullptr ? card->sliderPage.get() : nullptr;
    if (grid != nullptr && page != nullptr) {
        // Must be read before the switch to Custom below, while the grid still sorts horizontally.
        const std::vector<engine::GameObject*> listed = grid->childList();
        for (const auto& slideRef : page->heroeSlides) {
            HeroSlide* slide = slideRef.get();
            if (slide == nullptr) {
                continue;
            }
            const auto found = std::find(listed.begin(), listed.end(), &slide->gameObject());
            // Orders count from 1, so the third listed card gets 3; 0 marks a slide that the grid
            // does not list.
            slide->order = found == listed.end() ? 0 : static_cast<int>(found - listed.begin()) + 1;
        }
        grid->setSorting(engine::GridSorting::Custom);
        grid->reposition();
        page->SaveHeroesSortingOrder();
    }
    engine::DragDropItem::onDragDropEnd();
}
