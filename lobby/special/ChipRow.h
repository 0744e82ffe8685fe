// The filter bar's topic chips sized to their names: a long name in one
// language ("Landschaften") gets a wider chip instead of a font far smaller
// than its neighbours'. While every name fits the row's equal grid cells the
// grid lays them out; otherwise each chip takes its name's width (short ones
// keep most of a cell), and when the names need more than the row has, the
// wide chips give back room first and their labels' best fit takes the rest.
#pragma once

namespace engine {
class Node;
}

namespace special {

// Lays the row's live children out left to right, centred in the row, with
// the grid's cell height and spacing; `labelInset` is the room a chip keeps
// around its label.
void FitChipsToTheirNames(engine::Node& row, float labelInset);

}  // namespace special
