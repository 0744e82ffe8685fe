// The three enumerations of a screen's form record: the canvas layer its root
// goes on, how the manager treats it next to the other screens, and how the
// shared pop-up mask looks under it.
#pragma once

// Layer; each has a node of the same purpose under the UI canvas.
enum class UIFormsType : int {
    Normal = 0,       // "Normal": full screens (lobby, game screen)
    Fixed = 1,        // "Fixed": its own mask; no screen uses it
    Middle = 2,       // "Middle"
    PopUp = 3,        // "PopUp": stacked dialogs under the shared mask
    NoviceGuide = 4,  // "Novice": the guide overlay
    Front = 5,        // "Front": toasts and the ad-loading overlay
    Waiting = 6,      // left unparented; the "Waiting" node holds the waiting panel
};

enum class UIFormsShowMode : int {
    Normal = 0,         // replaces the current normal screen
    ReverseChange = 1,  // declared only; the manager does nothing with it
    HideOther = 2,      // hides every registered screen
    PopUp = 3,          // pushed on the pop-up stack
    Mixed = 4,          // beside the others; one of the same name is closed first
    NoviceGuide = 5,    // guide overlay
    Simple = 6,         // registered and attached, on no stack
};

enum class UIFormsLucencyType : int {
    Lucency = 0,       // invisible mask that still blocks input
    Translucence = 1,  // black at 180/255
    Impenetrable = 2,  // black at 200/255
    Penetrate = 3,     // no mask; input passes
    OpaqueBlack = 4,   // opaque black
};

const char* ToString(UIFormsType type);
const char* ToString(UIFormsShowMode mode);
