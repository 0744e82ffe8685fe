// Plain records of the bus's vocabulary; nothing fills or reads them yet.
#pragma once

#include <string>
#include <vector>

struct KeyValuesNode {
    std::string Key;
    std::string Value;
};

struct KeyValuesInfo {
    std::vector<KeyValuesNode> ConfigInfo;
};
