#pragma once

#include <vector>

#include "engine/core/Task.h"
#include "foundation/core/JsonMapper.h"

inline namespace TovikGame {

/// The switches and tuning values that the game service may set, with their built-in defaults.
struct BMSConfigData {
    int GM = 0;            ///< 1: the debug panel
    int TLS = 0;           ///< 1: logging
    int IsWhiteScree = 1;  ///< 1: version "9.9.9" starts into a blank scene
    std::vector<float> SHAKE_INFO{1, 1, 2000, 500, 1200};
    std::vector<int> LEVEL_IDS;  ///< the order of the levels, when it names them all
    std::vector<int> REVIEW{3};
    std::vector<int> SYSTEM_LEVEL{5, 5, 1, 999, 1, 7, 11, 12};  ///< by SystemUnlockType
    std::vector<int> INTER_INFO{4, 1, 3, 4};
    std::vector<float> FOCUS_INFO{0, 3.8f, 30, 40};
    std::vector<int> TRANSPARENT{20};
    int LOGLEVEL = 4;
    std::vector<int> PUZZLE{60, 10, 2};
    std::vector<int> SPECIAL_SCREWS{15, 25};
    JSON_MEMBERS(GM, TLS, IsWhiteScree, SHAKE_INFO, LEVEL_IDS, REVIEW, SYSTEM_LEVEL, INTER_INFO, FOCUS_INFO,
                 TRANSPARENT, LOGLEVEL, PUZZLE, SPECIAL_SCREWS)

    /// Fetches the record into BMSConfig, within 8 s. A failure, or an answer too long or too deep, leaves the
    /// defaults. Readers may index a list up to its default's length: a remote list that is shorter keeps the default.
    /// LEVEL_IDS and SPECIAL_SCREWS are taken as they come.
    static Task RequestBMS();
    /// The same without a time-out.
    static Task RequestBMSAsync();

    std::string ToString() const;
};

/// The current record, and how its fetch went.
struct BMSConfig {
    static inline BMSConfigData data;
    static inline bool isReceiveBms = false;
    static inline bool isReceiveTimeOut = false;

    static bool IsReceiveBmsSucess() { return isReceiveBms && !isReceiveTimeOut; }
    static void Init(BMSConfigData record) { data = std::move(record); }
};

}  // namespace TovikGame

namespace Utils {

/// Maps the member "data" of a service's answer. Throws when there is none, or it does not fit.
template <class T>
T ReadBMSJson(const std::string& text) {
    const Json data = ParseJson(text).at("data");
    if (data.is_null()) throw std::runtime_error("the answer's data is null");
    return JsonMapper::To<T>(data);
}

}  // namespace Utils
