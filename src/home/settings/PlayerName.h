#pragma once

#include <string>
#include <string_view>

/// The rules of a name that a player types: which characters it may hold, and how long it is, in characters.
namespace PlayerName {

/// Shorter names cannot be confirmed; longer ones are cut.
constexpr size_t kMinLength = 3, kMaxLength = 10;

/// Takes out white space, and punctuation other than "-" and "_", in ASCII and in full width. Letters, digits and
/// every other character stay.
std::string Filter(std::string_view typed);

size_t Length(std::string_view name);

/// The first `count` characters.
std::string Cut(std::string_view name, size_t count);

}  // namespace PlayerName
