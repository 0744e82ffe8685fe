// Laying out the design areas and the letterbox bars for the screen's shape.
#include "ui/fitting/SafeAreaView.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"

namespace {

// A missing key is an empty list; a value that is no array, or an item that is no string, is
// reported through Fail under the key's name.
std::vector<std::string> Paths(const engine::FieldReader& fields, std::string_view key) {
    std::vector<std::string> out;
    const auto* raw = fields.Raw(key);
    if (raw == nullptr) return out;
    if (!raw->is_array()) fields.Fail(key, "expected an array of child paths");
    for (const auto& item : *raw) {
        if (!item.is_string()) fields.Fail(key, "expected an array of child paths");
        out.push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace

void SafeAreaView::ReadFields(const engine::FieldReader& fields) {
    fields.RequireOnly({"type", "areas", "maskAreas", "matchWidth", "matchHeight", "minRatio", "maxRatio",
                        "maxShowWidthRatio"});
    areaPaths_ = Paths(fields, "areas");
    maskAreaPaths_ = Paths(fields, "maskAreas");
    // The current value is passed as the fallback, so a template that omits a number keeps the
    // member's default.
    matchWidth = fields.Float("matchWidth", matchWidth);
    matchHeight = fields.Float("matchHeight", matchHeight);
    minRatio = fields.Float("minRatio", minRatio);
    maxRatio = fields.Float("maxRatio", maxRatio);
    maxShowWidthRatio = fields.Float("maxShowWidthRatio", maxShowWidthRatio);
}

engine::Rect SafeAreaView::GetSafeArea() {
    return {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

void SafeAreaView::OnWake() {
    // A path that leads nowhere is logged and skipped, and the remaining areas are still laid out.
    auto resolve = [this](const std::vector<std::string>& paths, std::vector<engine::NodeRef>& into) {
        for (const auto& path : paths) {
            if (engine::Node* node = GetNode().Find(path)) {
                into.emplace_back(node);
            } else {
                engine::LogError("SafeAreaView: no area \"" + path + "\" below " + GetNode().Name());
            }
        }
    };
    resolve(areaPaths_, areas);
    resolve(maskAreaPaths_, maskAreas);
    // Taken before the first layout, so the first OnUpdate does not see a change and lay
    // everything out again.
    lastWidth = engine::Screen::Width();
    lastHeight = engine::Screen::Height();
    ResetSafeArea();
}

void SafeAreaView::OnUpdate() {
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    if (width != lastWidth || height != lastHeight) {
        engine::LogInfo("Screen resolution changes to: " + std::to_string(width) + "x" + std::to_string(height));
        ResetSafeArea();
    }
    lastWidth = width;
    lastHeight = height;
}

// Works in design units, where matchWidth spans the screen's width, and then scales the areas. It
// can be called again at will, since each value is set afresh from the screen and not added to the
// last one.
void SafeAreaView::ResetSafeArea() {
    if (areas.empty()) return;
    const float W = static_cast<float>(engine::Screen::Width());
    const float H = static_cast<float>(engine::Screen::Height());
    if (W <= 0 || H <= 0) return;
    const engine::Rect safe = GetSafeArea();
    scale = safe.width / W;
    // The height in design units that fills the screen: 1080x2400 gives 1080 / 0.45 = 2400, and
    // 1536x2048 gives 1080 / 0.75 = 1440.
    const float cover = matchWidth / (W / H) / scale;
    float areaHeight;
    // Wider than maxRatio: the height stays at 1080 / 0.5625 = 1920 and the scale shrinks instead.
    // For a cover of 1440 it becomes 1440 / 1920 = 0.75, so the area shows 810 by 1440.
    if (cover < matchWidth / maxRatio) {
        areaHeight = matchWidth / maxRatio;
        scale *= cover / areaHeight;
    } else {
        // Taller screens gain height up to 1080 / 0.5 = 2160. With a cover of 2400, 240 units are
        // left over for the top and bottom bars.
        areaHeight = std::min(cover, matchWidth / minRatio);
    }
    // Zero as long as GetSafeArea returns the full width.
    const float x = matchWidth * ((safe.width - W) / W) * 0.5f;
    for (const auto& ref : areas) {
        engine::Node* area = ref.Get();
        if (area == nullptr) continue;
        auto& rect = area->Rect();
        // With both anchors on one point, sizeDelta is the area's size itself and not a margin to
        // its parent.
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.sizeDelta = {matchWidth, areaHeight};
        rect.localScale = {scale, scale, 1};
        rect.anchoredPosition = {x, 0, rect.anchoredPosition.z};
    }
    // The bars wait for a routine, which is started only on an active node.
    if (!maskAreas.empty() && GetNode().ActiveInHierarchy()) {
        StartRoutine(ResetMaskArea({x, 0}, {matchWidth, areaHeight}, {scale, scale, 1}));
    }
}

// The arguments are taken by value because the routine resumes after its caller has returned;
// references to the caller's temporaries would dangle.
engine::Routine SafeAreaView::ResetMaskArea(engine::Vec2 areaPos, engine::Vec2 areaSize, engine::Vec3 areaScale) {
    if (maskAreas.empty()) co_return;
    // SizeMaskAreas reads the frames' sizes, so it runs after the rest of the frame's work on
    // them.
    co_await engine::EndOfFrame();
    SizeMaskAreas(areaPos, areaSize, areaScale);
}

void SafeAreaView::SizeMaskAreas(engine::Vec2 areaPos, engine::Vec2 areaSize, engine::Vec3 areaScale) {
    const float shownHeight = areaSize.y * areaScale.y;
    const float x = areaPos.x, offsetY = 0;
    for (const auto& ref : maskAreas) {
        engine::Node* frame = ref.Get();
        if (frame == nullptr) continue;
        const engine::Vec2 size = frame->Size();
        const float w = size.x, h = size.y;
        if (engine::Node* left = frame->Find("Left")) {
            // The side bars leave a strip of shown height times maxShowWidthRatio. With x 0, a
            // frame 4000 wide and a shown height of 1440, the strip is 3168 and each bar 416; a
            // frame narrower than the strip gets bars of zero.
            SetWidth(*left, std::max(0.0f, (x + w - shownHeight * maxShowWidthRatio) / 2));
        }
        if (engine::Node* right = frame->Find("Right")) {
            SetWidth(*right, std::max(0.0f, (w - shownHeight * maxShowWidthRatio - x) / 2));
        }
        if (engine::Node* top = frame->Find("Top")) SetHeight(*top, (h - shownHeight + offsetY) / 2);
        if (engine::Node* bottom = frame->Find("Bottom")) SetHeight(*bottom, (h - shownHeight - offsetY) / 2);
    }
}

// Adds the gap between the wanted and the current size, because sizeDelta equals the size only
// when the anchors coincide. A bar now 100 wide that should be 160 gains 60, whatever its anchors;
// a second call adds nothing.
void SafeAreaView::SetWidth(engine::Node& rect, float width) {
    rect.Rect().sizeDelta.x += std::max(0.0f, width) - rect.Size().x;
}

void SafeAreaView::SetHeight(engine::Node& rect, float height) { rect.Rect().sizeDelta.y += height - rect.Size().y; }
