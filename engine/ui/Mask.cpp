/*
 * Reads the mask's single optional setting, which is on when absent.
 */
#include "engine/ui/Mask.h"

namespace engine {

void Mask::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "showMaskGraphic"});
    showMaskGraphic = f.Bool("showMaskGraphic", true);
}

}  // namespace engine
