// The activities' authored content files (quiz rows, templates, names, colour tables): JSON files
// of the resource folder under "activities/<key>/", read when a scene loads. A reader of such a
// file reports each malformed row as "<file>: row <n>: <what is wrong>" and keeps the good rows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace app::activities {

// A content file is far smaller than this; a larger one is not read.
inline constexpr std::size_t kMaxContentBytes = 256 * 1024;

// The text of a content file of the resource folder ("activities/graphs/content.json"), or
// nothing, with a warning naming the file, when it is missing, unreadable or larger than maxBytes
// (a word list may be allowed more).
std::optional<std::string> readContent(const std::string& path,
                                       std::size_t maxBytes = kMaxContentBytes);

// A colour written "#RRGGBB" (hexadecimal digits of either case), or nothing.
std::optional<eng::Color> parseHexColour(std::string_view text);

// A plain text file's text as the program uses it: a UTF-8 byte-order mark at the start is
// dropped and every "\r\n" becomes "\n" (a lone "\r" stays). Nothing else changes.
std::string plainText(std::string_view text);

// Writes each fault as a warning line (standard error, with or without --verbose).
void warnFaults(const std::vector<std::string>& faults);

// The table that parse(text, path) reads from a content file, its faults warned of; an empty
// table when the file cannot be read. Table has a member `faults`.
template <class Table, class Parse>
Table loadContentFile(const std::string& path, Parse parse) {
    Table out;
    if (auto text = readContent(path)) out = parse(*text, path);
    warnFaults(out.faults);
    return out;
}

}  // namespace app::activities
