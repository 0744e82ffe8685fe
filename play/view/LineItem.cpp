// Path line segment; see LineItem.h.
#include "play/view/LineItem.h"

#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "play/view/ViewPaths.h"

namespace play {

// Draws one path cell by lighting the bars that point to its neighbours. initLine() looks up the
// four bars, hides and sizes them, then has checkShowLine() switch on one for the previous and one
// for the next point. An end cell therefore shows a single bar, and a path of one point shows
// none.
void LineItem::initLine(int index, const std::vector<Point>& points, int height) {
    engine::Node& node = GetNode();
    lineU = node.Find(TipItemPaths::LineU);
    lineD = node.Find(TipItemPaths::LineD);
    lineL = node.Find(TipItemPaths::LineL);
    lineR = node.Find(TipItemPaths::LineR);
    hideAllLine();
    // Integer division: a height of 75 gives 37 + 10 = 47.
    const float length = static_cast<float>(height / 2 + 10);
    const float thickness = lineU ? lineU->Rect().sizeDelta.x : 10.0f;
    for (auto* bar : {lineU.Get(), lineD.Get()}) {
        if (bar) bar->Rect().sizeDelta = {thickness, length};
    }
    for (auto* bar : {lineL.Get(), lineR.Get()}) {
        if (bar) bar->Rect().sizeDelta = {length, thickness};
    }
    const int last = static_cast<int>(points.size()) - 1;
    // An index outside the path leaves the bars hidden.
    if (index < 0 || index > last) return;
    if (index > 0) checkShowLine(points[std::size_t(index)], points[std::size_t(index - 1)]);
    if (index != last) checkShowLine(points[std::size_t(index)], points[std::size_t(index + 1)]);
}

// x grows downward and y to the right: from (2, 3) to (3, 3) lights lineD.
void LineItem::checkShowLine(Point now, Point next) {
    if (next.x < now.x && lineU) lineU->SetActive(true);
    if (next.x > now.x && lineD) lineD->SetActive(true);
    if (next.y < now.y && lineL) lineL->SetActive(true);
    if (next.y > now.y && lineR) lineR->SetActive(true);
}

void LineItem::hideAllLine() {
    for (auto* bar : {lineU.Get(), lineD.Get(), lineL.Get(), lineR.Get()}) {
        if (bar) bar->SetActive(false);
    }
}

void LineItem::DestroyThis() { engine::Destroy(&GetNode()); }

}  // namespace play
