#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Task.h"

/// HTTP and HTTPS that never block a frame. Certificates are verified.
namespace Web {

struct Request {
    std::string url;
    bool post = false;
    std::string body;
    std::string contentType;
    float timeoutSeconds = 0;    ///< 0 waits for as long as it takes
    size_t mostBytes = 1 << 20;  ///< a longer answer fails the request, with no body
};

struct Response {
    bool ok = false;  ///< answered in full, with a status below 400
    std::string body;
    std::string error;
};

/// A URL without "http://" or "https://" fails at once.
Async<Response> Send(Request request);

std::string Escape(const std::string& text);
std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);

/// Moves the transfers on.
void Update();
/// Blocks until no transfer is under way. False when some still are after so many real seconds.
bool WaitUntilIdle(float seconds);

}  // namespace Web
