// A label: text in the game's fonts at a size in canvas units, aligned in its
// rectangle, wrapped or not, with <color> rich text. A label with a
// localisation key asks the registered localiser for its text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Cloneable.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Template names: "upperLeft" ... "lowerRight", and "left", "center", "right" for the middle row.
std::optional<TextAnchor> TextAnchorFromName(std::string_view name);

class Text : public Cloneable<Text, Graphic> {
public:
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    // Shrinks the font (not below minSize) until the text fits the rectangle.
    bool bestFit = false;
    int minSize = 10;

    const std::string& GetText() const {
        FollowKey();
        return text_;
    }
    // The code's own text: the label stops following its key.
    void SetText(std::string text) {
        text_ = std::move(text);
        key_.clear();
    }
    const std::string& Key() const { return key_; }
    // Looks the key up now and again whenever the localiser's texts change;
    // the label's current text is the fallback for a key the table lacks.
    void SetKey(std::string key);

    // Size the text takes at the current settings, in canvas units.
    Vec2 PreferredSize() const;

    void Draw(UiDraw& draw) override;
    // Text raycasts hit the label's rectangle like any graphic.
    void ReadFields(const FieldReader& fields);

    using Localiser = std::function<std::string(const std::string& key, const std::string& fallback)>;
    static void SetLocaliser(Localiser localiser);
    // The localiser's texts changed (another language): every keyed label
    // looks its key up again before it is next read or drawn.
    static void RefreshKeyedTexts();

private:
    TextStyle StyleFor(float pixelScale, float widthPixels) const;
    void FollowKey() const;

    mutable std::string text_;
    std::string key_;
    std::string fallback_;
    mutable unsigned keyedGeneration_ = 0;
};

}  // namespace engine
