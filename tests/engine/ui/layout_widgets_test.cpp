// Grids, scroll views, sliders and drag-and-drop, driven through the scenario harness and the
// pointer router.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/harness/scenario.hpp"
#include "engine/ui/drag_drop_item.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_input_router.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace engine {
namespace {

using testing_ui::screenAt;

// Touches put into the scenario reach the widgets through the router. Tests give points in UI
// units with the origin at the screen centre, and screenAt turns them into screen positions.
class LayoutWidgets : public ::testing::Test {
  protected:
    // Makes a square white sprite under the parent. It takes no ClickArea here; tests add one
    // where the card has to be hit by a touch.
    GameObject& card(const std::string& name, GameObject& parent, Vec3 at, int size = 100) {
        GameObject& object = s_.world().createObject(name, &parent);
        object.transform().setLocalPosition(at);
        Sprite& sprite = object.addComponent<Sprite>();
        sprite.setSpriteName("white");
        sprite.setSize(size, size);
        return object;
    }
    // Touch down, move in steps (one frame each), release.
    void dragAlong(std::vector<Vec2> uiPoints) {
        // The path must hold at least one point, since front() and back() are read unchecked. Each
        // event gets its own frame, so four points make one press, three moves and a release at
        // the last point.
        s_.touchDown(screenAt(uiPoints.front().x, uiPoints.front().y));
        s_.runFrames(1);
        for (std::size_t i = 1; i < uiPoints.size(); ++i) {
            s_.touchMove(screenAt(uiPoints[i].x, uiPoints[i].y));
            s_.runFrames(1);
        }
        s_.touchUp(screenAt(uiPoints.back().x, uiPoints.back().y));
        s_.runFrames(2);
    }
    std::vector<std::string> names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> out;
        for (GameObject* o : objects) {
            out.push_back(o->name());
        }
        return out;
    }

    // Must stay declared before router_, which is built from its engine; members are destroyed in
    // reverse, so the router also goes first.
    Scenario s_;
    PointerRouter router_{s_.engine()};
};

// A grid whose custom sort is replaced, as game grids do.
class ByNumberGrid : public Grid {
  protected:
    // Sorts by the number after the first character, largest first, so c10 comes before c2. A name
    // without digits there makes std::stoi throw.
    void sortCustom(std::vector<GameObject*>& children) override {
        std::stable_sort(children.begin(), children.end(), [](GameObject* a, GameObject* b) {
            return std::stoi(a->name().substr(1)) > std::stoi(b->name().substr(1));
        });
    }
};

TEST_F(LayoutWidgets, GridPlacesChildrenInTheOrderOfItsSorting) {
    GameObject& holder = s_.world().createObject("Grid");
    Grid& grid = holder.addComponent<ByNumberGrid>();
    grid.setCellSize(100, 50);
    grid.setMaxPerLine(2);
    card("c2", holder, {30, 0});
    card("c10", holder, {-50, 0});
    card("c1", holder, {10, 0});
    // If hidden children were counted, c7 would show up in every expected order, for example
    // between c10 and c2 in the custom one.
    card("c7", holder, {0, 0}).setActive(false);  // hidden: no place

    // The four orders all differ, so a sorting that is ignored can't pass. None keeps creation
    // order, Alphabetic compares text and puts "c10" before "c2", and Horizontal goes by x: -50,
    // 10, 30.
    const struct {
        GridSorting sorting;
        std::vector<std::string> order;
    } cases[] = {
        {GridSorting::None, {"c2", "c10", "c1"}},
        {GridSorting::Alphabetic, {"c1", "c10", "c2"}},
        {GridSorting::Horizontal, {"c10", "c1", "c2"}},
        {GridSorting::Custom, {"c10", "c2", "c1"}},
    };
    for (const auto& c : cases) {
        // Positions from the layout, not from the previous case's reposition.
        s_.find("c2")->transform().setLocalPosition({30, 0, 0});
        s_.find("c10")->transform().setLocalPosition({-50, 0, 0});
        s_.find("c1")->transform().setLocalPosition({10, 0, 0});
        grid.setSorting(c.sorting);
        EXPECT_EQ(names(grid.childList()), c.order);
        grid.reposition();
        // Two per row, rows going down, the first cell at the origin.
        const Vec3 expected[] = {{0, 0, 0}, {100, 0, 0}, {0, -50, 0}};
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(s_.find(c.order[i])->transform().localPosition(), expected[i]) << c.order[i];
        }
    }

    // A comparator serves without a subclass.
    Grid& plain = s_.world().createObject("Plain").addComponent<Grid>();
    // Created as b then a, so the expected a, b can't come from creation order. The comparator
    // returns a signed three-way result like string::compare, not a less-than bool.
    card("b", plain.gameObject(), {});
    card("a", plain.gameObject(), {});
    plain.setSorting(GridSorting::Custom);
    plain.setComparator([](GameObject& a, GameObject& b) { return a.name().compare(b.name()); });
    EXPECT_EQ(names(plain.childList()), (std::vector<std::string>{"a", "b"}));
}

TEST_F(LayoutWidgets, ScrollViewSpringSettlesExactlyOnItsTarget) {
    GameObject& view = s_.world().createObject("View");
    ScrollView& scroll = view.addComponent<ScrollView>();
    const struct {
        float strength;
        int maxFrames;
    } cases[] = {{1000.0f, 1}, {8.0f, 400}};
    for (const auto& c : cases) {
        // The target depends on the strength, so the second case has a real way to go: from -1420,
        // where the first one ended, to -428.
        const Vec3 target{-420.0f - c.strength, 0.0f, 0.0f};
        TweenHandle spring = scroll.springTo(target, c.strength);
        int frames = 0;
        // The cap of 1000 frames turns a spring that never ends into a failed check instead of a
        // hang.
        while (spring.isActive() && frames < 1000) {
            s_.runFrames(1);
            ++frames;
        }
        EXPECT_LE(frames, c.maxFrames) << "strength " << c.strength;
        // Compared exactly, so the spring has to land on the target itself and not merely stop
        // close to it.
        EXPECT_EQ(view.transform().localPosition(), target) << "strength " << c.strength;
    }
}

TEST_F(LayoutWidgets, DraggingScrollsTheContentAndSpringsBackInsideTheWindow) {
    GameObject& view = s_.world().createObject("View");
    ScrollView& scroll = view.addComponent<ScrollView>();
    // The window is 200 wide and the two pages span 400, so the content may rest anywhere from x =
    // 0 to x = -200.
    scroll.panel().setClipping({0, 0}, {200, 200});
    GameObject& page1 = card("Page1", view, {0, 0}, 200);
    card("Page2", view, {200, 0}, 200);
    page1.addComponent<ClickArea>();
    s_.find("Page2")->addComponent<ClickArea>();

    // Drag left by 120 from a page (pages take no drag: it bubbles to the scroll view).
    dragAlong({{50, 0}, {10, 0}, {-30, 0}, {-70, 5}});
    EXPECT_FLOAT_EQ(view.transform().localPosition().x, -120.0f);
    EXPECT_FLOAT_EQ(view.transform().localPosition().y, 0.0f) << "horizontal only";

    // Dragging beyond the last page springs back to it.
    dragAlong({{50, 0}, {0, 0}, {-60, 0}, {-100, 0}});
    s_.runSeconds(3.0f);
    EXPECT_NEAR(view.transform().localPosition().x, -200.0f, 0.05f);

    // A flick: the movement of the frame in which the finger lifts counts too.
    s_.touchDown(screenAt(0, 0));
    s_.runFrames(1);
    s_.touchMove(screenAt(20, 0));
    s_.runFrames(1);
    // The finger jumps from 20 to 100 with no move event between. Starting at -200, the full 100
    // gives -100; counting only the move would leave the view at -180.
    s_.touchUp(screenAt(100, 0));
    s_.runFrames(1);
    EXPECT_FLOAT_EQ(view.transform().localPosition().x, -100.0f);
}

TEST_F(LayoutWidgets, SliderValueFollowsThePointerAndNamesItselfCurrent) {
    GameObject& bar = s_.world().createObject("Music");
    Sprite& back = bar.addComponent<Sprite>();
    back.setSpriteName("white");
    back.setSize(400, 40);
    Slider& slider = bar.addComponent<Slider>();
    Sprite& fill = *card("Fill", bar, {}).getComponent<Sprite>();
    slider.setForeground(&fill);
    GameObject& thumb = card("Thumb", bar, {});
    slider.setThumb(thumb.handle());
    std::vector<float> seen;
    // current() is set only while the handlers run; the check at the end of the test expects null
    // again.
    slider.addChangeHandler([&](Slider& changed) {
        EXPECT_EQ(Slider::current(), &changed);
        seen.push_back(changed.value());
    });

    // The tap lands 300 units from the left end of a 400 wide bar, hence 0.75, and the thumb is
    // placed at the same x = 100.
    s_.tap(screenAt(100, 0));  // three quarters along a bar from -200 to 200
    s_.runFrames(2);
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(thumb.transform().localPosition().x, 100.0f);

    // Values outside 0 to 1 are clamped before they are stored, and the handler sees the clamped
    // value.
    const struct {
        float given;
        float stored;
    } cases[] = {{-3.0f, 0.0f}, {7.0f, 1.0f}, {0.3f, 0.3f}};
    for (const auto& c : cases) {
        slider.setValue(c.given);
        EXPECT_FLOAT_EQ(slider.value(), c.stored);
    }
    slider.setValue(0.3f);  // unchanged: no call
    // One entry for the whole tap and one for each of the three changes; the repeated 0.3 adds
    // none.
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.0f, 1.0f, 0.3f}));
    EXPECT_EQ(Slider::current(), nullptr);
}

// Records the hooks in the order they run, around the base handling.
class RecordingItem : public DragDropItem {
  public:
    // Not owned: the test has to set it before the first drag, and the vector must live as long as
    // hooks can run.
    std::vector<std::string>* log = nullptr;

  protected:
    void onDragDropStart() override {
        log->push_back("start");
        DragDropItem::onDragDropStart();
    }
    // Logs before calling the base, so the entry comes ahead of whatever the base does with the
    // drop. The surface may be null when nothing lies under the item.
    void onDragDropRelease(GameObject* surface) override {
        log->push_back(std::string("release:") + (surface != nullptr ? surface->name() : "none"));
        DragDropItem::onDragDropRelease(surface);
    }
    void onDragDropEnd() override {
        // Reads the parent at the end of the drag, which shows where the release has left the
        // item. The item must have a parent by then.
        log->push_back("end:parent=" + gameObject().parent()->name());
        DragDropItem::onDragDropEnd();
    }
};

TEST_F(LayoutWidgets, DragDropRunsStartReleaseEndAndDropsIntoContainers) {
    GameObject& row = s_.world().createObject("Row");
    Grid& grid = row.addComponent<Grid>();
    grid.setCellSize(120, 120);
    grid.setSorting(GridSorting::Horizontal);
    card("A", row, {0, 0}).addComponent<ClickArea>();
    card("B", row, {120, 0}).addComponent<ClickArea>();
    GameObject& dragged = card("C", row, {240, 0});
    std::vector<std::string> log;
    dragged.addComponent<RecordingItem>().log = &log;

    // card() needs a parent, so Bin is made under the first root and then detached, which leaves
    // it outside the row.
    GameObject& bin = card("Bin", *s_.world().roots().front(), {0, -400}, 200);
    bin.setParent(nullptr);
    bin.addComponent<ClickArea>();
    bin.addComponent<DragDropContainer>();

    // Dropped between A and B: it stays in the row, and the row's grid sorts it into second place.
    dragAlong({{240, 0}, {200, 0}, {120, 0}, {40, 10}});
    EXPECT_EQ(log, (std::vector<std::string>{"start", "release:A", "end:parent=Row"}))
        << "the surface is what lies under the item, not the item itself";
    // The finger moved 200 to the left, taking C from x = 240 to about 40, between A at 0 and B at
    // 120. The horizontal sorting makes it second, and the 120 wide cells then put it at x = 120.
    EXPECT_EQ(names(grid.childList()), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(dragged.transform().localPosition(), (Vec3{120, 0, 0}));

    log.clear();
    // Starts at 120 because C now sits in the second cell, and ends at (10, -390), well inside the
    // 200 wide Bin around (0, -400).
    dragAlong({{120, 0}, {120, -100}, {100, -300}, {10, -390}});
    EXPECT_EQ(log, (std::vector<std::string>{"start", "release:Bin", "end:parent=Bin"}));
    EXPECT_FALSE(dragged.getComponent<RecordingItem>()->isDragging());
}

}  // namespace
}  // namespace engine
