/*
 * Builds form posts for the two services and hands the answer's text to the caller's callback. The
 * Request methods choose address and fields and then run WebFormPost, which keeps the URLs in
 * flight in requestList. Sending goes through ServiceRequest, so an answer beyond its size or
 * nesting limit counts as a failure.
 */
#include "foundation/net/NetManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundation/net/ServiceRequest.h"
#include "foundation/settings/GlobalConfig.h"

REGISTER_COMPONENT(NetManager);

std::string ADURLRequest::ToURLString() const {
    return fmt::format("{}/common/config/info?app_name={}&version={}", ServiceAddresses::game, appName, version);
}

void NetManager::OnCreate() {
    instance = this;
    // WebFormPost uses requestList again after its await, so the manager has to outlive a scene
    // change during a request.
    node->KeepAcrossScenes();
}

void NetManager::RequestServerTime(Callback succ, Callback fail) {
    Run(WebFormPost(ServiceAddresses::game + "/common/common/time", {}, std::move(succ), std::move(fail)));
}

void NetManager::RequestShareInfo(const std::string& open_id, Callback succ) {
    const Form form{{"app_name", GlobalConfig::AppID}, {"open_id", open_id}, {"share_id", open_id}};
    // No failure callback is passed, so the caller is not told when this request fails.
    Run(WebFormPost(ServiceAddresses::game + "/common/share/info", form, std::move(succ)));
}

void NetManager::RequestShareHit(const std::string& open_id, const std::string& share_id,
                                 const std::string& hit_open_id, Callback succ) {
    const Form form{{"app_name", GlobalConfig::AppID},
                    {"open_id", open_id},
                    {"share_id", share_id},
                    {"hit_open_id", hit_open_id},
                    {"expire_time", "2592000"}};
    Run(WebFormPost(ServiceAddresses::game + "/common/share/hit", form, std::move(succ)));
}

void NetManager::RequestIpGeographic(Callback succ) {
    const Form form{{"app_name", GlobalConfig::AppID},
                    {"channel", EnumName(GlobalConfig::Channel)},
                    {"version", GlobalConfig::AppVersion}};
    Run(WebFormPost(ServiceAddresses::data + "/common/is/ip-geographic-info", form, std::move(succ)));
}

Task NetManager::WebFormPost(std::string url, Form fromDic, Callback succ, Callback fail) {
    // The URL alone is the key: two share hits with different fields have the same URL, so the
    // second is dropped while the first is in flight.
    if (!requestList.insert(url).second) co_return;
    const Web::Response response = co_await ServiceRequest::Send({.url = url,
                                                                  .post = true,
                                                                  .body = Web::EncodeForm(fromDic),
                                                                  .contentType = "application/x-www-form-urlencoded",
                                                                  .timeoutSeconds = ServiceRequest::kTimeoutSeconds});
    if (const Callback& callback = response.ok ? succ : fail) Guarded([&] { callback(response.body); });
    // Released after the callback has run; from then on the same URL can be posted again.
    requestList.erase(url);
}
