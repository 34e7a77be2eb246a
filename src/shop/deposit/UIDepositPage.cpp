/*
 * Shows the piggy bank, counts newly dropped coins into it and sells it through two purchase
 * buttons. InitEvent binds the nodes and the purchase callbacks, while InitView redraws the page
 * from the bank's record. With cached coins it runs CountUp, which calls Sync and only then
 * updates the buttons; with none it goes straight to UpdateButtons. A purchase runs Collect, which
 * breaks the bank, closes the page and refreshes the home page once the reward page is gone.
 */
#include "shop/deposit/UIDepositPage.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/tables/ConfigData.h"
#include "platform/analytics/GameTrackEvent.h"
#include "shop/deposit/DepositController.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIDepositPage);

namespace {

constexpr float kCountSeconds = 2;
constexpr float kShineDegreesPerSecond = 100;
/// The reward page opens this long after a purchase.
constexpr float kRewardPageDelay = 0.5f;

std::string Amount(int shown, int full) { return fmt::format("{}/{}", shown, full); }

std::string FirstReward(int id) {
    const auto row = ConfigData::game_shop->GetById(id);
    return row && !row->RewardAmount.empty() ? "x" + std::to_string(row->RewardAmount.front()) : "";
}

}  // namespace

void UIDepositPage::InitEvent() {
    process = Child<Image>("Panel/Progesss/ProgesssVal");
    processful = Child<Image>("Panel/Progesss/ProgesssVal_ful");
    process_txt = Child<Label>("Panel/Progesss/val");
    process_txtful = Child<Label>("Panel/Progesss/valful");
    btn_get = Child<PurchaseProp>("Panel/CollectBtn/Purchase_Btn");
    btn_getx2 = Child<PurchaseProp>("Panel/CollectDoubleBtn/Purchase_Btn");
    btnValid = Child<CanvasGroup>("Panel/CollectBtn");
    btnValidx2 = Child<CanvasGroup>("Panel/CollectDoubleBtn");
    btnValidx22 = Child<CanvasGroup>("Panel/CollectDoubleBtn/img_x2");
    btnbuy = Child<Label>("Panel/CollectBtn/num");
    btndoublebuy = Child<Label>("Panel/CollectDoubleBtn/num");
    shining = Child("Panel/shining");
    btnBreakit = Child("Panel/imgBreakIt");
    FullTimebotton = Child("Panel/FullTimebotton");
    FullClearTime = Child<CountdownLabel>("Panel/FullTimebotton/Content/FullClearTime");

    for (const auto& [button, id] : {std::pair{btn_get, kCollect}, std::pair{btn_getx2, kCollectDouble}}) {
        button->SetData(id, kScene);
        // Collect takes the row by value, so the task has its own copy while it waits.
        button->SetSuccessCB([this](const Game_ShopCfg& row) { Run(Collect(row)); });
    }
    OnClick("Panel/closeBtn", [this] { Close(); });
    btnbuy->SetText(FirstReward(kCollect));
    btndoublebuy->SetText(FirstReward(kCollectDouble));
}

void UIDepositPage::InitView() {
    // Cleared first, so that an opening without data cannot run the OnClosed of an earlier one.
    vo.reset();
    if (Data().Is<UIDepositPageVo>()) {
        vo = Data().As<UIDepositPageVo>();
        GameTrackEvent::TrackEvent("Pig_Popup_show", {{"show_type", vo->openTrackEvent}});
        GameTrackEvent::TrackEventPurchaseShow({kCollect, kCollectDouble}, kScene);
    }
    duration = kCountSeconds;
    RunWhileActive(RotateShineing());

    const DepositController& bank = DepositController::instance();
    const int start = bank.Process(), cache = bank.CacheProcess(), full = DepositController::FullVal();
    const float ratio = static_cast<float>(start + int64_t{cache}) / static_cast<float>(full);

    btnBreakit->SetActive(true);
    btnValid->node->SetActive(false);
    btnValidx2->node->SetActive(false);
    // Both buttons stay locked until UpdateButtons has read the bank, so nothing can be bought
    // during the count.
    for (const auto& button : {btn_get, btn_getx2}) button->node->Get<AButton>()->interactable = false;
    SetGrey(true);

    // The choice includes cached coins: 60 shown and 50 cached of 100 give 1.1, so the count runs
    // in the full label from its start.
    counting = ratio < 1 ? process_txt : process_txtful;
    process_txt->node->SetActive(ratio < 1);
    process_txtful->node->SetActive(ratio >= 1);
    counting->SetText(Amount(start, full));
    if (cache < 1) {
        ShowProgress(static_cast<float>(std::min(start, full)), full);
        return UpdateButtons(ratio);
    }
    RunWhileActive(CountUp(start, cache, full));
}

// The coins dropped in since the last look are counted up, and only then are they taken as shown.
Task UIDepositPage::CountUp(int start, int cache, int full) {
    const float ratio = static_cast<float>(start + int64_t{cache}) / static_cast<float>(full);
    const float end = static_cast<float>(std::min<int64_t>(start + int64_t{cache}, full));
    // A bar left full by an earlier showing has nothing more to fill, so the count is skipped.
    if (process->fillAmount >= 1) duration = 0;
    // A start above the target is lowered to it, so 120 of 100 does not count down from 120.
    const float low = std::min(static_cast<float>(start), end);
    Tweens::Value(this, low, end, duration,
                  [this, full](float shown) { counting->SetText(Amount(static_cast<int>(shown), full)); });
    process->fillAmount = low / static_cast<float>(full);
    co_await Tweens::Fill(process, ratio, duration);
    process->fillAmount = processful->fillAmount = ratio;
    // Sync waits for the fill: if the task ends sooner, the coins stay cached for the next
    // opening. It must precede UpdateButtons, because CanCollect ignores cached coins.
    DepositController::instance().Sync();
    UpdateButtons(ratio);
}

void UIDepositPage::ShowProgress(float shown, int full) {
    counting->SetText(Amount(static_cast<int>(shown), full));
    const float ratio = shown / static_cast<float>(full);
    process->fillAmount = processful->fillAmount = ratio;
}

void UIDepositPage::UpdateButtons(float ratio) {
    const DepositController& bank = DepositController::instance();
    // The buttons follow the saved record, the two bars the ratio passed in.
    const bool can = bank.CanCollect();
    SetGrey(!can);
    for (const auto& button : {btn_get, btn_getx2}) button->node->Get<AButton>()->interactable = can;
    btnBreakit->SetActive(!can);
    btnValid->node->SetActive(can);
    btnValidx2->node->SetActive(can);
    processful->node->SetActive(ratio >= 1);
    process->node->SetActive(ratio < 1);
    FullTimebotton->SetActive(bank.IsFull());
    if (bank.IsFull()) FullClearTime->StartCountdown(bank.GetFullClearTime(), [] {});
}

void UIDepositPage::SetGrey(bool grey) {
    for (const auto& effect : {btnValid, btnValidx2, btnValidx22}) effect->grey = grey;
}

Task UIDepositPage::RotateShineing() {
    while (true) {
        // This wait hands control back on each turn of an endless loop; at 100 degrees a second, a
        // full turn takes 3.6 seconds.
        co_await PhysicsStep();
        shining->SetLocalEuler(shining->LocalEuler() + Vec3(0, 0, kShineDegreesPerSecond * Time::Delta()));
    }
}

void UIDepositPage::Close() {
    UIBase::Close();
    // Collect closes the page through here as well, so the opener is told after a purchase too.
    if (vo && vo->OnClosed) vo->OnClosed();
}

// Runs inside the grant, before the rewards are handed out; its waits let the reward page come and go.
Task UIDepositPage::Collect(Game_ShopCfg) {
    DepositController::instance().BreakIt();
    // A page already closed has told its opener so.
    if (Pages().IsShowView(UIConfig::UIDepositPage)) Close();
    // Without this pause the next wait could end at once, before the reward page has opened.
    co_await Seconds(kRewardPageDelay);
    co_await Until([] { return !Pages().IsShowView(UIConfig::UIRewardPage); });
    Bus().Publish(EventID_Home_UpdateBtn);
    Bus().Publish(EventId_Home_PlayCoinCellect);
}
