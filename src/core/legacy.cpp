/*
 * Turns the text of old sticker files and old counter values into the types used now: stickers()
 * cuts the text with lines(), hands each line to sticker() and drops the lines it refuses.
 */
#include "core/legacy.h"

#include "core/core.h"
#include "core/profile.h"

namespace app::core::legacy {

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.emplace_back(line);
        // With no line feed left, end is the text's size, so start lands beyond it and the loop
        // ends.
        start = end + 1;
    }
    return out;
}

std::optional<stats::Sticker> sticker(const std::string& line) {
    std::vector<std::string> f = split(line, ',');
    if (f.size() < 3) return std::nullopt;
    stats::Sticker s;
    s.name = f[0];
    s.x = Value(f[1]);
    s.y = Value(f[2]);
    // The flag is matched whole: "True" or a missing fourth field gives 0.
    s.sprite = Value(f.size() > 3 && f[3] == "true" ? 1 : 0);
    return s;
}

std::vector<stats::Sticker> stickers(std::string_view text) {
    std::vector<stats::Sticker> out;
    for (const std::string& line : lines(text))
        if (auto s = sticker(line)) out.push_back(std::move(*s));
    return out;
}

int count(const Value& stored) {
    return profile::wholeNumberIn(stored, 0, kMaxCount, 0);
}

}  // namespace app::core::legacy
