// Template fields of the UI camera.
#include "ui/framework/UiCamera.h"

void UiCamera::ReadFields(const engine::FieldReader& fields) {
    fields.RequireOnly({"type", "depth", "orthographicSize"});
    depth = fields.Float("depth", 0);
    orthographicSize = fields.Float("orthographicSize", orthographicSize);
}
