#pragma once
// A grid lays its children out in cells: along x (Horizontal) or along y (Vertical), starting a new
// line after maxPerLine cells (0: one line). Children are placed in the order of the sorting: as
// they are (None), by name, by local x (left first), by local y (top first), or by the custom sort.
// Inactive children are left out (and so have no place) unless hideInactive is off.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/video/draw_list.hpp"

namespace engine {

enum class GridArrangement { Horizontal, Vertical };
enum class GridSorting { None, Alphabetic, Horizontal, Vertical, Custom };

class Grid : public Component {
  public:
    // Negative: a before b; positive: b before a; 0: either.
    using Comparator = std::function<int(GameObject& a, GameObject& b)>;

    GridArrangement arrangement() const { return arrangement_; }
    void setArrangement(GridArrangement arrangement) { arrangement_ = arrangement; }
    float cellWidth() const { return cellWidth_; }
    float cellHeight() const { return cellHeight_; }
    void setCellSize(float width, float height) {
        cellWidth_ = width;
        cellHeight_ = height;
    }
    int maxPerLine() const { return maxPerLine_; }
    void setMaxPerLine(int cells) { maxPerLine_ = cells < 0 ? 0 : cells; }
    // Which point of the laid-out block sits on the grid's origin (TopLeft: the first cell's centre).
    void setPivot(Pivot pivot) { pivot_ = pivot; }

    GridSorting sorting() const { return sorting_; }
    void setSorting(GridSorting sorting) { sorting_ = sorting; }
    void setComparator(Comparator comparator) { comparator_ = std::move(comparator); }
    bool hideInactive() const { return hideInactive_; }
    void setHideInactive(bool hide) { hideInactive_ = hide; }
    // Children glide to their cells (springs) instead of jumping.
    void setAnimateSmoothly(bool smooth) { animateSmoothly_ = smooth; }

    // The children that take part, in the order of the current sorting.
    std::vector<GameObject*> childList();
    // Places the children now.
    void reposition();
    // Places them at this grid's next update (and at its start).
    void requestReposition() { repositionNow_ = true; }
    bool repositionPending() const { return repositionNow_; }
    // Called after each reposition.
    void setOnReposition(std::function<void()> callback) { onReposition_ = std::move(callback); }

  protected:
    // The custom sort; by default a stable sort by the comparator (no comparator: order kept).
    // Subclasses may replace it.
    virtual void sortCustom(std::vector<GameObject*>& children);

    void start() override { reposition(); }
    void update(float dtSeconds) override;

  private:
    GridArrangement arrangement_ = GridArrangement::Horizontal;
    float cellWidth_ = 200.0f;
    float cellHeight_ = 200.0f;
    int maxPerLine_ = 0;
    Pivot pivot_ = Pivot::TopLeft;
    GridSorting sorting_ = GridSorting::None;
    Comparator comparator_;
    bool hideInactive_ = true;
    bool animateSmoothly_ = false;
    bool repositionNow_ = false;
    std::function<void()> onReposition_;
};

}  // namespace engine
