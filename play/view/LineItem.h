// One cell of a drawn path: bars from the cell's centre toward the previous
// and the next cell of the path. Bars are half a cell plus 10 units long, so
// the segments of neighbouring cells overlap into one continuous line.
#pragma once
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "play/model/Point.h"

namespace play {

class LineItem : public engine::Cloneable<LineItem> {
public:
    engine::NodeRef lineU, lineD, lineL, lineR;

    // The segment of points[index], with bars `height` / 2 + 10 long.
    void initLine(int index, const std::vector<Point>& points, int height);
    void checkShowLine(Point now, Point next);
    void hideAllLine();
    virtual void DestroyThis();
};

}  // namespace play
