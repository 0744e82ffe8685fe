// The draw result: opening, the cards and their reveal, one more draw, play,
// the sold-out event and the play button's guide step.
#include "lobby/special/ChouKaUI.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "core/log/LogUtils.h"
#include "core/util/CoroutineHelper.h"
#include "engine/base/Log.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyframeAnimation.h"
#include "engine/ui/Text.h"
#include "lobby/hall/GameManager.h"
#include "lobby/settings/SettingUI.h"
#include "lobby/special/SpecialGuide.h"
#include "lobby/special/SpecialPaths.h"
#include "lobby/special/SpecialTopics.h"
#include "services/analytics/StaticModule.h"
#include "ui/ViewUtils.h"
#include "ui/views/HintUI.h"

namespace {

namespace paths = special::paths::chouka;

constexpr const char* kCardFallback = "Images/Bg/photo_bg_0";
constexpr const char* kDiamondIcon = "Images/SpecailUI/Diamonds";
constexpr const char* kGoldIcon = "Images/SpecailUI/jinbi";
constexpr const char* kOpen = "open";

// Holds the screen through a weak pointer, so this record never keeps a closed draw result alive.
// Each Create overwrites it, and Current therefore knows the latest one alone.
std::weak_ptr<ChouKaUI>& CurrentChouKa() {
    static std::weak_ptr<ChouKaUI> current;
    return current;
}

}  // namespace

// The three looks share one card shape: 263 x 367.5 is the base, two cards take it 1.6 times
// (420.8 x 588) and a single card twice (526 x 735). A new look should keep that ratio, because
// the cell size is also the size MakeCard gives a card.
ChouKaUI::GridLook ChouKaUI::GridFor(int count) {
    if (count <= 1) return {526, 735, 0, 0};
    if (count == 2) return {420.8f, 588, 40, 0};
    return {263, 367.5f, 10, 0};
}

// The object must be owned by a shared pointer before Init runs, since Attach calls Self. The
// result is not null even when Init gave up for lack of photos or template; it then has no root,
// and Current reports null for it.
std::shared_ptr<ChouKaUI> ChouKaUI::Create(const std::vector<PhotoPtr>& photos) {
    auto ui = std::make_shared<ChouKaUI>();
    CurrentChouKa() = ui;
    ui->Init(photos);
    return ui;
}

std::shared_ptr<ChouKaUI> ChouKaUI::Current() {
    auto ui = CurrentChouKa().lock();
    return ui && ui->Root() != nullptr ? ui : nullptr;
}

// Relies on shared_from_this, so it works only once a shared pointer owns the screen, never from a
// constructor.
std::shared_ptr<ChouKaUI> ChouKaUI::Self() { return std::static_pointer_cast<ChouKaUI>(shared_from_this()); }

void ChouKaUI::Init(const std::vector<PhotoPtr>& photos) {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    _photos.clear();
    // Null entries are dropped here so that later code can dereference each element of _photos,
    // and its front, without testing.
    for (const PhotoPtr& photo : photos)
        if (photo) _photos.push_back(photo);
    if (_photos.empty()) {
        engine::LogError("ChouKaUI: a draw result without photos is not shown");
        return;
    }
    CreateAndAttachRoot(paths::kTemplate);
    if (Root() == nullptr) {
        engine::LogError("ChouKaUI: the template did not open");
        return;
    }
    Attach();
    Refresh();
}

// Subscribes, finds the views, then fills the screen, in an order that matters: the topic record
// comes first because the event, the price and the remaining photos read it, and the grid is sized
// before the cards are made because MakeCard copies its cell size.
void ChouKaUI::Attach() {
    std::weak_ptr<ChouKaUI> weak = Self();
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string& language) {
        if (auto ui = weak.lock()) ui->OnChangeLanguageEvent(language);
    });
    languageSubscribed_ = true;
    // The delegate is kept in listener_ because OnDestroyRoot needs the same one to take it off
    // the MAIN_UI channel.
    listener_ = MessageCenter::DelMessageDelivery([weak](const KeyValuesUpdate& message) {
        if (auto ui = weak.lock()) ui->OnMessage(message);
    });
    MessageCenter::AddMsgListener(MyMessageType::MAIN_UI, listener_);

    goldText = FindAChild<engine::Text>(paths::kGoldText);
    gemText = FindAChild<engine::Text>(paths::kGemText);
    skeletonAnimation = FindAChild<engine::KeyframeAnimation>(paths::kBox);
    priceText = FindAChild<engine::Text>(paths::kPriceText);
    priceIcon = FindAChild<engine::Image>(paths::kPriceIcon);
    guideUI = FindAChild(paths::kGuide);
    photoItemTemplate = FindAChild(paths::kCard);
    photoGrid = FindAChild<engine::GridLayoutGroup>(paths::kGrid);
    // The buttons stay away until ShowButtons runs at the end of the reveal.
    SetActive(paths::kButtons, false);

    auto bind = [&](const TemplatePath& path, void (ChouKaUI::*action)()) {
        // The listener outlives this method, so it copies the weak pointer and the action instead
        // of using the enclosing lambda's references.
        AddBtnListener(path, [weak, action] {
            if (auto ui = weak.lock()) ((*ui).*action)();
        });
    };
    bind(paths::kSetting, &ChouKaUI::OnClickSetting);
    bind(paths::kGoldPlus, &ChouKaUI::OnClickShopBtn);
    bind(paths::kGemPlus, &ChouKaUI::OnClickShopBtn);
    bind(paths::kPlay, &ChouKaUI::OnClickBtnPlay);
    bind(paths::kDraw, &ChouKaUI::OnClickBtnDraw);
    bind(paths::kContinue, &ChouKaUI::OnClickBtnContinue);

    // The first photo decides the topic for the whole screen: price, currency and the pool for one
    // more draw. If the table has no such topic the record keeps its initial values and the screen
    // still opens.
    if (auto topic = Config::Instance().GetSpecailNameConfigById(_photos.front()->OneLevelCategory)) {
        _specailNameData = *topic;
    } else {
        engine::LogWarning("ChouKaUI: the drawn photo names no topic of the table");
    }
    LogDrawEvent();
    if (auto* text = priceText.Get()) text->SetText(std::to_string(_specailNameData.Price));
    if (auto* icon = priceIcon.Get()) {
        icon->SetSprite(engine::Sprites::Load(_specailNameData.CostType != 0 ? kDiamondIcon : kGoldIcon));
        icon->SetNativeSize();
    }
    GetRemainPhotos();
    SizeGrid();
    std::vector<engine::NodeRef> cards;
    for (const PhotoPtr& photo : _photos) cards.push_back(MakeCard(photo));
    BoxAnimFlow(cards);
}

// Runs on opening, on REFRESH_RES and on a language change; the root test covers a call that comes
// when the screen has no view.
void ChouKaUI::Refresh() {
    if (Root() == nullptr) return;
    const Save& save = SaveModel::GetPlayer();
    if (auto* text = goldText.Get()) text->SetText(std::to_string(save.gold));
    if (auto* text = gemText.Get()) text->SetText(std::to_string(save.gem));
}

// The MAIN_UI channel also carries keys such as MAIN_OPTIONS and SUB_OPTIONS, so the key is tested
// before anything is redrawn.
void ChouKaUI::OnMessage(const KeyValuesUpdate& message) {
    if (message.Key() == MyMessage::REFRESH_RES) Refresh();
}

void ChouKaUI::OnChangeLanguageEvent(const std::string&) { Refresh(); }

// Sent once when the screen opens and again at each accepted tap on the draw button, before stock
// and funds are checked; it counts attempts, not completed draws.
void ChouKaUI::LogDrawEvent() const {
    StaticModule::LogEvent("hm_specail_chouka" + special::WithoutBlanks(_specailNameData.SpecailName));
}

// Recomputes the list from the save and stores it in remianPhotos, the pool ChouKa draws from. It
// has to run before each draw, otherwise a photo that has become owned in the meantime could be
// drawn again.
const std::vector<PhotoPtr>& ChouKaUI::GetRemainPhotos() {
    remianPhotos = special::NotOwned(special::TopicPhotos(_specailNameData.ID), SaveModel::GetPlayer());
    return remianPhotos;
}

// ---- cards ----

void ChouKaUI::SizeGrid() {
    // The look follows _photos.size(), so a new photo must be in _photos before this call. Going
    // from one photo to two shrinks the cell from 526 x 735 to 420.8 x 588 with a gap of 40; a
    // third brings it to 263 x 367.5 with a gap of 10.
    engine::GridLayoutGroup* grid = photoGrid.Get();
    if (grid == nullptr) return;
    const GridLook look = GridFor(static_cast<int>(_photos.size()));
    grid->cellSize = {look.cellWidth, look.cellHeight};
    grid->spacing = {look.spacingX, look.spacingY};
}

// The card is added beside the box, not to the grid, so that it can pop out and fly freely;
// BoxAnimFlow moves it under the grid when the flight ends. Without a template or a box it returns
// an empty reference, which the reveal's callbacks skip, and cards_ gets no entry.
engine::NodeRef ChouKaUI::MakeCard(const PhotoPtr& photo) {
    engine::Node* source = photoItemTemplate.Get();
    engine::Node* box = FindAChild(paths::kBox);
    engine::Node* parent = box != nullptr ? box->Parent() : nullptr;
    if (source == nullptr || parent == nullptr) {
        engine::LogError("ChouKaUI: the card template or the box is missing");
        return {};
    }
    engine::Node* card = parent->AddChild(source->Clone());
    auto& rect = card->Rect();
    // Zero width and height scale hides the card, though it is active, until its pop tween
    // enlarges it.
    rect.localScale = {0, 0, 1};
    // The card starts at the box as large as the cell it will fill.
    if (const engine::GridLayoutGroup* grid = photoGrid.Get()) rect.sizeDelta = grid->cellSize;
    card->SetLocalPosition({0, 0, 0});
    card->SetActive(true);
    SpwanPhotoItem(*card, photo);
    cards_.emplace_back(card);
    return engine::NodeRef(card);
}

void ChouKaUI::SpwanPhotoItem(engine::Node& card, const PhotoPtr& photo) {
    // The full picture is asked for now so that the level it opens finds it downloaded. A packed
    // one is not: it would be decoded (a full-screen picture per card) only to be let go at once.
    if (ViewUtils::IsRemoteSpriteAsset(photo->AssetPath + "/" + photo->AssetName)) {
        ViewUtils::GetResourceAsset(photo->AssetPath, photo->AssetName, engine::NodeRef(&card), [](ViewUtils::SpritePtr) {});
    }
    // The picture may arrive after the card is gone, so the callback holds a reference it can test
    // instead of the node's address. A missing preview is replaced by kCardFallback.
    engine::NodeRef ref(&card);
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->PreviewAssetName, ref, [ref](ViewUtils::SpritePtr sprite) {
        if (engine::Node* c = ref.Get()) {
            ViewUtils::SetImage(c, paths::kCardPhotoBelow, sprite ? std::move(sprite) : engine::Sprites::Load(kCardFallback));
        }
    });
    CheckSoldOut(photo);
}

// Sends an event when the player owns as many photos of this sub-topic as the table lists. It
// compares counts, not ids: 12 listed and 12 owned sends it, 11 owned returns. The new photo has
// to be in the save by then, which is why ChouKa calls PayAndOwn before MakeCard.
void ChouKaUI::CheckSoldOut(const PhotoPtr& photo) {
    const int sub = photo->TwoLevelCategory;
    const auto table = Config::Instance().GetPhotoConfigsByCategory(PhotoCategory::SPECIAL);
    const auto& owned = SaveModel::GetPlayer().ownPhotoIds;
    const auto a = std::count_if(table.begin(), table.end(), [sub](const PhotoPtr& p) { return p && p->TwoLevelCategory == sub; });
    // The table was already narrowed to SPECIAL, but the owned list was not, so the category is
    // tested here as well as the sub-topic.
    const auto b = std::count_if(owned.begin(), owned.end(), [sub](const PhotoPtr& p) {
        return p && p->Category == PhotoCategory::SPECIAL && p->TwoLevelCategory == sub;
    });
    LogUtils::LogRed("====> CheckSoldOut: Config Count:" + std::to_string(a) + ", Own Count:" + std::to_string(b));
    if (a != b) return;
    const auto topic = Config::Instance().GetSpecailNameConfigById(photo->OneLevelCategory);
    const auto subTopic = Config::Instance().GetSubSpecailNameConfigById(sub);
    // A topic or sub-topic that is not found leaves its part of the event name blank; the event is
    // still sent.
    StaticModule::LogEvent("ck_soldout_" + special::WithoutBlanks(topic ? topic->SpecailName : "") + "_" +
                           special::WithoutBlanks(subTopic ? subTopic->SpecailName : ""));
}

// ---- the reveal ----

void ChouKaUI::Track(engine::RoutineHandle task) {
    // Finished waits are dropped before a new one is added, so the list does not grow with every
    // extra draw.
    std::erase_if(cardTasks_, [](const engine::RoutineHandle& t) { return !t.IsRunning(); });
    cardTasks_.push_back(std::move(task));
}

// Schedules all waits at once, each counted from this call rather than chained. For three cards
// the pops start at 1.8, 4.1 and 6.4 s, the flights at 2.5, 5 and 7.5 s, and the buttons return at
// 7.5 s. A flight starts at least 0.7 s after its pop, so the 0.6 s pop tween has ended by then;
// keep that margin when changing the times.
void ChouKaUI::BoxAnimFlow(const std::vector<engine::NodeRef>& cards) {
    revealing_ = true;
    SetActive(paths::kButtons, false);
    AudioManager::Instance()->PlaySingle("Sound/openbox2");
    auto* runner = CoroutineHelper::Instance();
    const engine::Handle<engine::Object> owner(Root());
    std::weak_ptr<ChouKaUI> weak = Self();
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i < n; ++i) {
        // Copied for the callbacks, because the vector can be a temporary, as in ChouKa, and is
        // gone long before they run.
        const engine::NodeRef card = cards[i];
        Track(runner->WaitForSeconds(Pop(i), owner, [card] {
            engine::Node* c = card.Get();
            if (c == nullptr) return;
            AudioManager::Instance()->PlaySingle("Sound/chouka");
            engine::DOScale(*c, kPopScale, kTweenSeconds);
        }));
        const bool last = i == n - 1;
        Track(runner->WaitForSeconds(Fly(i), owner, [weak, card, last] {
            auto ui = weak.lock();
            engine::Node* c = card.Get();
            if (!ui || c == nullptr) return;
            engine::Node* gridNode = ui->photoGrid ? &ui->photoGrid->GetNode() : nullptr;
            // The target is the grid's grandparent, since the card has no cell of its own while it
            // is outside the grid.
            engine::Node* scrollView = gridNode && gridNode->Parent() ? gridNode->Parent()->Parent() : nullptr;
            if (gridNode == nullptr || scrollView == nullptr) return;
            engine::DOScale(*c, 1.0f, kTweenSeconds);
            const engine::NodeRef grid(gridNode);
            engine::DOMove(*c, scrollView->WorldPosition(), kTweenSeconds).OnComplete([weak, card, grid, last] {
                engine::Node* c = card.Get();
                engine::Node* g = grid.Get();
                if (c == nullptr || g == nullptr) return;
                // Only now does the card become the grid's child; done earlier, the layout and the
                // flight would both set its position.
                c->SetParent(g, false);
                auto ui = weak.lock();
                // The box opens again for the next card and stays as it is after the last. With
                // three cards this happens at about 3.1 and 5.6 s, ahead of the pops at 4.1 and
                // 6.4 s.
                if (!last && ui && ui->skeletonAnimation) ui->skeletonAnimation->Play(kOpen, false);
            });
        }));
    }
    buttonsTask.Stop();
    buttonsTask = runner->WaitForSeconds(Buttons(n), owner, [weak] {
        if (auto ui = weak.lock()) ui->ShowButtons();
    });
}

// A reveal of n cards starts with 2n + 1 steps: three cards give 7, and 6 once the first has
// popped. Tweens already under way are not counted.
int ChouKaUI::PendingSteps() const {
    int n = buttonsTask.IsRunning() ? 1 : 0;
    for (const auto& task : cardTasks_) n += task.IsRunning() ? 1 : 0;
    return n;
}

// Ends the reveal: the flag is cleared so that the draw button works again, and the guide is
// checked only when the play button it points at is on.
void ChouKaUI::ShowButtons() {
    revealing_ = false;
    SetActive(paths::kButtons, true);
    CheckGuide();
}

// ---- one more ----

void ChouKaUI::OnClickBtnDraw() {
    if (revealing_) return;
    LogDrawEvent();
    // The list is refreshed here, and ChouKa then draws from that same list.
    if (GetRemainPhotos().empty()) {
        HintUI::Create("Not enough photos", kToastSeconds);
        ViewUtils::SetActive(Root(), paths::kDrawAnywhere, false);
        return;
    }
    LogUtils::LogGreen("On clicked BtnBuy num:1, CostType:" + std::to_string(_specailNameData.CostType) +
                       ", Price:" + std::to_string(_specailNameData.Price));
    std::weak_ptr<ChouKaUI> weak = Self();
    // CanPay is also handed a way to close this screen; the weak pointer makes that call do
    // nothing if the screen is already gone.
    const bool enough = special::CanPay(_specailNameData, _specailNameData.Price, [weak] {
        if (auto ui = weak.lock()) ui->Close();
    });
    if (!enough) return;
    ChouKa();
}

// Expects OnClickBtnDraw to have refreshed remianPhotos and checked the price. An empty result
// leaves the cards, the grid and the buttons untouched. The new photo goes to the back of _photos,
// so the play button keeps opening the first one drawn.
void ChouKaUI::ChouKa() {
    const auto drawn = special::PayAndOwn(_specailNameData, _specailNameData.Price, special::Draw(remianPhotos, 1));
    if (drawn.empty()) return;
    _photos.push_back(drawn.front());
    SizeGrid();
    const engine::NodeRef card = MakeCard(drawn.front());
    // BoxAnimFlow opens the box only between cards, so a reveal of a single card needs this
    // opening of its own.
    if (auto* box = skeletonAnimation.Get()) box->Play(kOpen, false);
    BoxAnimFlow({card});
}

// ---- buttons ----

void ChouKaUI::OnClickSetting() { SettingUI::Create(); }

void ChouKaUI::OnClickShopBtn() { LogUtils::LogGreen("OnClickShopBtn"); }

void ChouKaUI::OnClickBtnContinue() { Close(); }

void ChouKaUI::OnClickBtnPlay() {
    // Takes the play button back to its normal sorting and hides the pointer before the level
    // opens. Only the save is tested, so this also runs for a player who was never shown the
    // pointer.
    if (!SaveModel::GetPlayer().HasGuide(GuideType::UNLOCK_SPECAIL_PLAY)) {
        guideTarget = ViewUtils::SetOverrideSorting(Root(), paths::kPlay.path, false, 0);
        if (engine::Node* guide = guideUI.Get()) guide->SetActive(false);
    }
    special::OpenSpecialLevel(_photos.front(), GuideType::UNLOCK_SPECAIL_PLAY);
}

// Puts the check off to the end of the frame in which the buttons came on, and looks at the root
// again because the screen may close before that. An earlier check still waiting is replaced.
void ChouKaUI::CheckGuide() {
    checkGuideTask.Stop();
    std::weak_ptr<ChouKaUI> weak = Self();
    checkGuideTask = CoroutineHelper::Instance()->WaitForEndOfFrame(engine::Handle<engine::Object>(Root()), [weak] {
        auto ui = weak.lock();
        if (!ui || ui->Root() == nullptr) return;
        auto* manager = Vorn3D::GameManager::Instance();
        const int unlockLevel = manager ? manager->UnlockSpecailLevel : 4;
        // The level must equal the unlock level exactly: with 4, a player at level 5 gets no
        // pointer even if the step was never done.
        if (SaveModel::GetPlayer().level != unlockLevel || SaveModel::GetPlayer().HasGuide(GuideType::UNLOCK_SPECAIL_PLAY)) return;
        ui->guideTarget = ViewUtils::SetOverrideSorting(ui->Root(), paths::kPlay.path, true, special::kGuideOrder);
        special::PointGuideAt(ui->guideUI.Get(), ui->guideTarget.Get());
    });
}

// ---- teardown ----

void ChouKaUI::OnDestroyRoot() {
    MessageCenter::RemoveMsgListener(MyMessageType::MAIN_UI, listener_);
    // The flag covers a screen whose Init stopped before Attach: languageHandler_ would then still
    // be 0, which was never handed out to it.
    if (languageSubscribed_) Localization::OnChangeLanguage.Remove(languageHandler_);
    languageSubscribed_ = false;
    // The waits are stopped before the base class tears down the root, so no later step of the
    // reveal starts on a closed screen.
    checkGuideTask.Stop();
    buttonsTask.Stop();
    for (const auto& task : cardTasks_) task.Stop();
    cardTasks_.clear();
    UIBase::OnDestroyRoot();
}
