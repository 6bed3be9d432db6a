/*
 * Helpers for reading content: a file's text within a size limit, a "#rrggbb" colour, text tidied
 * of its byte order mark and Windows line ends, and a log of faults. They share no state, and a
 * file or colour that cannot be used comes back as an empty optional.
 */
#include "activities/frame/content.h"

#include "engine/engine.h"

namespace app::activities {

std::optional<std::string> readContent(const std::string& path, std::size_t maxBytes) {
    auto text = eng::Files::readText(eng::files().resource(path), maxBytes);
    if (!text) eng::engine().warn(path + ": the content file is missing, unreadable or too large");
    return text;
}

std::optional<eng::Color> parseHexColour(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    int channel[3];
    for (int c = 0; c < 3; ++c) {
        int v = 0;
        for (int i = 1; i <= 2; ++i) {
            // Channel c takes characters 2c + 1 and 2c + 2: in "#FF8000" green reads '8' and '0',
            // giving 8 * 16 + 0 = 128.
            const char d = text[static_cast<std::size_t>(2 * c + i)];
            const int digit = d >= '0' && d <= '9'   ? d - '0'
                              : d >= 'a' && d <= 'f' ? d - 'a' + 10
                              : d >= 'A' && d <= 'F' ? d - 'A' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            v = v * 16 + digit;
        }
        channel[c] = v;
    }
    return eng::Color::rgb255(static_cast<float>(channel[0]), static_cast<float>(channel[1]),
                              static_cast<float>(channel[2]));
}

std::string plainText(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    std::string out;
    out.reserve(text.size());
    // Only a '\r' directly before '\n' is dropped, so "a\r\nb\r" becomes "a\nb\r".
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

void warnFaults(const std::vector<std::string>& faults) {
    for (const auto& f : faults) eng::engine().warn(f);
}

}  // namespace app::activities
