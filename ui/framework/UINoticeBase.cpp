// Handing over to the next notice.
#include "ui/framework/UINoticeBase.h"

#include "ui/framework/PopUpManager.h"

void UINoticeBase::Destroy() {
    UIBase::Destroy();
    if (needPopNext) PopUpManager::Instance().DoPopAction(uiPopType);
}
