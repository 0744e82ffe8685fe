// A score star: shows one cell of a matched path with its bars for 0.5 s,
// flies to the score counter, and reports its arrival once (one point each).
#pragma once
#include <functional>
#include <vector>

#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Vector.h"
#include "play/view/LineItem.h"

namespace play {

class Star : public engine::Cloneable<Star, LineItem> {
public:
    static constexpr const char* POOL_TAG = "StarItem";

    engine::Vec3 flyPos{};
    bool flyFlag = false;
    float timer = 0;
    int index = 0;
    engine::RoutineHandle returnTask;

    // `cellRow` answers the row of the star's cell when it takes off: a slide
    // may have moved the cell since, and lower rows fly longer.
    void initLine(int index, const std::vector<Point>& points, int height, engine::Vec3 flyPos,
                  std::function<int()> cellRow, bool isSpecial);
    void fly();
    void DestroyThis() override;
    void SetFlyFlag(bool flag) { flyFlag = flag; }
    void SetIndex(int i) { index = i; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::function<int()> cellRow_;
    bool reported_ = false;
};

}  // namespace play
