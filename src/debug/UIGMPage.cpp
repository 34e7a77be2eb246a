/*
 * Builds the tester's panel once and refreshes its fields at each opening. InitEvent binds the
 * controls, sets their callbacks, fills the command list and makes its buttons, in that order, as
 * each callback needs its control and the buttons come from the list. OpenBody copies the game's
 * state into the fields, and the click handlers read the fields back. Both kinds of level jump end
 * in JumpTo.
 */
#include "debug/UIGMPage.h"

#include "debug/LogViewer.h"
#include "debug/UIInput.h"
#include "engine/core/Text.h"
#include "engine/scene/Template.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/progress/LevelController.h"
#include "ui/pages/UIManager.h"
#include "ui/reward/RewardHelper.h"

REGISTER_COMPONENT(UIGMPage);

namespace {

constexpr const char* kPanel = "MaskBg/Panel/";
constexpr int kNoSuchLevelText = 33001;
constexpr const char* kDefaultReward = "101,1";
/// The shake fields show these entries of the remote shake settings.
constexpr size_t kFirstShakeEntry = 1, kShakeEntries = 3;

}  // namespace

void UIGMPage::InitEvent() {
    UIBase::InitEvent();
    BindControls();
    WireFixedButtons();
    BmsVersion->SetText(GlobalConfig::AppID + GlobalConfig::AppVersion);
    FillCommands();
    MakeCommandButtons();
}

// The paths mirror the node tree under this page, so moving or renaming a node there means
// changing it here.
void UIGMPage::BindControls() {
    const std::string panel = kPanel;
    maskObj = Child("MaskBg");
    btnOpen = Child<AButton>("Btn_Open");
    btnClose = Child<AButton>("MaskBg/Btn_Close");
    btnClear = Child<AButton>(panel + "Btn_Clear");
    BmsVersion = Child<Label>(panel + "Btn_Clear/BmsVersion");
    inputLevel = Child<UIInput>(panel + "Item/UIInput");
    btnLevel = Child<AButton>(panel + "Item/Btn_Level");
    ifReward = Child<InputField>(panel + "Item2/If_Reward");
    btnReward = Child<AButton>(panel + "Item2/Btn_Reward");
    inputShakeDuration = Child<UIInput>(panel + "Item3/UIInput1");
    inputShakeMuti = Child<UIInput>(panel + "Item3/UIInput2");
    inputShakeLimited = Child<UIInput>(panel + "Item3/UIInput3");
    btnShake = Child<AButton>(panel + "Item3/Btn");
    btnLog = Child<AButton>(panel + "Item4/Btn_Log");
    inputLevel2 = Child<UIInput>(panel + "Item11/UIInput");
    btnLevel2 = Child<AButton>(panel + "Item11/Btn_Level");
    levinfo = Child<Label>(panel + "Iteminfo/levinfo");
    // OpenBody, MakeCommandButtons and ShowRemoteConfig ask for these parts by name later, so they
    // are set up here first.
    InitUIComponents({"LevelId", "LevelRealID", "Bms", "layoutBox", "BMSPanelData", "BMSPanel", "BMSBtn_Close"});
    bmsPanel = GetUIComponent("BMSPanel");
}

void UIGMPage::WireFixedButtons() {
    btnOpen->SetClickCallback([this] { OpenBody(); });
    btnClose->SetClickCallback([this] { HideBody(); });
    btnClear->SetClickCallback([this] { OnClear(); });
    btnLevel->SetClickCallback([this] { OnLevelJump(); });
    btnLevel2->SetClickCallback([this] { OnTemplateJump(); });
    btnReward->SetClickCallback([this] { OnShowReward(); });
    btnShake->SetClickCallback([this] { OnShake(); });
    btnLog->SetClickCallback([] { LogViewer::Toggle(); });
    if (BMSConfig::isReceiveBms)
        GetUIComponent<AButton>("BMSBtn_Close")->SetClickCallback([this] { bmsPanel->SetActive(false); });
}

// Btn_Open lies outside MaskBg, so it stays on screen while the rest is hidden.
void UIGMPage::InitView() { HideBody(); }

// The readouts are taken at this moment and do not follow changes while the panel stays open.
void UIGMPage::OpenBody() {
    maskObj->SetActive(true);
    LevelController& levels = LevelController::instance();
    levinfo->SetText(fmt::format("第{0}轮第{1}关---", levels.GetCurRound(), levels.GetRealLevId()));
    GetUIComponent<Label>("LevelId")->SetText(fmt::format("关卡ID{0}---", levels.GetRealLevId()));
    GetUIComponent<Label>("LevelRealID")->SetText(fmt::format("关卡RealID{0}---", levels.GetRealid()));
    GetUIComponent<Label>("Bms")->SetText(std::string("BMS：") + (BMSConfig::IsReceiveBmsSucess() ? "成功" : "失败"));
    level = levels.LevelId();
    inputLevel->SetNum(static_cast<float>(level));
    // Each opening puts the default back over whatever the tester had typed.
    ifReward->SetText(kDefaultReward);
    const std::vector<float>& shake = BMSConfig::data.SHAKE_INFO;
    const Ref<UIInput> shakeFields[kShakeEntries] = {inputShakeDuration, inputShakeMuti, inputShakeLimited};
    for (size_t i = 0; i < kShakeEntries; ++i) {
        // The three fields show entries 1, 2 and 3; entry 0 is not shown. With only three values
        // in the list, the third field asks for entry 3 and gets 0.
        const size_t entry = kFirstShakeEntry + i;
        shakeFields[i]->SetNum(entry < shake.size() ? shake[entry] : 0);
    }
}

void UIGMPage::OnClear() {
    DataSaveManager::instance().ClearData();
    Toast("清除数据，请重新启动");
}

// The id is set before the restart is published, so that the event's listeners find the new level.
// Nothing is checked here: callers pass an id they have already checked or taken from the table.
void UIGMPage::JumpTo(int levelId) {
    LevelController::instance().SetLevelId(levelId);
    Toast("修改成功");
    Bus().Publish(EventId_Game_LevelRestart);
    HideBody();
}

void UIGMPage::OnLevelJump() {
    LevelController& levels = LevelController::instance();
    if (levels.GetCurRound() > 1) return Toast("循环轮次不支持跳关");
    // The cast drops the fraction, so 12.9 means level 12.
    const int target = static_cast<int>(inputLevel->curNum);
    // The first round plays the table once, so a level outside it has nothing to load.
    if (target < 1 || target > levels.MaxLevelId()) return Toast(Localised(kNoSuchLevelText, target));
    JumpTo(target);
}

// Finds a level by its template instead of its id: 7 looks for "Levels/Level_7" and jumps to the
// id of the first row that uses it, which may be another number. Unlike OnLevelJump, it works in
// any round.
void UIGMPage::OnTemplateJump() {
    const std::string path = "Levels/Level_" + std::to_string(static_cast<int>(inputLevel2->curNum));
    const auto& rows = GlobalConfig::LevelCfgs;
    const auto found = std::ranges::find(rows, path, [](const auto& row) { return row->template_path; });
    if (found == rows.end()) return Toast("无" + path);
    JumpTo((*found)->id);
}

void UIGMPage::OnShowReward() {
    // The field supplies only the box id, 0 if the text is no number; the rewards themselves are a
    // fixed list.
    const int boxId = Text::ParseNumber<int>(ifReward->GetText()).value_or(0);
    RewardHelper::OnRewardShowView({{1, 1}, {2, 5}, {3, 5}, {6, 1}, {7, 2}}, nullptr, nullptr, boxId);
}

void UIGMPage::OnShake() {
    // Sent in the same order as OpenBody fills the fields, but counted from 0: what was entry 1 in
    // the remote settings is element 0 here.
    Bus().Publish(EventId_Game_SetShakeInfo,
                  std::vector<float>{inputShakeDuration->curNum, inputShakeMuti->curNum, inputShakeLimited->curNum});
}

// The box's first child is both the first button and the pattern for the others, so it must exist
// in the layout with a "Text" child and an AButton.
void UIGMPage::MakeCommandButtons() {
    const Ref<Node> box = GetUIComponent("layoutBox");
    const Ref<Node> first = box->Child(0);
    bool isFirst = true;
    for (const auto& [text, action] : funs) {
        // Three commands make two copies. The pattern is already filled in when it is copied, so
        // name, text and callback are set anew on each cell.
        const Ref<Node> cell = isFirst ? first : Instantiate(first, box);
        isFirst = false;
        cell->name = text;  // so that a tester's script can find it
        Utils::FindAndGetComponent<Label>(cell, "Text")->SetText(text);
        cell->Get<AButton>()->SetClickCallback(action);
    }
}
