/*
 * Sends JSON requests as coroutines, logs request and answer, and keeps its request records in a
 * pool.
 */
#include "foundation/net/HttpManager.h"

#include "engine/net/Web.h"
#include "foundation/core/Logging.h"

void HttpManager::SendGet(std::string url, HttpData::Callback cb) {
    Run(Send({std::move(url), {}, "GET", std::move(cb)}));
}

void HttpManager::SendPost(std::string url, Json param, HttpData::Callback cb, int time) {
    Run(Send({std::move(url), std::move(param), "POST", std::move(cb), time}));
}

Task HttpManager::Send(HttpData data) {
    const std::shared_ptr<Http> http = HttpQueue.Dequeue();
    // The reference points into the pooled record, which the local shared pointer keeps alive
    // across the await.
    const HttpData& request = http->Data = std::move(data);
    const bool post = request.MethodType == "POST";
    const std::string body = post ? WriteJson(request.Param) : "";
    LogManager::Log("api发送=" + request.Url + "   " + body);

    const Web::Response response = co_await Web::Send(
        {request.Url, post, body, "application/json;charset=UTF-8", static_cast<float>(request.Timeout)});
    response.ok ? LogManager::Log("api收到=" + response.body) : LogManager::LogError("api异常=" + response.error);
    if (request.Cb) request.Cb(response.ok ? std::optional(response.body) : std::nullopt);
    // Cleared only after the callback, which lives in this record, and before pooling, so that an
    // idle record holds on to nothing.
    http->Data = {};
    HttpQueue.Enqueue(http);
}
