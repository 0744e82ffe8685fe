// One message of the message bus: its name (a MyMessage code) and an optional payload.
#pragma once

#include <any>
#include <utility>

class KeyValuesUpdate {
public:
    KeyValuesUpdate(int key, std::any values) : key_(key), values_(std::move(values)) {}

    int Key() const { return key_; }
    // Empty when the message carries nothing; receivers read it with std::any_cast.
    const std::any& Values() const { return values_; }

private:
    int key_;
    std::any values_;
};
