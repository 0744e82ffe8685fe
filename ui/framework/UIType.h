// The form record every screen carries: its layer, show mode and mask look,
// and the flags the manager reads when it opens, hides and closes it. Screens
// set only the layer and the show mode; everything else keeps these defaults.
#pragma once

#include <string>

#include "ui/framework/UIFormsType.h"

struct UIType {
    bool IsClearAllOtherView = false;  // opening first destroys every registered screen
    bool IsClearReverseChange = false;
    bool IsClearPopUp = false;  // opening first destroys every stacked pop-up
    bool IsNeedPush = true;
    bool NoHidePopUp = false;  // not hidden when another pop-up opens above it
    bool IsGuide = false;
    bool CanPopMessage = false;
    bool IsOverAllPop = true;  // may come back whatever normal screen is current
    bool IsRefreshCurrentNormalViewWhenIsLastPopClosed = false;
    bool NeedBind = true;      // bound to the normal screen current when it opens
    bool IsLobbyView = false;  // hidden instead of destroyed when another normal screen opens
    bool IsForcedPop = false;
    bool PopUpNeedAnime = true;  // the opening punch-scale
    bool IsNeedHideWhenGuiding = true;
    UIFormsType UIForms_Type = UIFormsType::Normal;
    UIFormsShowMode UIForms_ShowMode = UIFormsShowMode::Normal;
    UIFormsLucencyType UIForms_LucencyType = UIFormsLucencyType::Translucence;
    bool IsHideNormalView = false;  // hides the current normal screen while open
    std::string LinkUIName;         // the normal screen it is linked to; empty = none
};
