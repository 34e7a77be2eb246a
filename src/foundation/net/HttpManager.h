#pragma once

#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "foundation/core/MyQueue.h"
#include "foundation/core/Singleton.h"

struct HttpData {
    /// Gets the answer's text, or nothing when the request failed in any way.
    using Callback = std::function<void(const std::optional<std::string>&)>;

    std::string Url;
    Json Param;
    std::string MethodType;
    Callback Cb;
    int Timeout = 5;  ///< seconds
};

/// One request, reused through the pool.
struct Http {
    HttpData Data;
};

/// General JSON requests, which no feature sends at present.
class HttpManager : public Singleton<HttpManager> {
public:
    void SendGet(std::string url, HttpData::Callback cb);
    void SendPost(std::string url, Json param, HttpData::Callback cb, int time);

private:
    Task Send(HttpData data);

    MyQueue<Http> HttpQueue;
};
