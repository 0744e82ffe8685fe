// Object identity and the anchor that weak handles watch.
#include "engine/scene/Object.h"

namespace engine {
namespace {
std::int64_t g_nextId = 1;
}

Object::Object() : anchor_(std::make_shared<Object*>(this)), id_(g_nextId++) {}

Object::Object(const Object&) : Object() {}

Object::~Object() = default;

}  // namespace engine
