// An empty shared object of the model layer; nothing uses it yet.
#pragma once

namespace Pavane::Quillet::Model {

class CoreManager {
public:
    static CoreManager& Instance() {
        static CoreManager instance;
        return instance;
    }
};

}  // namespace Pavane::Quillet::Model
