// Sizing and placing the filter bar's chips by the widths of their names.
#include "lobby/special/ChipRow.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"

namespace special {
namespace {

// The widest label of a chip at its full font size (a chip shows one of two
// labels, normal or selected, with the same name).
float NameWidth(const engine::Node& chip) {
    float widest = 0;
    for (const engine::Text* text : chip.GetComponentsInChildren<engine::Text>(true)) {
        widest = std::max(widest, text->PreferredSize().x);
    }
    return widest;
}

// A short name's chip keeps this share of the grid's cell width.
constexpr float kLeastShare = 0.7f;

}  // namespace

void FitChipsToTheirNames(engine::Node& row, float labelInset) {
    auto* grid = row.GetComponent<engine::GridLayoutGroup>();
    if (grid == nullptr) return;
    std::vector<engine::Node*> chips;
    for (std::size_t i = 0; i < row.ChildCount(); ++i) {
        engine::Node* child = row.Child(i);
        if (child->ActiveSelf() && !child->IsDestroyPending()) chips.push_back(child);
    }
    if (chips.empty()) return;
    const float cell = grid->cellSize.x;
    const float gap = grid->spacing.x;
    const float room = row.Size().x - gap * static_cast<float>(chips.size() - 1);

    std::vector<float> needs;
    for (engine::Node* chip : chips) needs.push_back(NameWidth(*chip) + labelInset);
    if (*std::max_element(needs.begin(), needs.end()) <= cell) {
        // Every name fits the grid's equal cells.
        grid->SetEnabled(true);
        return;
    }
    const float least = cell * kLeastShare;
    std::vector<float> widths;
    for (float need : needs) widths.push_back(std::max(least, need));
    float total = std::accumulate(widths.begin(), widths.end(), 0.0f);
    if (total > room) {
        // Take the excess from what the chips have above the least, in proportion.
        float above = 0;
        for (float w : widths) above += w - least;
        const float excess = std::min(total - room, above);
        for (float& w : widths) {
            if (above > 0) w -= (w - least) / above * excess;
        }
        total = std::accumulate(widths.begin(), widths.end(), 0.0f);
    }

    grid->SetEnabled(false);
    float x = (row.Size().x - total - gap * static_cast<float>(chips.size() - 1)) / 2;
    for (std::size_t i = 0; i < chips.size(); ++i) {
        auto& rect = chips[i]->Rect();
        rect.anchorMin = {0, 0.5f};
        rect.anchorMax = {0, 0.5f};
        rect.sizeDelta = {widths[i], grid->cellSize.y};
        rect.anchoredPosition.x = x + widths[i] * rect.pivot.x;
        rect.anchoredPosition.y = grid->cellSize.y * (rect.pivot.y - 0.5f);
        x += widths[i] + gap;
    }
}

}  // namespace special
