#pragma once

#include "engine/host/HostBridge.h"
#include "foundation/events/PubSubManager.h"
#include "support/GameTest.h"

/// The whole game under the driver, with ways to speak for the phone's SDK and to hear what reaches the bus.
class PlatformTest : public GameTest {
protected:
    /// Starts the game, and forgets the requests of start-up.
    void Start();
    /// Every payload of that event from now on.
    std::shared_ptr<std::vector<Payload>> Hear(const char* eventId);
    /// Calls the receiver as the SDK would; it hears it on the next frame.
    static void Answer(const std::string& callback, Json arguments = Json::array());
    /// The methods of the SDK requests since the last look at the calls.
    std::vector<std::string> Methods();
    /// Puts these rows in the shop table; `Price` is in dollars.
    static void GiveShopRows(const Json& rows);
    /// The rows of the shop table that the tests here buy: two store products, one subscription, one for items.
    static void GiveTypicalShop();
};
