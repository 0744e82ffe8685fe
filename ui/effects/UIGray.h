// Greys an image through the grey UI material ("Materials/UI-Grayscale"), and
// gives it back its colours. The renderer draws the grey copy itself; the
// material is looked up once, and a missing one leaves images in colour.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

namespace engine {
class Image;
}

class UIGray {
public:
    static constexpr const char* kMaterialPath = "Materials/UI-Grayscale";

    // The grey material, loaded on first use; null (logged "null") when it is missing.
    static std::shared_ptr<const nlohmann::ordered_json> GetGrayMat();
    static void SetUIGray(engine::Image& graphic);
    static void Recovery(engine::Image& graphic);

    static inline std::shared_ptr<const nlohmann::ordered_json> grayMat;
};
