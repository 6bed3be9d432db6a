// The data of an older version, as its files hold it: sticker files of one sticker a line
// ("stickers.txt" of the single-profile version, "stickers_<slot>.txt" of each slot) and the
// counters "<activity>_played", "_correct" and "_wrong" in the key-value store.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stats.h"
#include "value.h"

namespace app::core::legacy {

// The largest old file read, in bytes: far above any sticker board. A larger file counts as one
// that cannot be read.
inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;
// The largest old counter taken; anything above it reads as 0 like any other damaged counter.
inline constexpr int kMaxCount = 999'999'999;

// The lines of an old file, each without its line feed and without one carriage return before
// it; a line feed at the very end ends the last line and starts no empty one.
std::vector<std::string> lines(std::string_view text);

// One sticker line: fields split at commas (core::split) into the image name, x, y and the
// animated flag (field 4 exactly "true"). None for a line of fewer than three fields.
std::optional<stats::Sticker> sticker(const std::string& line);
// Every sticker of a file's lines, in line order.
std::vector<stats::Sticker> stickers(std::string_view text);

// An old counter: a whole number of 0 to kMaxCount (its decimal digits, or a number), else 0.
int count(const Value& stored);

}  // namespace app::core::legacy
