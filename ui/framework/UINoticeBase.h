// A screen that is one of a queue of notices: when it is destroyed it opens
// the next notice queued for its view (PopUpManager), unless told not to.
#pragma once

#include <string>

#include "ui/framework/UIBase.h"

class UINoticeBase : public UIBase {
public:
    // The view whose queue it belongs to ("Global", "League", ...).
    std::string uiPopType;
    bool needPopNext = true;

    void Destroy() override;
};
