// The shooters' colour tables ("<n> TAB #RRGGBB TAB #RRGGBB" rows): any text gives exactly the
// number of pairs asked for, every colour within 0 to 255, and a fault for every row it cannot use.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "activities/families/shooter/content.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

bool inRange(const app::gx::Rgb& c) {
    return c.r >= 0 && c.r <= 255 && c.g >= 0 && c.g <= 255 && c.b >= 0 && c.b <= 255;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int count : {0, 1, 7}) {
        app::activities::shooter::Faults faults{"colours.tsv", {}};
        const auto pairs = app::activities::shooter::parseColourPairs(text, count, faults);
        require(pairs.size() == static_cast<std::size_t>(count));
        for (const auto& p : pairs) require(inRange(p.first) && inRange(p.second));
        for (const auto& f : faults.list) require(f.rfind("colours.tsv: ", 0) == 0);
    }
    for (const auto& row : app::activities::shooter::tsvRows(text)) {
        require(row.line >= 1 && !row.cells.empty());
        require(row.cells.front().empty() || row.cells.front()[0] != '#');
        for (const auto& cell : row.cells) require(cell.find('\n') == std::string::npos);
    }
    return 0;
}
