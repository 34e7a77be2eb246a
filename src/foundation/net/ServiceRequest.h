#pragma once

#include <string_view>

#include "engine/net/Web.h"

/// Requests to the game's own services. An answer is held to a size and a depth, so that a broken or hostile service
/// costs the game no more than a small record would: past either limit the request has failed.
namespace ServiceRequest {

inline constexpr size_t kLongestAnswer = 256 << 10;  ///< bytes
inline constexpr int kDeepestAnswer = 16;            ///< objects and arrays inside one another
/// A service that never answers must not hold its request open for the whole run.
inline constexpr float kTimeoutSeconds = 8;

/// How deeply the objects and arrays of JSON text nest; brackets inside strings do not count.
int NestingDepth(std::string_view json);

/// Sends as Web::Send does, within the limits.
Async<Web::Response> Send(Web::Request request);

}  // namespace ServiceRequest
