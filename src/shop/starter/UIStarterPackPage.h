#pragma once

#include <array>

#include "engine/canvas/CountdownLabel.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/core/Checked.h"
#include "foundation/tables/ShopRows.h"
#include "shop/buttons/UIShopItem.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// The starter pack: its rewards spill out of a box that opens, beside the price and twice the price struck out.
class UIStarterPackPage : public UIBase {
public:
    static constexpr size_t kCells = 3;

    void InitEvent() override;
    void InitView() override;

    /// The same price twice over, in the store's own spelling: "$4.99" gives "$9.98", "4,99 €" gives "9,98 €".
    /// Empty for a text without digits.
    static std::string MultiplyPriceBy2(const std::string& input);

private:
    void PlayOpen();

    Checked<Game_ShopCfg> GameCfg;
    std::array<Ref<UIShopItem>, kCells> items;
    std::array<Vec2, kCells> ItemsPos{};
    size_t shown = 0;
    Ref<Image> xiangzi1, xiangzi2;
    Ref<Label> jiage1, jiage2;
    Ref<CountdownLabel> ClockTime;
};
