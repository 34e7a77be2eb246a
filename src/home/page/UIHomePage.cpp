/*
 * Runs the home page from binding to entry sequence. InitEvent connects events, nodes and buttons,
 * and must come before InitView, which uses them. InitView shows the ranking, then waits in a task
 * for the house to load before it refreshes the buttons and starts the sequence. From then on,
 * OnUpdate and the update event keep the buttons in step with their rules through UpdateHomeBtns.
 */
#include "home/page/UIHomePage.h"

#include "engine/core/Time.h"
#include "foundation/audio/AudioConfig.h"
#include "gameplay/startup/GameManager.h"
#include "home/build/BuildBProcess.h"
#include "home/decoration/BuildHomeController.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIHomePage);

namespace {

/// Seconds that each edge group takes to slide, and that a transition then waits for it to settle.
constexpr float kSlideSeconds = 0.3f, kSettleSeconds = 0.3f;

}  // namespace

void UIHomePage::InitEvent() {
    UIBase::InitEvent();
    Bus().Register(EventId_Home_MoveToTargetArea, this, [this](const Payload& obj) { MoveToTargetArea(obj); });
    Bus().Register(EventId_Home_HomeRankingUpdate, this, [this](const Payload& obj) { HomeRankingUpdate(obj); });
    Bus().Register(EventID_Home_UpdateBtn, this, [this](const Payload& obj) { HomeUpdateBtn(obj); });

    Top = Child("Top");
    LeftTop = Child("LeftTop");
    RightTop = Child("RightTop");
    RightBottom = Child("RightBottom");
    LeftBottom = Child("LeftBottom");
    Bottm = Child("Bottm");
    settingBtn = Child<AButton>("Top/SettingBtn");
    titleText = Child<Label>("LevelText");
    if (const Ref<Node> local = node->FindByName("HomeLocalBtn")) localBtn = local->Get<HomeBtn>();
    InitRanking();

    InitHomeBtns();
    settingBtn->SetClickCallback([this] { OnSettingBtnClick(); });
    // The build bubble, BuildProcess with its text ptext, is bound here.
    InitUIComponents({"BuildProcess", "ptext"});
}

void UIHomePage::InitView() {
    // Read at once and captured by value, since the sequence that needs it starts only after the
    // wait for the house.
    const auto exitType = Data().Or(LevelExitType::None);
    FeedRanking();
    Run([this, exitType]() -> Task {
        BuildHomeController& home = BuildHomeController::instance();
        home.ShowHome();
        co_await Until([] { return BuildHomeController::instance().LoadFinish(); });
        // The build bubble redraws as soon as the house it measures stands.
        if (const Ref<BuildBProcess> bubble = GetUIComponent<BuildBProcess>("BuildProcess"))
            bubble->UpdateBuildBProcess();
        // The track is set before the event goes out, so that its handlers find the new one in
        // place.
        if (GameManager::instance) GameManager::instance->CurrentBGM = AudioConfig::BGM2;
        Bus().Publish(EventId_ChangeBGMState, true);
        // Loaded by now, so this only shows the house.
        home.ShowHome();
        Bus().Publish(EventId_Home_UpdateProgress);
        UpdateHomeBtns();
        UpdateProcedureData();
        // Not awaited. The flag is passed by value, so the running sequence keeps true for the
        // first entry although the next line clears it.
        Run(ProcedureAll(isFirstEnteringGame, exitType));
        isFirstEnteringGame = false;
    });
}

void UIHomePage::OnUpdate() {
    timer += Time::Delta();
    if (timer < interval) return;
    UpdateHomeBtns();
    // The surplus is dropped, not carried over: with frames of 0.4 s the redraw comes at 1.2 s,
    // and counting starts again from 0.
    timer = 0;
}

// Appends to homeBtnList without clearing it, so it must run once per page; a second run would
// list each button twice. Each button's Init comes before its rule is asked.
void UIHomePage::InitHomeBtns() {
    for (const Ref<HomeBtn>& button : node->GetAllInChildren<HomeBtn>(true)) {
        homeBtnList.push_back(button);
        button->Init();
        const bool valid = button->IsValid();
        button->node->SetActive(valid);
        if (valid) button->UpdateUI();
    }
}

void UIHomePage::UpdateHomeBtns() {
    for (const Ref<HomeBtn>& button : homeBtnList) {
        // A button may have gone since the list was made; its entry is then passed over.
        if (!button) continue;
        const bool valid = button->IsValid();
        button->node->SetActive(valid);
        if (valid) button->UpdateUI();
    }
}

Ref<HomeBtn> UIHomePage::BuildBtn() const {
    const Ref<Node> build = node->FindByName("HomeBuildBtn");
    return build ? build->Get<HomeBtn>() : nullptr;
}

Task UIHomePage::PlayTransitionOut() {
    using enum Utils::UIAnimDirection;
    const std::pair<Ref<Node>, Utils::UIAnimDirection> moves[] = {
        {Top, Up}, {LeftTop, Left}, {LeftBottom, Left}, {RightTop, Right}, {RightBottom, Right}, {Bottm, Down}};
    // The slides are started together and not awaited one by one, so a single wait of 0.3 + 0.3 =
    // 0.6 s covers all six.
    for (const auto& [group, direction] : moves) Utils::PlayTransitionOut(group, direction, kSlideSeconds);
    co_await Seconds(kSlideSeconds + kSettleSeconds);
}

Task UIHomePage::PlayTransitionIn() {
    for (const Ref<Node>& group : {Top, LeftTop, LeftBottom, RightTop, RightBottom, Bottm}) {
        Utils::PlayTransitionIn(group, {0, 0}, kSlideSeconds);
    }
    co_await Seconds(kSlideSeconds + kSettleSeconds);
}

void UIHomePage::OnSettingBtnClick() { Pages().PushView(UIConfig::UISettingPage); }
