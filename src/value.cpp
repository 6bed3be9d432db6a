/*
 * Converts stored values between their kinds and text. formatNumber writes the text that
 * parseNumber reads back, and the readers built on them return none or false for content that does
 * not fit, without throwing.
 */
#include "value.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

std::string Value::formatNumber(double d) {
    if (d == 0) return "0";  // also -0
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
    char buf[40];
    // Fourteen digits hide binary rounding: 0.1 + 0.2 gives "0.3".
    std::snprintf(buf, sizeof buf, "%.14g", d);
    return buf;
}

std::optional<double> Value::parseNumber(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    if (b == e) return std::nullopt;
    // Decimal only: sign, digits, point, exponent.
    std::size_t i = b;
    if (s[i] == '+' || s[i] == '-') ++i;
    bool digits = false;
    while (i < e && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
    if (i < e && s[i] == '.') {
        ++i;
        while (i < e && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
    }
    // "5." and ".5" pass; "." and "+" have no digit and fail.
    if (!digits) return std::nullopt;
    if (i < e && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < e && (s[i] == '+' || s[i] == '-')) ++i;
        bool exp = false;
        while (i < e && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, exp = true;
        if (!exp) return std::nullopt;
    }
    // Anything left over fails the whole text, as in "12px" or "0x10", which strtod alone would
    // accept in part or as hexadecimal.
    if (i != e) return std::nullopt;
    std::string part = s.substr(b, e - b);
    double d = std::strtod(part.c_str(), nullptr);
    // "1e999" has a valid form but overflows to infinity, so it counts as no number.
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::string Value::text() const {
    if (auto* b = asBool()) return *b ? "true" : "false";
    if (auto* d = asNumber()) return formatNumber(*d);
    return *asText();
}

std::optional<double> Value::number() const {
    if (auto* d = asNumber()) return *d;
    if (auto* s = asText()) return parseNumber(*s);
    return std::nullopt;
}

// Not the opposite of readsFalse: for a number, or a text such as "yes", both return false.
bool Value::readsTrue() const {
    if (auto* b = asBool()) return *b;
    if (auto* s = asText()) return *s == "true";
    return false;
}

bool Value::readsFalse() const {
    if (auto* b = asBool()) return !*b;
    if (auto* s = asText()) return *s == "false";
    return false;
}

}  // namespace app
