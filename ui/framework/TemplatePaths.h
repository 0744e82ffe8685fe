// The node paths a screen looks up in its template, declared once as a table
// that the screen's code reads its paths from and the template validator
// walks, so a renamed node fails a test instead of a tap.
//   inline constexpr TemplatePath kGold{"TopArea/Gold/Text", NodeKind::Text};
//   ui.SetText(kGold.path, "300");
#pragma once

#include <string_view>

// What the screen expects on the node: only that it exists, or a component.
enum class NodeKind { Node, Text, Image, Button, Canvas, Grid, ScrollRect, Animation };

struct TemplatePath {
    const char* path;
    NodeKind kind = NodeKind::Node;

    constexpr operator std::string_view() const { return path; }
};
