/*
 * Helpers shared by the platform tests: they start the game with a clean list of calls, record bus
 * events, answer as the SDK and fill the shop table.
 */
#include "PlatformTest.h"

#include "foundation/tables/ConfigData.h"
#include "platform/sdk/OrvaneSDKCallBack.h"

void PlatformTest::Start() {
    GameTest::Start();
    driver->TakeCalls();
}

// The list is shared with the listener on the bus, so it goes on growing after this returns and a
// test can clear it between steps.
std::shared_ptr<std::vector<Payload>> PlatformTest::Hear(const char* eventId) {
    auto heard = std::make_shared<std::vector<Payload>>();
    Bus().Register(eventId, &self, [heard](const Payload& payload) { heard->push_back(payload); });
    return heard;
}

void PlatformTest::Answer(const std::string& callback, Json arguments) {
    HostBridge::Answer(OrvaneSDKCallBack::kNodeName, callback, std::move(arguments));
}

// This takes the calls, so their arguments cannot be read afterwards.
std::vector<std::string> PlatformTest::Methods() {
    std::vector<std::string> methods;
    for (const Json& call : driver->TakeCalls()) methods.push_back(call[0]);
    return methods;
}

void PlatformTest::GiveShopRows(const Json& rows) { ConfigData::game_shop->Load(rows); }

void PlatformTest::GiveTypicalShop() {
    // Rows 5001 and 5002 have no store id, so neither belongs in the store's price list, although
    // 5002 has the pay type of a store product.
    GiveShopRows(Json::parse(R"([
        {"id": 1001, "PayType": 9000, "Price": 1.99, "IAPId": "unfasten.nuts.small", "Name": "20206"},
        {"id": 1002, "PayType": 9000, "Price": 19.99, "IAPId": "unfasten.nuts.large", "Name": "20206"},
        {"id": 3001, "PayType": 9001, "Price": 4.99, "IAPId": "unfasten.noads.week"},
        {"id": 5001, "PayType": 6, "Price": 300, "IAPId": ""},
        {"id": 5002, "PayType": 9000, "Price": 0.99, "IAPId": ""}
    ])"));
}
