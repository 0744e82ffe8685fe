// One reminder's texts.
#pragma once

#include <string>

struct LocalNotificationData {
    std::string title;
    std::string content;
};
