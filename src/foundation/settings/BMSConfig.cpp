#include "foundation/settings/BMSConfig.h"

#include "engine/net/Web.h"
#include "foundation/core/Logging.h"
#include "foundation/net/NetManager.h"
#include "foundation/settings/GlobalConfig.h"

namespace {

constexpr float kTimeoutSeconds = 8;
/// The answer is a few kilobytes even with a long level order; a longer one is taken for a failure.
constexpr size_t kMostAnswerBytes = 256 << 10;

/// The lists that are read by index, up to the length of their defaults. A shorter one keeps its default.
void RestoreShortLists(BMSConfigData& record) {
    const BMSConfigData defaults;
    const auto restore = [&](auto... list) {
        ((record.*list = (record.*list).size() < (defaults.*list).size() ? defaults.*list : record.*list), ...);
    };
    using Data = BMSConfigData;
    restore(&Data::SHAKE_INFO, &Data::REVIEW, &Data::SYSTEM_LEVEL, &Data::INTER_INFO, &Data::FOCUS_INFO,
            &Data::TRANSPARENT, &Data::PUZZLE);
}

/// An answer nested too deeply is taken for a failed request, as one too long is. One that is not JSON was answered.
bool IsTooDeep(const std::string& body) {
    try {
        ParseJson(body);
    } catch (const Json::parse_error&) {
        return false;
    } catch (const std::exception&) {
        return true;
    }
    return false;
}

void NoteFailure() {
    LogManager::Log("获取BMS失败");
    BMSConfig::isReceiveTimeOut = true;
}

Task Fetch(float timeoutSeconds) {
    const std::string url = ADURLRequest(GlobalConfig::AppID, GlobalConfig::AppVersion).ToURLString();
    Web::Response response =
        co_await Web::Send({.url = url, .timeoutSeconds = timeoutSeconds, .mostBytes = kMostAnswerBytes});
    if (response.ok && IsTooDeep(response.body)) response = {.error = "the answer is nested too deeply"};
    if (response.ok) {
        LogManager::Log("BMS=>" + response.body);
        BMSConfig::isReceiveBms = true;
    } else {
        if (timeoutSeconds == 0) LogManager::Log("网络异常: " + response.error);
        NoteFailure();
    }

    BMSConfigData record;
    try {
        record = Utils::ReadBMSJson<BMSConfigData>(response.ok ? response.body : "");
        RestoreShortLists(record);
    } catch (const std::exception& error) {
        LogManager::Log(error.what());
        NoteFailure();
    }
    BMSConfig::data = record;
}

}  // namespace

Task BMSConfigData::RequestBMS() { return Fetch(kTimeoutSeconds); }

Task BMSConfigData::RequestBMSAsync() { return Fetch(0); }

std::string BMSConfigData::ToString() const { return WriteJson(JsonMapper::Write(*this), true); }
