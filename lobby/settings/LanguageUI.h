// The language picker: the twelve interface languages, each in its own
// words, the stored one marked. Picking another selects it at once; every
// open screen rewrites its texts, and "language_changed" goes out on the
// broadcast bus for the keyed text components.
//   LanguageUI::Create();
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "lobby/settings/LanguageItem.h"
#include "ui/framework/UIBase.h"

class LanguageUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* CloseBtn = "btn_close";
        static constexpr const char* TitleText = "TitleText";
        static constexpr const char* RowTemplate = "LanguageItem";
        static constexpr const char* Holder = "Scroll View/Viewport/Content";
    };

    std::vector<LanguageItem> _languags;
    std::vector<engine::NodeRef> items;

    LanguageUI();
    static std::shared_ptr<LanguageUI> Create();
    void Init();
    void Refresh();
    void OnChangeLanguage(const std::string& language);
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "LanguageUI"; }

private:
    void Attach();

    int languageHandler_ = 0;
    bool subscribed_ = false;
};
