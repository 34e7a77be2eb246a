#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "shop/starter/UIStarterPackPage.h"

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// Digits after a decimal mark; three after the only mark are taken for thousands, as in "1,200".
constexpr size_t kGroupDigits = 3;

}  // namespace

// The number is the stretch from the first digit to the last, with whatever marks the store puts between; the text
// around it stays as it is. The last mark is the decimal one unless three digits follow it, and the other marks
// group thousands, so that the doubled price is spelled as the store spells its prices.
std::string UIStarterPackPage::MultiplyPriceBy2(const std::string& input) {
    const auto first = std::ranges::find_if(input, IsDigit);
    if (first == input.end()) return "";
    const size_t begin = first - input.begin();
    const size_t end = input.find_last_of("0123456789") + 1;
    const std::string number = input.substr(begin, end - begin);

    std::string digits, decimalMark, groupMark;
    size_t fraction = 0;
    const size_t lastMark = number.find_last_not_of("0123456789");
    if (lastMark != std::string::npos && (number[lastMark] == '.' || number[lastMark] == ',') &&
        number.size() - lastMark - 1 != kGroupDigits) {
        decimalMark = number.substr(lastMark, 1);
        fraction = number.size() - lastMark - 1;
    }
    for (size_t i = 0; i < number.size(); ++i) {
        if (IsDigit(number[i])) {
            digits += number[i];
        } else if (i != lastMark || decimalMark.empty()) {
            // A mark may be several bytes, such as a narrow space; the first is kept whole.
            size_t markEnd = i;
            while (markEnd < number.size() && !IsDigit(number[markEnd])) ++markEnd;
            if (groupMark.empty()) groupMark = number.substr(i, markEnd - i);
            i = markEnd - 1;
        }
    }
    unsigned long long value = 0;
    const auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || value > std::numeric_limits<unsigned long long>::max() / 2) return "";

    std::string doubled = std::to_string(value * 2);
    if (doubled.size() <= fraction) doubled.insert(0, fraction + 1 - doubled.size(), '0');
    std::string whole = doubled.substr(0, doubled.size() - fraction);
    if (!groupMark.empty()) {
        for (size_t at = whole.size(); at > kGroupDigits; at -= kGroupDigits)
            whole.insert(at - kGroupDigits, groupMark);
    }
    const std::string spelled = fraction > 0 ? whole + decimalMark + doubled.substr(doubled.size() - fraction) : whole;
    return input.substr(0, begin) + spelled + input.substr(end);
}
