#pragma once

#include "foundation/saves/BaseData.h"

struct SubscribeItem {
    int id = 0;
    int64_t buyDay = 0, endTime = 0;  ///< in the store's unit of time
    std::optional<std::string> getRewardDay;
    int getRewardNum = 0;
    JSON_MEMBERS(id, buyDay, endTime, getRewardDay, getRewardNum)
};

/// The order book. Its maps are by shop row.
struct ShopSaveData : SaveRecord<ShopSaveData> {
    OrderedMap<int> orderList;  ///< units granted
    OrderedMap<SubscribeItem> subscribeList;
    double total_pay_amount = 0;  ///< dollars, summed without a float's drift
    double total_pay_num = 0;
    OrderedMap<int> repeat_pay_num;
    JSON_MEMBERS(orderList, subscribeList, total_pay_amount, total_pay_num, repeat_pay_num)
};

/// Times are Unix seconds.
struct PiggyBankData : SaveRecord<PiggyBankData> {
    int CacheProcess = 0;  ///< coins that the page has not shown yet
    int CurProcess = 0;
    bool IsBuy = false;
    int64_t LastTime = 0, LastResetTime = 0, LastShowTime = 0, FullClearTime = 0;
    bool IsFull = false;
    JSON_MEMBERS(CacheProcess, CurProcess, IsBuy, LastTime, LastResetTime, LastShowTime, FullClearTime, IsFull)
};

struct StarterPackData : SaveRecord<StarterPackData> {
    int64_t StarterPackStampEnd = 0;
    JSON_MEMBERS(StarterPackStampEnd)
};
