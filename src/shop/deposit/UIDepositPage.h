#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CountdownLabel.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "shop/buttons/PurchaseProp.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// What the piggy bank's page is opened with. Its OnClosed runs whenever the page closes.
struct UIDepositPageVo : UIVo {
    /// 1 when the home page opened it by itself, 0 from the home button.
    int openTrackEvent = 0;
};

/// The piggy bank: it counts up the coins dropped in since it last showed them, and sells the full bank in two sizes.
class UIDepositPage : public UIBase {
public:
    static constexpr int kCollect = 8001, kCollectDouble = 8002;
    static constexpr const char* kScene = "PiggyBank";

    void InitEvent() override;
    void InitView() override;
    void Close() override;

private:
    Task Collect(Game_ShopCfg row);
    Task RotateShineing();
    Task CountUp(int start, int cache, int full);
    void ShowProgress(float shown, int full);
    void UpdateButtons(float ratio);
    void SetGrey(bool grey);

    Ref<Image> process, processful;
    Ref<Label> process_txt, process_txtful, counting;
    Ref<PurchaseProp> btn_get, btn_getx2;
    Ref<CanvasGroup> btnValid, btnValidx2, btnValidx22;
    Ref<Label> btnbuy, btndoublebuy;
    Ref<Node> shining, btnBreakit, FullTimebotton;
    Ref<CountdownLabel> FullClearTime;
    /// Seconds of the count; none when the bar was already full.
    float duration = 2;
    std::optional<UIDepositPageVo> vo;
};
