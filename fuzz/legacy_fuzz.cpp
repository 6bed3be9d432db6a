// An older version's files: any bytes split into lines without line breaks, the sticker lines
// give stickers only where a line has a name, an x and a y, and an old counter always reads as a
// whole number of 0 or more.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/core.h"
#include "core/legacy.h"
#include "value.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

namespace legacy = app::core::legacy;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Lines: one a line feed (and one for a last line without it), none holding a line feed,
    // each the text between two line feeds less one CR at its end.
    auto lines = legacy::lines(text);
    std::size_t feeds = 0, at = 0;
    for (const auto& line : lines) {
        require(line.find('\n') == std::string::npos);
        std::size_t end = text.find('\n', at);
        std::string_view raw = std::string_view(text).substr(
            at, end == std::string::npos ? std::string::npos : end - at);
        require(raw == line || (raw.size() == line.size() + 1 && raw.back() == '\r' &&
                                raw.substr(0, line.size()) == line));
        if (end != std::string::npos) ++feeds;
        at = end == std::string::npos ? text.size() : end + 1;
    }
    require(at == text.size());
    require(feeds == static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));

    // Stickers: exactly the lines of three fields or more, in order, none of whose fields
    // holds a comma; animated only for a fourth field of exactly "true".
    auto stickers = legacy::stickers(text);
    std::size_t next = 0;
    for (const auto& line : lines) {
        auto fields = app::core::split(line, ',');
        if (fields.size() < 3) continue;
        require(next < stickers.size());
        const auto& s = stickers[next++];
        require(s.name && *s.name == fields[0] && s.name->find(',') == std::string::npos);
        require(s.x && s.x->text() == fields[1] && s.y && s.y->text() == fields[2]);
        const bool animated = fields.size() > 3 && fields[3] == "true";
        require(s.sprite && s.sprite->text() == (animated ? "1" : "0"));
    }
    require(next == stickers.size());

    // Counters: in range, and the number itself when the text is one.
    int n = legacy::count(app::Value(text));
    require(n >= 0 && n <= legacy::kMaxCount);
    bool digits = !text.empty() && text.size() <= 9 &&
                  text.find_first_not_of("0123456789") == std::string::npos;
    require(!digits || n == std::stoi(text));
    return 0;
}
