/*
 * Fetches the remote settings and puts them into BMSConfig::data. Both requests run Fetch and
 * differ only in the time-out; whatever the outcome, Fetch ends by replacing the current record.
 */
#include "foundation/settings/BMSConfig.h"

#include "foundation/core/Logging.h"
#include "foundation/net/NetManager.h"
#include "foundation/net/ServiceRequest.h"
#include "foundation/settings/GlobalConfig.h"

namespace {

constexpr float kTimeoutSeconds = 8;

/// The lists that are read by index, up to the length of their defaults. A shorter one keeps its default.
void RestoreShortLists(BMSConfigData& record) {
    // Compares each list with its default by length alone. An INTER_INFO of 3 values is replaced
    // by the 4 defaults as a whole, while one of 5 stays as received.
    const BMSConfigData defaults;
    const auto restore = [&](auto... list) {
        ((record.*list = (record.*list).size() < (defaults.*list).size() ? defaults.*list : record.*list), ...);
    };
    using Data = BMSConfigData;
    restore(&Data::SHAKE_INFO, &Data::REVIEW, &Data::SYSTEM_LEVEL, &Data::INTER_INFO, &Data::FOCUS_INFO,
            &Data::TRANSPARENT, &Data::PUZZLE);
}

void NoteFailure() {
    LogManager::Log("获取BMS失败");
    BMSConfig::isReceiveTimeOut = true;
}

Task Fetch(float timeoutSeconds) {
    const std::string url = ADURLRequest(GlobalConfig::AppID, GlobalConfig::AppVersion).ToURLString();
    const Web::Response response = co_await ServiceRequest::Send({.url = url, .timeoutSeconds = timeoutSeconds});
    if (response.ok) {
        LogManager::Log("BMS=>" + response.body);
        // Says only that an answer came. If reading it fails below, NoteFailure sets the other
        // flag, and IsReceiveBmsSucess gives false.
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
    // When reading throws, record has not been assigned and still holds the defaults, which then
    // replace any earlier data.
    BMSConfig::data = record;
}

}  // namespace

Task BMSConfigData::RequestBMS() { return Fetch(kTimeoutSeconds); }

Task BMSConfigData::RequestBMSAsync() { return Fetch(0); }

std::string BMSConfigData::ToString() const { return WriteJson(JsonMapper::Write(*this), true); }
