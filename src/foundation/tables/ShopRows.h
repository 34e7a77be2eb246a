#pragma once

#include "foundation/tables/TConfig.h"

enum class UIGiftPackType { None, AddHolePack, BreakGlassPack, ClearPack, UnlockBoxPack, RevivePack, SanXuanYi, Shop1 };
enum class GiftBottomType { None, Large, Short };

inline namespace GameConfig {

struct Game_ShopCfg : IConfig {
    static constexpr int kStoreProduct = 9000, kStoreSubscription = 9001;

    std::string Bp, Tips;
    int PayType = 0;            ///< one of the two above, or the id of the item that pays
    std::vector<int> ShopType;  ///< limits: 1 once, 2 once within its thousand
    double Price = 0;           ///< dollars, or items
    std::string LifeTime, Discount;
    std::vector<int> RewardType, RewardAmount;
    std::string Name;  ///< the text id of the title
    std::string Pic, IAPId, ProductName;
    int BoxId = 0, IsShowPage = 0, IsNotUseReawrd = 0;
    JSON_MEMBERS(id, Bp, Tips, PayType, ShopType, Price, LifeTime, Discount, RewardType, RewardAmount, Name, Pic, IAPId,
                 ProductName, BoxId, IsShowPage, IsNotUseReawrd)

    void Validate() const { RequireCountForEach(RewardType, RewardAmount); }
};
using Game_ShopCfgReader = TConfig<Game_ShopCfg>;

struct Game_GiftPackCfg : IConfig {
    int ShopType = 0;  ///< a UIGiftPackType
    std::string Bp;
    int GoodsId = 0;   ///< the shop row
    int Priority = 0;  ///< smaller comes first
    JSON_MEMBERS(id, ShopType, Bp, GoodsId, Priority)
};
using Game_GiftPackCfgReader = TConfig<Game_GiftPackCfg>;

}  // namespace GameConfig
