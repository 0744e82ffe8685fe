// Names, paths and mask constants of the screen framework.
#pragma once

#include <string>

// Holds the template paths, tags and node names that the screen manager looks things up by, along
// with mask colours and a few string getters. The canvas node names are matched against the nodes
// of the canvas that is found or loaded, so a name changed on one side only leaves the manager
// without that layer, and its screens end up as roots of the scene.
class SysDefine {
public:
    static constexpr const char* SYS_PATH_CANVAS = "Prefabs/UIBase/UICanvas";
    static constexpr const char* SYS_PATH_UICAMERA = "Prefabs/UIBase/UICamera";
    static constexpr const char* SYS_PATH_UIFormConfigJson = "Config/Index/PrefabPathJson";
    static constexpr const char* SYS_PATH_SpriteConfigJson = "Config/Index/SpriteIndex";
    static constexpr const char* SYS_PATH_ConfigJson = "Config/Index/ConfigIndex";
    // Searched for before the template at SYS_PATH_CANVAS is loaded, and again afterwards to find
    // the layers, so the template itself must carry this tag.
    static constexpr const char* SYS_TAG_CANVAS = "_TagCanvas";
    static constexpr const char* SYS_TAG_UICAMERA = "_TagUICamera";
    static constexpr const char* SYS_CANVAS_NORMAL_NODE_NAME = "Normal";
    static constexpr const char* SYS_CANVAS_FIXED_NODE_NAME = "Fixed";
    static constexpr const char* SYS_CANVAS_POPUP_NODE_NAME = "PopUp";
    static constexpr const char* SYS_CANVAS_WAITING_NODE_NAME = "Waiting";
    static constexpr const char* SYS_CANVAS_FRONT_NODE_NAME = "Front";
    static constexpr const char* SYS_CANVAS_MIDDLE_NODE_NAME = "Middle";
    static constexpr const char* SYS_CANVAS_NOVICE_NODE_NAME = "Novice";
    // Active only while the manager's block count is above zero.
    static constexpr const char* SYS_CANVAS_BLOCK_NODE_NAME = "BlockInput";
    static constexpr const char* SYS_CANVAS_UISCRIPTS_NODE_NAME = "_UIScripts";
    static constexpr const char* SYS_CANVAS_POPLAYERMASK_NODE_NAME = "PopLayerMask";
    static constexpr const char* SYS_CANVAS_FIXEDLAYERMASK_NODE_NAME = "FixedLayerMask";
    static constexpr float SYS_UIMASK_LUCENCY_COLOR_RGB = 1.0f;
    static constexpr float SYS_UIMASK_LUCENCY_COLOR_RGB_A = 0.0f;
    static constexpr float SYS_UIMASK_TRANSLUCENCY_COLOR_RGB = 0.0f;
    // Colour channels run from 0 to 1, so 180 of 255 becomes about 0.71. The f suffixes matter:
    // integer division would give 0.
    static constexpr float SYS_UIMASK_TRANSLUCENCY_COLOR_RGB_A = 180.0f / 255.0f;
    static constexpr float SYS_UIMASK_IMPENETRABLE_COLOR_RGB = 0.0f;
    // About 0.78, a little darker than the translucent mask.
    static constexpr float SYS_UIMASK_IMPENETRABLE_COLOR_RGB_A = 200.0f / 255.0f;
    static constexpr float SYS_UIMASK_OPAQUE_BLACK_COLOR_RGB = 0.0f;
    static constexpr float SYS_UIMASK_OPAQUE_BLACK_COLOR_RGB_A = 1.0f;
    static constexpr float SYS_UICAMERA_DEPTH_INCREMENT = 100.0f;

    // Declared for the screens' own tags; nothing reads them.
    static constexpr const char* SYS_TAG_VIEW = "_TagView";
    static constexpr const char* SYS_TAG_PLAYER = "_TagPlayer";
    static constexpr const char* SYS_TAG_ENEMY = "_TagEnemy";
    static constexpr const char* SYS_TAG_NPC = "_TagNPC";

    // Offered, used by nothing: the desktop build is neither Android nor iPhone,
    // so the streaming-assets paths get the "file://" prefix.
    static std::string GetUIFormsConfigFilePath();
    static std::string GetLogPath();
    static std::string GetUIFormsConfigFileRootNodeName() { return "UIFormsConfigInfo"; }
    static std::string GetLogRootNodeName() { return "SystemConfigInfo"; }
};
