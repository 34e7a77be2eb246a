/*
 * Runs the pass page: loads the current theme's layout, binds its controls, and fills a dynamic
 * list with the theme's levels and then the bank. Preload has to bind a layout before InitView and
 * OnLateUpdate do anything, which loadThemeFinish guards. InitView rebuilds passDatas, which the
 * list's callbacks index, and then has the controller spend the waiting points. Events from the
 * bus and the controller bring later changes to the header. DropTheme releases what BindTheme
 * registered, so that another theme's layout can be bound in its place.
 */
#include "events_pass/pass/pages/UIPassPage.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "foundation/assets/AdrResManager.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/core/Logging.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/tables/ConfigData.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIPassPage);

namespace {

constexpr int kActivateText = 7050, kUpgradeText = 7051, kFreeTrackText = 37, kPremiumTrackText = 7048;
constexpr int kBankTipsText = 9030, kBankTitleText = 9031;
constexpr const char* kActivateClip = "anim_PassButtons01";
/// Seconds between two plays of the offer button's call.
constexpr float kActivatePause = 3;

PassController& Pass() { return PassController::instance(); }

}  // namespace

void UIPassPage::InitEvent() {
    animMask = Child("AnimMask");
    animMask->SetActive(false);
}

// Each open shows the layout of the theme that is current then, so that a new cycle's rewards come with its own art.
// A page that is on show already, or whose points are still being spent, keeps its layout until a later open.
void UIPassPage::Preload(Action cb) {
    PreloadCb = std::move(cb);
    const int theme = Pass().PassTheme();
    const bool keep = theme == shownTheme || node->Parent() || Pass().IsLevelingUp();
    // Keeping matters only once a layout is bound. On a first open there is none to keep, so the
    // load goes ahead even while points are being spent.
    if (loadThemeFinish && keep) return PreloadComplete();
    if (loadThemeFinish) DropTheme();
    // loadingTheme names the load under way, so a repeated Preload of the same theme waits for
    // that one instead of adding a second layout.
    if (loadingTheme != theme) LoadTheme(theme);
}

void UIPassPage::LoadTheme(int theme) {
    loadingTheme = theme;
    const std::string key = ResLoader::TemplateKey(fmt::format("UI/Pass/UIPassTheme{}", theme));
    AdrResManager::LoadAssetAsync(key, WhileAlive([this, key, theme](const std::shared_ptr<Asset>& asset) {
                                      loadingTheme = 0;
                                      const auto* layout = dynamic_cast<const Template*>(asset.get());
                                      if (!layout)
                                          return LogManager::LogError(fmt::format("{} is no page layout", key));
                                      const Ref<Node> content = layout->Instantiate();
                                      // BindTheme's paths and DropTheme's search both start from
                                      // this name.
                                      content->name = "Content";
                                      content->SetParent(node, false);
                                      // Later siblings draw over earlier ones, so index 0 keeps
                                      // the layout beneath the page's own children, such as
                                      // AnimMask.
                                      content->SetSiblingIndex(0);
                                      AdrResManager::Release(key);
                                      BindTheme();
                                      shownTheme = theme;
                                      PreloadComplete();
                                  }),
                                  [this] {
                                      loadingTheme = 0;
                                      PreloadTimeout();
                                  });
}

// Everything that the layout bound goes with it; the next layout binds its own.
void UIPassPage::DropTheme() {
    loadThemeFinish = false;
    shownTheme = 0;
    // The loop and the tween act on controls inside Content, so both stop before it is destroyed.
    activateLoop.Cancel();
    boardTween.Kill();
    Bus().unRegister(EventID_Pass_Upgrate, this);
    Pass().OnTimeChane.Remove(this);
    Pass().OnBuyPass.Remove(this);
    // Rows are cached by pointer, and a new row could get the address of a destroyed one. The
    // label cache must be emptied too, because try_emplace in BindTheme would keep the old labels.
    _passItemsCatch.clear();
    textsCatch.clear();
    if (const Ref<Node> content = node->Find("Content")) content->Destroy();
}

void UIPassPage::BindTheme() {
    time_text = Child<Label>("Content/TitleImage3/Time");
    closeBtn = Child<AButton>("Content/closeBtn");
    list = Child<DynamicList>("Content/ScrollViewMY");
    srContent = Child("Content/ScrollViewMY/Viewport/Content");
    boardProgress = Child<Image>("Content/TitleImage4/board/progress");
    boardProgress_text = Child<Label>("Content/TitleImage4/board/progress_text");
    boardLevelText = Child<Label>("Content/TitleImage4/board/target/text");
    effect_Passfish = Child("Content/TitleImage4/board/effect_Passfish");
    Activate = Child<AButton>("Content/TitleImage4/Activate");
    Upgrade = Child<AButton>("Content/TitleImage4/Upgrade");
    tipsBtn = Child<AButton>("Content/tipsBtn");
    effect_Passfish->SetActive(false);

    closeBtn->SetClickCallback([this] { Close(); });
    Activate->SetClickCallback([this] { OpenPassShopUI(); });
    tipsBtn->SetClickCallback([this] { OpenPassTips(); });
    list->itemCount = [this] { return static_cast<int>(passDatas.size()); };
    list->itemSize = [this](int index) {
        const float width = node->Size().x;
        switch (passDatas[index].psiType) {
            case PSIType::Head: return Vec2(width, kHeadHeight);
            case PSIType::Body: return Vec2(width, kBodyHeight);
            case PSIType::End: return Vec2(width, kEndHeight);
            case PSIType::None: break;
        }
        return Vec2(0);
    };
    list->fillCell = [this](int index, const Ref<Node>& rowObject) { UpdateFunc(index, rowObject); };
    // Where several labels share a name, the first one found is kept.
    for (const Ref<Label>& label : node->GetAllInChildren<Label>(true))
        textsCatch.try_emplace(label->node->name, label);
    // A name that the layout lacks is passed over, so a theme may leave out any of these four
    // labels.
    for (const auto& [name, id] : {std::pair{"Activatetext", kActivateText},
                                   {"Upgradetext", kUpgradeText},
                                   {"ticket1_text", kFreeTrackText},
                                   {"ticket2_text", kPremiumTrackText}}) {
        if (const auto found = textsCatch.find(name); found != textsCatch.end())
            LanguageManager::instance->RegisterLabelText(found->second, id);
    }
    Bus().Register(EventID_Pass_Upgrate, this, [this](const Payload& obj) { UpdateLevelText(obj); });
    Pass().OnTimeChane.Add(this, [this] { OnPassTimeChane(); });
    Pass().OnBuyPass.Add(this, [this] { RefreshActiveAndUpgrade(); });
    activateLoop = Run(PlayActivateLoop());
    // Set last, because InitView and OnLateUpdate use the controls bound above as soon as this is
    // true.
    loadThemeFinish = true;
}

void UIPassPage::InitView() {
    if (!loadThemeFinish) return;
    GenerateDatas();
    RefreshShowByData();
    OnPassTimeChane();
    // Started last, so the page first shows the state before the waiting points are spent.
    Tasks::Start(&Pass(), [this]() -> Task { co_await Pass().CostStagintProgress(this); });
}

void UIPassPage::Close() {
    UIPassRewardItem::CloseOpenTips();
    UIBase::Close();
    // Handed to the controller rather than to the page's own Run, because the page has closed by
    // now.
    Tasks::Start(&Pass(), [] { return Pass().CheckBankReward(); });
}

void UIPassPage::GenerateDatas() {
    passDatas.clear();
    const int theme = Pass().PassTheme();
    for (const Game_PassCfg* row : ConfigData::game_pass->FindAllCffByTheme(theme)) {
        // Looks up each level's record ahead of display. The row data keeps only the config, and
        // FillLevel fetches the record again when it draws the row.
        Pass().GetProgressByStep(theme, row->Level);
        passDatas.push_back({.psiType = PSIType::Body, .GamePassCfg = row});
    }
    passDatas.push_back({.psiType = PSIType::End});
}

void UIPassPage::RefreshShowByData() {
    list->UpdateData(true);
    // Rows count from 0, so a total progress of 5 jumps to row 4, the fifth level; a total of 0
    // stays on row 0 instead of asking for -1. The list takes in the new row count first, as the
    // target may not have existed before.
    list->JumpTo(std::max(0, Pass().GetTotalProgress() - 1));
    RefreshActiveAndUpgrade();
}

Ref<PassItem> UIPassPage::ItemOf(const Ref<Node>& row) {
    // The first lookup of a row inserts an empty entry, which is then filled. The cache spares
    // OnLateUpdate a component search for each row on each pass.
    Ref<PassItem>& item = _passItemsCatch[row.Get()];
    if (!item) item = row->Get<PassItem>();
    return item;
}

void UIPassPage::UpdateFunc(int index, const Ref<Node>& rowObject) {
    // A row object may have shown another kind of row before, so everything goes off first and the
    // Fill method turns its own part back on.
    for (const Ref<Node>& child : rowObject->Children()) child->SetActive(false);
    const Ref<PassItem> item = ItemOf(rowObject);
    item->ClearData();
    // OnLateUpdate sorts the row objects by this index.
    item->Index = index;
    const PassScrollItemData& data = passDatas[index];
    switch (data.psiType) {
        case PSIType::End: return FillBank(*item);
        case PSIType::Body: return FillLevel(*item, data);
        case PSIType::Head: return FillHead(*item);
        case PSIType::None: return;
    }
}

// The list makes no head row of its own; a row given one names the two tracks, as the page's header does.
void UIPassPage::FillHead(PassItem& item) {
    item.node->Find("Head")->SetActive(true);
    item.ticket1_text->SetText(Localised(kFreeTrackText));
    item.ticket2_text->SetText(Localised(kPremiumTrackText));
}

void UIPassPage::FillBank(PassItem& item) {
    item.node->Find("End")->SetActive(true);
    const auto bank = ConfigData::game_global->GetById(1);
    // With d1 holding 100 and 20, the tips text receives both numbers and the reward count reads
    // "+20".
    const int unit = bank->d1.at(0), payout = bank->d1.at(1);
    item.bank_coin_text->SetText(std::to_string(Pass().GetBankCoin()));
    Tweens::Fill(item.bank_progress, Pass().GetBankProgress(), 0.5f);
    item.bank_progress_text->SetText(Pass().GetBankProgressText());
    // The bank is shown open whether or not the pass has been bought.
    item.borkLock->SetActive(false);
    item.bankBtn->node->SetActive(false);
    item.BoardSceneObject->SetActive(true);
    item.rewardLine->SetActive(true);
    item.bankTips->SetText(Localised(kBankTipsText, unit, payout));
    item.Bank_TEXT->SetText(Localised(kBankTitleText));
    item.RewardCountText->SetText(fmt::format("+{}", payout));
    Canvas::LayOut(*item.rewardLine);
}

void UIPassPage::FillLevel(PassItem& item, const PassScrollItemData& data) {
    item.node->Find("Body")->SetActive(true);
    item.SetData(data);
    const int level = data.Level(), highest = ConfigData::game_pass->GetMaxLevelByTheme(data.GamePassCfg->ThemeId);
    const bool finished = Pass().GetProgressByStep(data.GamePassCfg->ThemeId, level).IsFinish;
    // The last level has a bar of its own. Just one of the two is shown, and only that one gets
    // its fill set below.
    item.Progress_Z->SetActive(level != highest);
    item.Progress_X->SetActive(level == highest);
    (level == highest ? item.xProgress : item.zProgress)->fillAmount = finished ? 1 : 0;
    item.Bg->SetActive(finished);
    item.Bg2->SetActive(!finished);
    for (const Ref<Node>& marker : item.Target->Children()) marker->SetActive(false);
    // The marker follows total progress, while the bar and background follow the level's own
    // record. With a total of 4, levels 1 to 3 show the finished marker, and level 4 and those
    // after it show their numbers.
    if (level < Pass().GetTotalProgress()) {
        item.target_finish->SetActive(true);
    } else {
        item.little_target->SetActive(true);
        item.targetText->node->SetActive(true);
        item.targetText->SetText(std::to_string(level));
    }
}

// Rows later in the list draw over earlier ones, so that a row's joining bar runs on under the next level's marker.
void UIPassPage::OnLateUpdate() {
    if (!loadThemeFinish) return;
    std::vector<Ref<Node>> rows = srContent->Children();
    const auto indexOf = [this](const Ref<Node>& row) {
        const Ref<PassItem> item = ItemOf(row);
        return item ? item->Index : 0;
    };
    // Sibling order is touched only when it is wrong, so a pass over rows already in order costs
    // no more than this check.
    if (std::ranges::is_sorted(rows, {}, indexOf)) return;
    std::ranges::stable_sort(rows, {}, indexOf);
    // Places are assigned from the front, so moving a later row does not disturb those already
    // set: indices 3, 1, 2 end up as 1, 2, 3.
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetSiblingIndex(static_cast<int>(i));
}

// The text is taken by value, so the coroutine owns its copy and does not depend on the caller's
// temporary string.
Task UIPassPage::UpdateboardProgress(float targetValue, std::string text) {
    boardProgress_text->SetText(text);
    // An earlier fill may still be running, and two tweens would pull the same bar towards
    // different values.
    boardTween.Kill();
    boardTween = Tweens::Fill(boardProgress, targetValue, 0.5f);
    co_await Seconds(0.5f);
    // The level is read after the wait, so the label shows the total as it stands once the bar has
    // filled.
    boardLevelText->SetText(std::to_string(Pass().GetTotalProgress()));
}

void UIPassPage::RefreshActiveAndUpgrade() {
    Activate->node->SetActive(!Pass().IsPremiumOpen());
    Upgrade->node->SetActive(false);
    const PassProgress* progress = Pass().GetCurrentProgress();
    const auto row = progress ? Pass().GetConfigByProgress(*progress) : nullptr;
    if (!row) return;
    // The casts avoid integer division: 30 points of 120 give 0.25, not 0. A level with a Rate of
    // zero or less shows a full bar.
    const float fill = row->Rate > 0 ? static_cast<float>(progress->RateProgress) / static_cast<float>(row->Rate) : 1;
    Run(UpdateboardProgress(fill, fmt::format("{}/{}", progress->RateProgress, row->Rate)));
}

void UIPassPage::UpdateLevelText(const Payload& obj) {
    // A payload that holds no int is ignored, and the label keeps its text.
    if (obj.Is<int>()) boardLevelText->SetText(std::to_string(obj.As<int>()));
}

// During the pause between cycles the page tells the time until the next one.
void UIPassPage::OnPassTimeChane() {
    // Before the first cycle PassCountdownText returns an empty string, so the label is left
    // alone.
    if (Pass().GetCurrentPassState() != PassState::None) time_text->SetText(PassCountdownText());
}

// A reward's bubble draws over the pages, so it closes before another page opens.
void UIPassPage::OpenPassShopUI() {
    UIPassRewardItem::CloseOpenTips();
    Pages().PushView(UIConfig::UIPassShopPage2);
}

void UIPassPage::OpenPassTips() {
    UIPassRewardItem::CloseOpenTips();
    Pages().PushView(UIConfig::UIPassTipsPage);
}

Task UIPassPage::PlayActivateLoop() {
    const Ref<Animator> animator = Activate->node->Get<Animator>();
    // A theme whose button lacks the animator or the clip simply has no loop.
    if (!animator || !animator->HasClip(kActivateClip)) co_return;
    while (true) {
        animator->Play(kActivateClip, false);
        // The wait covers the clip as well as the pause, so a clip of one second starts again
        // every four. The loop has no exit of its own; DropTheme cancels it.
        co_await Seconds(animator->Length(kActivateClip) + kActivatePause);
    }
}

int UIPassPage::IndexOfLevel(int level) const {
    for (size_t i = 0; i < passDatas.size(); ++i) {
        // The bank row's Level() is -1, so without the type test a search for -1 would find it.
        if (passDatas[i].psiType == PSIType::Body && passDatas[i].Level() == level) return static_cast<int>(i);
    }
    return -1;
}

Checked<const Game_PassCfg> UIPassPage::RowOfLevel(int level) const {
    const int index = IndexOfLevel(level);
    // A level that is not in the list gives null, as does any level before GenerateDatas has run.
    return index < 0 ? nullptr : passDatas[index].GamePassCfg;
}
