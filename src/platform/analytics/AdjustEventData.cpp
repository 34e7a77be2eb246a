#include "platform/analytics/AdjustEventData.h"

#include "foundation/core/Logging.h"
#include "platform/sdk/OrvaneSDK.h"

namespace AdjustEventData {
namespace {

// The shop rows that count apart: the starter pack and the two no-ads packs.
constexpr int kNewPlayerOffer = 4001;
constexpr std::array kNoAdsPacks{3001, 3002};

}  // namespace

void ReportLevelWon(int level) {
    const auto token = GPLevelEvents.find(level);
    if (token == GPLevelEvents.end()) return;
    LogManager::Log(fmt::format("通过了{},上报tuken{}", level, token->second));
    OrvaneSDK::instance().SendAdjustEvent(token->second);
}

void ReportShopGrant(int shopRowId) {
    if (shopRowId == kNewPlayerOffer) OrvaneSDK::instance().SendAdjustEvent(purchase_newplayeroffer);
    if (std::ranges::count(kNoAdsPacks, shopRowId) > 0) OrvaneSDK::instance().SendAdjustEvent(purchase_no_ads);
    OrvaneSDK::instance().SendAdjustEvent(IAP_INCOME);
}

}  // namespace AdjustEventData
