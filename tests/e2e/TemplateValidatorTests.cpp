// Every packed template and scene loads with every component type of the game
// registered, as the game binary would load it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <type_traits>

#include "app/GameApp.h"
#include "core/util/TarnHelper.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/util/TarnHelper.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/gallery/GalleryUI.h"
#include "lobby/gold/GetGoldUI.h"
#include "lobby/debug/DebugUI.h"
#include "lobby/gold/GoldNotEnoughUI.h"
#include "lobby/settings/IntroductionUI.h"
#include "lobby/settings/LanguageUI.h"
#include "lobby/settings/SettingUI.h"
#include "lobby/settings/UILanguageItem.h"
#include "lobby/spare/LoadingUI.h"
#include "lobby/spare/NoviceGuideUI.h"
#include "lobby/store/StoreController.h"
#include "lobby/store/StoreVideoItem.h"
#include "lobby/rate/RateUI.h"
#include "engine/ui/InputField.h"
#include "play/end/LoseUI.h"
#include "play/end/PauseUI.h"
#include "play/end/RebornUI.h"
#include "play/end/RewardLevelUI.h"
#include "play/end/SurpriseRewardUI.h"
#include "play/game/GameUIPaths.h"
#include "play/view/ViewPaths.h"
#include "play/win/WinUIPaths.h"
#include "ui/views/AdLoadingUI.h"
#include "ui/views/AdVideoUI.h"
#include "ui/views/ConfirmDialogUI.h"
#include "ui/views/ConsentUI.h"
#include "ui/views/GuideUI.h"
#include "ui/views/HintUI.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Loads the game's packed templates and scenes from disk and checks that the nodes the code asks
// for exist and carry the right component. The fixture prepares component registration and the
// file source, which every load below relies on. Most tests first build a table of template, path
// and expected component, then load each template and resolve its paths. Some lookups use
// Node::Find and others TarnHelper::FindTheChild, to match how the game code reaches the node. A
// failed ASSERT ends its test at once, usually because the next line would dereference the result,
// while a failed EXPECT lets the remaining rows report too.
class TemplateValidatorTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so this setup runs again before every one of
    // them. The engine member is constructed before this body starts, so an engine already exists
    // when the calls below run.
    TemplateValidatorTest() {
        // Registration precedes every load, because the tests ask nodes for game types such as
        // StoreController and LoadingUI. When several tests run in one process the call repeats,
        // so it has to tolerate being run more than once.
        RegisterGameComponents();
        engine::TemplateLoader::SetSource(engine::FileTemplateSource(GAME_RESOURCE_DIR));
    }
    // Lives as long as the fixture. The loading panel test hands its tree to this engine's active
    // scene, so the nodes it inspects stay alive until the test ends.
    engine::Engine engine;
};

// Walks both resource folders and loads whatever JSON it finds, so a new template is covered
// without being added to a list.
TEST_F(TemplateValidatorTest, every_template_and_scene_loads) {
    const fs::path root = GAME_RESOURCE_DIR;
    int templates = 0;
    for (const char* folder : {"Prefabs", "Scenes"}) {
        // The directory iterator throws on a folder that does not exist, so an absent one is
        // skipped here. The count at the end still fails the test if nothing was loaded.
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            // Leaves out other file types and also ordinary subfolders, which the recursive
            // iterator reports as entries of their own.
            if (entry.path().extension() != ".json") continue;
            // The loader takes names relative to the resource root, without extension and with
            // forward slashes on every platform. A file Prefabs/Sub/Item.json under the root
            // becomes "Prefabs/Sub/Item".
            std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
            std::string error;
            // A scene is read as a document and then built by BuildScene, while a template goes
            // through Load in one call.
            if (std::string(folder) == "Scenes") {
                auto doc = engine::TemplateLoader::Read(path);
                // The next line dereferences doc.json, so an unreadable scene stops the whole
                // walk. A scene that reads but does not build is only recorded, and the walk goes
                // on.
                ASSERT_TRUE(doc.json) << path;
                EXPECT_TRUE(engine::TemplateLoader::BuildScene(*doc.json, doc.file, &error)) << path << ": " << error;
            } else {
                EXPECT_TRUE(engine::TemplateLoader::Load(path, &error)) << path << ": " << error;
            }
            ++templates;
        }
    }
    // Counts scenes as well as templates. Without this check a wrong resource root would make the
    // test pass with nothing loaded.
    EXPECT_GT(templates, 0);
}

// Checks exact paths: each row names a template, a path from its root and the component the node
// there must have.
TEST_F(TemplateValidatorTest, the_gold_pop_ups_and_the_stand_in_video_find_their_paths) {
    // The argument serves only to carry a type: remove_pointer_t turns engine::Text* back into
    // engine::Text inside the returned predicate. The pointer's value is never read, which is why
    // the calls below can pass typed null pointers.
    auto has = [](auto component) {
        return [](const engine::Node& n) { return n.GetComponent<std::remove_pointer_t<decltype(component)>>() != nullptr; };
    };
    const auto text = has(static_cast<engine::Text*>(nullptr));
    const auto image = has(static_cast<engine::Image*>(nullptr));
    const auto button = has(static_cast<engine::Button*>(nullptr));
    const auto canvas = has(static_cast<engine::Canvas*>(nullptr));
    // The text members point at literals and path constants and own nothing, so a row must not be
    // given the c_str() of a temporary string.
    struct Lookup {
        const char* templatePath;
        const char* child;  // empty: the root
        // Each predicate lambda has its own type, and std::function lets them share one column.
        std::function<bool(const engine::Node&)> ok;
    };
    using Gold = GoldNotEnoughUI::Paths;
    using Reward = GetGoldUI::Paths;
    using Video = AdVideoUI::Paths;
    // Rows for the same template are independent. The gold counter paths appear for both GameUI
    // and MainUI, since the same constants must resolve in either screen.
    const Lookup lookups[] = {
        {"Prefabs/GoldNotEnoughUI", Gold::CloseBtn, button},
        {"Prefabs/GoldNotEnoughUI", Gold::AdBtn, button},
        {"Prefabs/GoldNotEnoughUI", Gold::AdBtnText, text},
        {"Prefabs/GoldNotEnoughUI", Gold::TitleText, text},
        {"Prefabs/GoldNotEnoughUI", Gold::HintText, text},
        // The counters a paying pop-up lifts need a canvas of their own.
        {"Prefabs/GameUI", Gold::TopAreaGold, canvas},
        {"Prefabs/GameUI", Gold::TopAreaGoldText, text},
        {"Prefabs/MainUI", Gold::TopAreaGold, canvas},
        {"Prefabs/MainUI", Gold::TopAreaGoldText, text},
        {"Prefabs/GetGoldUI", "", button},
        {"Prefabs/GetGoldUI", Reward::Rays, image},
        {"Prefabs/GetGoldUI", Reward::Title, text},
        {"Prefabs/GetGoldUI", Reward::Value, text},
        {"Prefabs/AdVideoUI", Video::Video, button},
        {"Prefabs/AdVideoUI", Video::Rays, image},
        {"Prefabs/AdVideoUI", Video::Coin, image},
        {"Prefabs/AdVideoUI", Video::Network, text},
        {"Prefabs/AdVideoUI", Video::Countdown, image},
        {"Prefabs/AdVideoUI", Video::CountdownText, text},
        {"Prefabs/AdVideoUI", Video::CloseBtn, button},
        {"Prefabs/ConsentUI", ConsentUI::Paths::Title, text},
        {"Prefabs/ConsentUI", ConsentUI::Paths::Body, text},
        {"Prefabs/ConsentUI", ConsentUI::Paths::AgreeBtn, button},
        {"Prefabs/ConsentUI", ConsentUI::Paths::RefuseBtn, button},
    };
    // Loads the template afresh for each row. The loaded root owns the tree, so the node pointer
    // is valid only within its own pass of the loop.
    for (const Lookup& lookup : lookups) {
        std::string error;
        auto root = engine::TemplateLoader::Load(lookup.templatePath, &error);
        ASSERT_TRUE(root) << lookup.templatePath << ": " << error;
        // Direct paths: the code finds them so, not by a search below.
        const engine::Node* node = *lookup.child ? root->Find(lookup.child) : root.get();
        ASSERT_NE(node, nullptr) << lookup.templatePath << " lacks " << lookup.child;
        // The predicate takes a reference, so the null check above has to stay an ASSERT.
        EXPECT_TRUE(lookup.ok(*node)) << lookup.templatePath << ": " << lookup.child << " lacks its component";
    }
}

// The lobby's pop-ups, the store entries, the spare screens and the level's
// end pop-ups: every path the code looks up is found below its template the way the code finds it (the
// path first, then a search by name), with the component the code uses there.
TEST_F(TemplateValidatorTest, the_lobby_screens_find_their_paths) {
    // What the node at a path must offer. Node asks only that it exists; each other value stands
    // for one component type tested in the switch below.
    enum class Kind { Node, Text, Image, Button, Scroll, Store, Entry, Loading, Animator };
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a Kind added without a check.
    const auto ok = [](const engine::Node& n, Kind kind) {
        switch (kind) {
            case Kind::Node: return true;
            case Kind::Text: return n.GetComponent<engine::Text>() != nullptr;
            case Kind::Image: return n.GetComponent<engine::Image>() != nullptr;
            case Kind::Button: return n.GetComponent<engine::Button>() != nullptr;
            case Kind::Scroll: return n.GetComponent<engine::ScrollRect>() != nullptr;
            case Kind::Store: return n.GetComponent<StoreController>() != nullptr;
            case Kind::Entry: return n.GetComponent<StoreVideoItem>() != nullptr;
            case Kind::Loading: return n.GetComponent<LoadingUI>() != nullptr;
            case Kind::Animator: return n.GetComponent<engine::Animator>() != nullptr;
        }
        // Reached only for a value outside the enumerators, which then counts as a failed check.
        return false;
    };
    // Holds std::string rather than const char* because several rows are joined at run time, such
    // as the numbered gallery slots and the store entries.
    struct Lookup {
        std::string templatePath;
        std::string below;  // the node the path is looked up from; empty: the root
        // Empty means the starting node itself, which is how a component on a template's root is
        // checked.
        std::string path;
        Kind kind;
    };
    std::vector<Lookup> lookups;
    // Gives every listed path the same template and starting node. The text is copied into the
    // rows, so the initializer list may end with the call.
    const auto add = [&](const std::string& file, const std::string& below, std::initializer_list<std::pair<const char*, Kind>> paths) {
        for (const auto& [path, kind] : paths) lookups.push_back({file, below, path, kind});
    };
    using S = SettingUI::Paths;
    add("Prefabs/SettingUI", "",
        {{S::CloseBtn, Kind::Button}, {S::SoundSwitch, Kind::Button}, {S::MusicSwitch, Kind::Button},
         {S::VibrateSwitch, Kind::Button}, {S::PrivacyBtn, Kind::Button}, {S::LanguageBtn, Kind::Button},
         {S::MailBtn, Kind::Button}, {S::IntroBtn, Kind::Button}, {S::TitleText, Kind::Text},
         {S::SoundText, Kind::Text}, {S::MusicText, Kind::Text}, {S::VibrateText, Kind::Text},
         {S::PrivacyText, Kind::Text}, {S::LanguageText, Kind::Text}, {S::MailText, Kind::Text},
         {S::IntroText, Kind::Text}, {S::VersionText, Kind::Text}});
    // Each switch row has its own OnImage and OffImage, so the lookup starts at the row. Started
    // from the template root, a search by name could be satisfied by another row's image.
    for (const char* row : {S::SoundSwitch, S::MusicSwitch, S::VibrateSwitch}) {
        lookups.push_back({"Prefabs/SettingUI", row, "OnImage", Kind::Image});
        lookups.push_back({"Prefabs/SettingUI", row, "OffImage", Kind::Image});
    }
    using L = LanguageUI::Paths;
    add("Prefabs/LanguageUI", "", {{L::CloseBtn, Kind::Button}, {L::TitleText, Kind::Text},
                                   {L::RowTemplate, Kind::Button}, {L::Holder, Kind::Node}});
    using R = UILanguageItem::Paths;
    // These paths are relative to the row template, not to the language screen's root.
    add("Prefabs/LanguageUI", L::RowTemplate, {{R::Normal, Kind::Node}, {R::NormalText, Kind::Text},
                                               {R::Select, Kind::Node}, {R::SelectText, Kind::Text}});
    using I = IntroductionUI::Paths;
    add("Prefabs/IntroductionUI", "",
        {{I::CloseBtn, Kind::Button}, {I::Title, Kind::Text}, {I::PropTitle, Kind::Text}, {I::No, Kind::Text},
         {I::An, Kind::Text}, {I::Two, Kind::Text}, {I::Three, Kind::Text}, {I::Shuffle, Kind::Text},
         {I::Exchange, Kind::Text}, {I::Hint, Kind::Text}});
    using G = GalleryUI::Paths;
    add("Prefabs/GalleryUI", "",
        {{G::GoldText, Kind::Text}, {G::HintText, Kind::Text}, {G::BackBtn, Kind::Button}, {G::Title, Kind::Text},
         {G::Grid, Kind::Node}, {G::GridTemplate, Kind::Node}, {G::Preview, Kind::Node}, {G::StripView, Kind::Scroll},
         {G::Strip, Kind::Node}, {G::StripTemplate, Kind::Node}});
    add("Prefabs/GalleryUI", G::Preview,
        {{G::PreviewTitle, Kind::Text}, {G::BigItem, Kind::Node}, {G::HeartBtn, Kind::Button},
         {G::HeartIcon, Kind::Image}, {G::HeartIconLiked, Kind::Image}, {G::DownloadBtn, Kind::Button},
         {G::PreviewBackBtn, Kind::Button}});
    // The starting node is itself nested, so its path is joined from the preview and the big item.
    // The photo must be an Image here, while in the grid and strip templates below it must be a
    // Button.
    add("Prefabs/GalleryUI", std::string(G::Preview) + "/" + G::BigItem, {{G::ItemPhoto, Kind::Image}, {G::ItemLoading, Kind::Node}});
    add("Prefabs/GalleryUI", G::GridTemplate,
        {{G::ItemPhoto, Kind::Button}, {G::ItemLoading, Kind::Node}, {G::ItemHeart, Kind::Image}});
    // The strip's cell differs from the grid's in one part: it needs a mask image where the grid's
    // cell needs a heart.
    add("Prefabs/GalleryUI", G::StripTemplate,
        {{G::ItemPhoto, Kind::Button}, {G::ItemLoading, Kind::Node}, {G::ItemMask, Kind::Image}});
    using T = GalleryUI::ItemPaths;
    add("Prefabs/GalleryItem", "",
        {{T::Title, Kind::Text}, {T::Choose, Kind::Node}, {T::Unlock, Kind::Node}, {T::UnlockBtn, Kind::Node},
         {T::AdBtn, Kind::Button}, {T::PayBtn, Kind::Button}, {T::PayValue, Kind::Text}});
    // Slots are numbered from 1 up to and including kPictures. For n = 1 the paths are SlotPrefix,
    // "1" and then SlotImage or SlotMask. The image must have its component, but the mask need
    // only exist.
    for (int n = 1; n <= T::kPictures; ++n) {
        const std::string slot = T::SlotPrefix + std::to_string(n);
        lookups.push_back({"Prefabs/GalleryItem", "", slot + T::SlotImage, Kind::Image});
        lookups.push_back({"Prefabs/GalleryItem", "", slot + T::SlotMask, Kind::Node});
    }
    // The first row proves that the layout node carries StoreController; the next call uses that
    // node as the starting point for the list's content.
    add("Prefabs/MainUI", "", {{"ShopArea/StoreLayout", Kind::Store}});
    add("Prefabs/MainUI", "ShopArea/StoreLayout", {{StoreController::kListContent, Kind::Node}});
    using E = StoreVideoItem::Paths;
    for (const char* entry : {"CoinItem", "GemItem"}) {
        // For "CoinItem" this gives ShopArea/StoreLayout/, then the kListContent path, then
        // /CoinItem. The entry is first checked for StoreVideoItem at that path, and then its
        // button, red dot and texts are looked up from it.
        const std::string at = std::string("ShopArea/StoreLayout/") + StoreController::kListContent + "/" + entry;
        lookups.push_back({"Prefabs/MainUI", "", at, Kind::Entry});
        add("Prefabs/MainUI", at, {{E::BtnBuy, Kind::Button}, {E::RedDot, Kind::Image}, {E::Uses, Kind::Text},
                                   {E::Amount, Kind::Text}});
    }
    // The two counters belong to the main screen and not to a store entry, so they are looked up
    // from the template's root.
    add("Prefabs/MainUI", "", {{E::TopAreaGold, Kind::Node}, {E::TopAreaGem, Kind::Node}});
    using N = NoviceGuideUI::Paths;
    add("Prefabs/NoviceGuide", "", {{N::Title, Kind::Text}, {N::ErrTipLabel, Kind::Text}, {N::TipLabel, Kind::Text},
                                    {N::OKBtn, Kind::Button}});
    // Step items must be clickable, while the steps themselves need only exist. Both loops follow
    // the arrays in NoviceGuideUI::Paths, so a longer array is covered without a change here.
    for (const char* item : N::StepItems) lookups.push_back({"Prefabs/NoviceGuide", "", item, Kind::Button});
    for (const char* step : N::Steps) lookups.push_back({"Prefabs/NoviceGuide", "", step, Kind::Node});
    // With both the starting node and the path empty, the root itself is tested: the guide's root
    // needs an Animator, and the loading screen's root in the next row needs LoadingUI.
    lookups.push_back({"Prefabs/NoviceGuide", "", "", Kind::Animator});
    lookups.push_back({"Prefabs/LoadingUI", "", "", Kind::Loading});
    using P = play::PauseUI::Paths;
    // The on and off marks need only exist here, whereas the settings screen's OnImage and
    // OffImage must be images.
    add("Prefabs/PauseUI", "",
        {{P::ContinueBtn, Kind::Button}, {P::HomeBtn, Kind::Button}, {P::ReStarBtn, Kind::Button},
         {P::SoundSwitch, Kind::Button}, {P::MusicSwitch, Kind::Button}, {P::SoundOn, Kind::Node},
         {P::SoundOff, Kind::Node}, {P::MusicOn, Kind::Node}, {P::MusicOff, Kind::Node}, {P::TitleText, Kind::Text},
         {P::SoundText, Kind::Text}, {P::MusicText, Kind::Text}});
    using B = play::RebornUI::Paths;
    add("Prefabs/RebornUI", "",
        {{B::AdRebornBtn, Kind::Button}, {B::AdRebornText, Kind::Text}, {B::CloseBtn, Kind::Button},
         {B::CloseText, Kind::Text}, {B::Heart, Kind::Image}, {B::TitleText, Kind::Text}, {B::HintText, Kind::Text}});
    using O = play::LoseUI::Paths;
    add("Prefabs/LoseUI", "",
        {{O::ReStartBtn, Kind::Button}, {O::ReStartText, Kind::Text}, {O::AdBtn, Kind::Button},
         {O::AdBtnText, Kind::Text}, {O::TitleText, Kind::Text}, {O::CheckPointText, Kind::Text},
         {O::TimeOutText, Kind::Text}});
    // The lose pop-up lifts the game screen's gold counter.
    add("Prefabs/GameUI", "", {{O::TopAreaGold, Kind::Node}, {O::TopAreaGoldText, Kind::Text}});
    using W = play::RewardLevelUI::Paths;
    // AdBtn, GemBtn and SkipBtn are checked for existence only; PlayBtn is the one that must have
    // a Button.
    add("Prefabs/RewardLevelUI", "",
        {{W::PlayBtn, Kind::Button}, {W::PlayIcon, Kind::Node}, {W::PlayText, Kind::Text}, {W::AdBtn, Kind::Node},
         {W::GemBtn, Kind::Node}, {W::SkipBtn, Kind::Node}, {W::PhotoBg, Kind::Node}, {W::Photo, Kind::Image},
         {W::TipText, Kind::Text}, {W::GuideUI, Kind::Node}});
    add("Prefabs/RewardLevelUI", W::GuideUI, {{W::GuideFinger, Kind::Node}});
    using U = play::SurpriseRewardUI::Paths;
    add("Prefabs/SurpriseRewardUI", "", {{U::TitleText, Kind::Text}, {U::HintText, Kind::Text}});
    for (const char* gift : U::Gifts) lookups.push_back({"Prefabs/SurpriseRewardUI", "", gift, Kind::Button});
    // The framework's own views.
    const auto view = [](const char* name) { return std::string("Prefabs/") + name; };
    add(view(HintUI::Paths::Template), "", {{HintUI::Paths::Content, Kind::Text}});
    add(view(AdLoadingUI::Paths::Template), "",
        {{AdLoadingUI::Paths::Spinner, Kind::Image}, {AdLoadingUI::Paths::Content, Kind::Text}});
    using C = ConfirmDialogUI::Paths;
    add(view(C::Template), "", {{C::BtnClose, Kind::Button}, {C::BtnConfirm, Kind::Button},
                                {C::TextTitle, Kind::Text}, {C::TextContent, Kind::Text}});
    using D = GuideUI::Paths;
    add(view(D::Template), "", {{D::TipLabel, Kind::Text}, {D::Tip, Kind::Node}, {D::Button, Kind::Button}});

    // Every row gets a fresh tree, so no lookup depends on an earlier one. The trace names the
    // template, start and path, which the shorter messages below leave out.
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(lookup.templatePath + ": " + lookup.below + " / " + lookup.path);
        std::string error;
        auto root = engine::TemplateLoader::Load(lookup.templatePath, &error);
        ASSERT_TRUE(root) << error;
        // The starting node is resolved with the same helper as the path, so nested starts such as
        // the gallery's big item work too.
        engine::Node* from = lookup.below.empty() ? root.get() : TarnHelper::FindTheChild(root.get(), lookup.below);
        ASSERT_NE(from, nullptr) << "no node " << lookup.below;
        // An empty path keeps the starting node, so a row empty in both fields ends up testing the
        // template's root.
        engine::Node* node = lookup.path.empty() ? from : TarnHelper::FindTheChild(from, lookup.path);
        ASSERT_NE(node, nullptr) << "no node " << lookup.path;
        EXPECT_TRUE(ok(*node, lookup.kind)) << lookup.path << " lacks its component";
    }
}

// The loading panel's fields name nodes that exist, with what the panel needs there.
TEST_F(TemplateValidatorTest, the_loading_panel_finds_its_nodes) {
    // Inspects the component's own fields rather than paths: after loading, each must refer to
    // something.
    std::string error;
    auto root = engine::TemplateLoader::Load("Prefabs/LoadingUI", &error);
    ASSERT_TRUE(root) << error;
    engine::Scene& scene = engine.Scenes().ActiveScene();
    // The move hands the tree to the scene and leaves root empty, so everything after this goes
    // through the returned raw pointer, which the scene keeps valid.
    engine::Node* panel = scene.AddRoot(std::move(root));
    auto* loading = panel->GetComponent<LoadingUI>();
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->progressLabel);
    EXPECT_TRUE(loading->loadingLabel);
    EXPECT_TRUE(loading->tipsLabel);
    EXPECT_TRUE(loading->progressImg);
}

// Resolves the rating pop-up's and debug panel's paths with Node::Find and tests the component on
// each node.
TEST_F(TemplateValidatorTest, the_rating_pop_up_and_the_debug_panel_find_their_paths) {
    auto has = [](auto component) {
        return [](const engine::Node& n) { return n.GetComponent<std::remove_pointer_t<decltype(component)>>() != nullptr; };
    };
    const auto text = has(static_cast<engine::Text*>(nullptr));
    const auto image = has(static_cast<engine::Image*>(nullptr));
    const auto button = has(static_cast<engine::Button*>(nullptr));
    const auto input = has(static_cast<engine::InputField*>(nullptr));
    // Accepts whatever node is found, for the input field's placeholder, where only existence
    // matters.
    const auto any = [](const engine::Node&) { return true; };
    using Rate = RateUI::Paths;
    using Debug = DebugUI::Paths;
    // Not const, unlike the debug table, because the star rows are appended in the loop that
    // follows.
    std::vector<std::pair<std::string, std::function<bool(const engine::Node&)>>> rate = {
        {Rate::Title, text},          {Rate::BtnSubmit, button}, {Rate::BtnSubmitText, text},
        {Rate::BtnLater, button},     {Rate::BtnLaterText, text}, {Rate::GuideFinger, image},
    };
    // Stars count from 0, so i = 0 adds Star(0) as a button and its "/on" and "/off" children as
    // images. The number of rows follows kStars.
    for (int i = 0; i < RateUI::kStars; ++i) {
        rate.emplace_back(Rate::Star(i), button);
        rate.emplace_back(Rate::Star(i) + "/on", image);
        rate.emplace_back(Rate::Star(i) + "/off", image);
    }
    const std::vector<std::pair<std::string, std::function<bool(const engine::Node&)>>> debug = {
        {Debug::Text, text},
        {Debug::InputField, input},
        {std::string(Debug::InputField) + "/Text", text},
        {std::string(Debug::InputField) + "/Placeholder", any},
        {Debug::ButtonSkipLevel, button},
        {Debug::ButtonSetBundleVersion, button},
        {Debug::ButtonClearData, button},
        {Debug::ButtonAdd1000Coins, button},
        {Debug::ButtonMAX, button},
        {Debug::ButtonAdmob, button},
        {Debug::ButtonStepDone, button},
        {Debug::ButtonClose, button},
    };
    // Both elements must deduce to the same pair type for this braced list to compile, so the two
    // tables have to keep the same element type. The pairs hold copies of the tables.
    for (const auto& [templatePath, lookups] : {std::pair{"Prefabs/RateUI", rate}, std::pair{"Prefabs/DebugUI", debug}}) {
        std::string error;
        // One load serves all paths of a template, unlike the tests above that reload for each
        // row.
        auto root = engine::TemplateLoader::Load(templatePath, &error);
        ASSERT_TRUE(root) << templatePath << ": " << error;
        for (const auto& [path, ok] : lookups) {
            const engine::Node* node = root->Find(path);
            // A path that is not found ends the whole test, so a gap in the rating pop-up also
            // keeps the debug panel from being checked.
            ASSERT_NE(node, nullptr) << templatePath << " lacks " << path;
            EXPECT_TRUE(ok(*node)) << templatePath << ": " << path << " lacks its component";
        }
    }
}

// Every node path a screen or view declares is found in its template the way
// the code looks it up: a broken path fails here, not silently in the game.
TEST_F(TemplateValidatorTest, every_declared_node_path_is_in_its_template) {
    // Names and paths are views into the declared constants, so those must outlive the table.
    struct Table {
        std::string_view name;
        std::vector<std::string_view> paths;
        bool directChildren;  // looked up among direct children only
    };
    // Turns each All collection, whatever its container type or length, into one vector type that
    // fits the struct.
    const auto list = [](const auto& all) { return std::vector<std::string_view>(all.begin(), all.end()); };
    const Table tables[] = {
        {play::GameUIPaths::Template, list(play::GameUIPaths::All), false},
        {play::WinUIPaths::Template, list(play::WinUIPaths::All), false},
        {play::GameItemPaths::Template, list(play::GameItemPaths::All), false},
        {play::TipItemPaths::Template, list(play::TipItemPaths::All), true},
        {play::StarItemPaths::Template, list(play::StarItemPaths::All), true},
    };
    // Loads each template once and checks all its declared paths against that tree.
    for (const Table& table : tables) {
        SCOPED_TRACE(std::string(table.name));
        std::string error;
        // The name is copied into a std::string because a string literal and a string_view cannot
        // be joined with +.
        auto root = engine::TemplateLoader::Load("Prefabs/" + std::string(table.name), &error);
        ASSERT_TRUE(root) << error;
        // An empty list would skip the loop below and pass without checking anything.
        EXPECT_FALSE(table.paths.empty());
        for (std::string_view path : table.paths) {
            // The flag picks the lookup the view itself uses: Find for tip and star items,
            // FindTheChild for the rest. Using the helper for all could hide a path that Find does
            // not resolve.
            const engine::Node* found =
                table.directChildren ? root->Find(path) : TarnHelper::FindTheChild(root.get(), path);
            // Stays an EXPECT, as nothing dereferences the result, so one run lists every broken
            // path of a table.
            EXPECT_TRUE(found) << "no node " << path;
        }
    }
}

}  // namespace
}  // namespace game
