/*
 * Caps the answer size before sending and measures the nesting of a successful answer afterwards.
 */
#include "foundation/net/ServiceRequest.h"

#include <algorithm>

namespace ServiceRequest {

int NestingDepth(std::string_view json) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t at = 0; at < json.size(); ++at) {
        const char letter = json[at];
        if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (letter == '\\') ++at;
            if (letter == '"') inString = false;
        } else if (letter == '"') {
            inString = true;
        } else if (letter == '{' || letter == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (letter == '}' || letter == ']') {
            // Stops at 0, so that surplus closing brackets cannot hide later nesting.
            depth = std::max(depth - 1, 0);
        }
    }
    return deepest;
}

Async<Web::Response> Send(Web::Request request) {
    // A caller may ask for less than the limit, but not for more.
    request.mostBytes = std::min(request.mostBytes, kLongestAnswer);
    Web::Response response = co_await Web::Send(std::move(request));
    if (response.ok && NestingDepth(response.body) > kDeepestAnswer)
        response = {.error = "the answer nests too deeply"};
    co_return response;
}

}  // namespace ServiceRequest
