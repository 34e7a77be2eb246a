// What the pass page plays while won points turn into levels.
#include "engine/tween/Tweens.h"
#include "events_pass/pass/pages/UIPassPage.h"
#include "foundation/core/Logging.h"

namespace {

constexpr float kMaskLinger = 0.5f, kConnectorSeconds = 1, kScrollSeconds = 0.5f;

}  // namespace

// A call first drops the hide still pending from the one before, so a mask shown again within the
// half second is not taken away while the next step plays.
void UIPassPage::OnAnimPlay(bool isOnplay) {
    maskTween.Kill();
    if (isOnplay) return animMask->SetActive(true);
    maskTween = Tweens::DelayedCall(this, kMaskLinger, [this] { animMask->SetActive(false); });
}

// The list only holds the rows in sight; a level's row that has scrolled away is brought back before it plays.
Ref<PassItem> UIPassPage::ShowRowOfLevel(int level) {
    const int index = IndexOfLevel(level);
    if (index < 0) return nullptr;
    // A row out of sight has no cell, so the list jumps to it and the cell is asked for again; the
    // caller still gets null when that yields nothing.
    if (!list->CellOf(index)) list->JumpTo(index, 0.5f);
    const Ref<Node> row = list->CellOf(index);
    return row ? ItemOf(row) : nullptr;
}

Task UIPassPage::PlayAddProgressAnim(PassProgress progress, int rate) {
    const auto row = RowOfLevel(progress.Level);
    if (!row || !ShowRowOfLevel(progress.Level)) {
        LogManager::LogWarning("错误错误 没找到对应的passitem");
        animMask->SetActive(false);
        co_return;
    }
    const int filled = progress.RateProgress + rate;
    // With RateProgress 3, a rate of 2 and a row Rate of 10, the text reads "5/10" and the bar
    // goes to 0.5. A row Rate of 0 counts as a full bar, which avoids dividing by zero.
    const float fill = row->Rate > 0 ? static_cast<float>(filled) / static_cast<float>(row->Rate) : 1;
    co_await UpdateboardProgress(fill, fmt::format("{}/{}", filled, row->Rate));
}

Task UIPassPage::PlayUpgrateAnim(int level, int maxLevel) {
    effect_Passfish->SetActive(true);
    if (const Ref<PassItem> item = ShowRowOfLevel(level)) {
        // The row of maxLevel fills xProgress, every lower level zProgress.
        const Ref<Image> connector = level == maxLevel ? item->xProgress : item->zProgress;
        connector->fillAmount = 0;
        Tweens::Fill(connector, 1, kConnectorSeconds);
    }
    // The wait matches the length of the fill and runs even when no row was found, so the step
    // takes the same time either way.
    co_await Seconds(kConnectorSeconds);
    effect_Passfish->SetActive(false);
    if (const auto next = RowOfLevel(level + 1)) co_await UpdateboardProgress(0, fmt::format("0/{}", next->Rate));
}

Task UIPassPage::ScrollDownOrUp() {
    // One step is the height of a level's row and stops at the end of the list: from 1000 with a
    // maximum of 1100 it goes to 1100, not 1284.
    const float from = list->Offset().y, to = std::min(from + kBodyHeight, list->MaxOffset().y);
    Tweens::Value(this, from, to, kScrollSeconds, [this](float offset) {
        list->SetOffset({list->Offset().x, offset});
    }).SetEase(Ease::OutQuad);
    co_await Seconds(kScrollSeconds);
    list->UpdateData(true);
}
