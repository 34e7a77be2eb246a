/*
 * Takes a picture of each kind of sheet that the desktop host can show: video, interstitial,
 * purchase, share and notice.
 */
#include "engine/core/Application.h"
#include "foundation/tables/ConfigData.h"
#include "platform/sdk/OrvaneSDK.h"
#include "support/Gallery.h"

namespace {

constexpr const char* kDecline = "HostSheet/Sheet/Panel/Buttons/Decline";
constexpr const char* kAccept = "HostSheet/Sheet/Panel/Buttons/Accept";

TEST_P(Gallery, TheHostsSheets) {
    Start();
    Do("host ad ask");
    Do("host store ask");
    // Answers the sheet once its picture is taken, so that the next request finds no sheet in its
    // way.
    const auto shoot = [&](const char* name, const char* answer) {
        Do("until HostSheet");
        Wait(0.5);
        Shoot(name);
        Tap(answer);
    };
    OrvaneSDK::instance().ShowReward("Ad_reborn", nullptr);
    shoot("HostVideo", kDecline);
    OrvaneSDK::instance().ShowInterstitial();
    shoot("HostInterstitial", kAccept);
    // Gives the shop a row for the product, so that the sheet has a name and price to show.
    ConfigData::game_shop->Load(Json::parse(
        R"([{"id": 1002, "PayType": 9000, "Price": 19.99, "IAPId": "unfasten.nuts.large", "Name": "20206"}])"));
    OrvaneSDK::instance().toPay("unfasten.nuts.large");
    shoot("HostPurchase", kDecline);
    OrvaneSDK::instance().Share();
    shoot("HostShare", kAccept);
    // Hands the notice straight to the application's handler, so no save has to be damaged for it.
    Application::Get().onNotice(
        {Notice::Kind::SaveUnreadable, "/home/player/.local/share/unfasten/prefs.db.unreadable"});
    shoot("HostNotice", kAccept);
}

}  // namespace
