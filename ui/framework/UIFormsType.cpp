// Names of the layer and show-mode values, for log lines.
#include "ui/framework/UIFormsType.h"

// Turns layer and show-mode values into string literals, one switch for each enumeration. Neither
// switch has a default, so a compiler that warns about unhandled enumerators can point out a newly
// added one.
const char* ToString(UIFormsType type) {
    switch (type) {
        case UIFormsType::Normal: return "Normal";
        case UIFormsType::Fixed: return "Fixed";
        case UIFormsType::Middle: return "Middle";
        case UIFormsType::PopUp: return "PopUp";
        case UIFormsType::NoviceGuide: return "NoviceGuide";
        case UIFormsType::Front: return "Front";
        case UIFormsType::Waiting: return "Waiting";
    }
    // Reached only by a value outside the enumerators, such as 7 cast to the type.
    return "Unknown";
}

const char* ToString(UIFormsShowMode mode) {
    switch (mode) {
        case UIFormsShowMode::Normal: return "Normal";
        case UIFormsShowMode::ReverseChange: return "ReverseChange";
        case UIFormsShowMode::HideOther: return "HideOther";
        case UIFormsShowMode::PopUp: return "PopUp";
        case UIFormsShowMode::Mixed: return "Mixed";
        case UIFormsShowMode::NoviceGuide: return "NoviceGuide";
        case UIFormsShowMode::Simple: return "Simple";
    }
    return "Unknown";
}
