// Gives a component type its Clone() from its copy constructor:
//   class Spinner : public engine::Cloneable<Spinner> { ... };
//   class Image : public engine::Cloneable<Image, Graphic> { ... };  // Graphic derives from Component
// Handles held as fields are copied as they are (they still watch the originals).
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

template <class Self, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace engine
