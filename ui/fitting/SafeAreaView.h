// Fits the main areas of a screen to the 1080-wide portrait design: on a
// screen taller than 9:16 the areas grow in height up to 2160; on a wider one
// the whole design shrinks to fit the height. Letterbox frames around the
// areas get their "Left", "Right", "Top" and "Bottom" bars sized at the end of
// the frame. Template fields: "areas" and "maskAreas" (paths below this node),
// "matchWidth", "matchHeight", "minRatio", "maxRatio", "maxShowWidthRatio".
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector.h"

class SafeAreaView : public engine::Cloneable<SafeAreaView> {
public:
    std::vector<engine::NodeRef> areas;
    std::vector<engine::NodeRef> maskAreas;
    float matchWidth = 1080;
    float matchHeight = 1920;
    float minRatio = 0.5f;
    float maxRatio = 0.5625f;
    float maxShowWidthRatio = 2.2f;
    float scale = 1;
    int lastWidth = 0;
    int lastHeight = 0;

    // The whole screen counts as safe here; the notch is CanvasHelper's.
    static engine::Rect GetSafeArea();
    void ResetSafeArea();
    engine::Routine ResetMaskArea(engine::Vec2 areaPos, engine::Vec2 areaSize, engine::Vec3 areaScale);
    static void SetWidth(engine::Node& rect, float width);
    static void SetHeight(engine::Node& rect, float height);

    void ReadFields(const engine::FieldReader& fields);

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void SizeMaskAreas(engine::Vec2 areaPos, engine::Vec2 areaSize, engine::Vec3 areaScale);
    std::vector<std::string> areaPaths_;
    std::vector<std::string> maskAreaPaths_;
};
