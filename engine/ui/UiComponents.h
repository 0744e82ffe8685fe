// Registers the UI component types under the names templates use.
#pragma once

namespace engine {

void RegisterUiComponents();

}  // namespace engine
