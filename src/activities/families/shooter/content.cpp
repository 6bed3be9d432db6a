/*
 * Turns authored tab-separated text into pairs of particle colours and collects what is wrong with
 * it instead of stopping. Text passes from forEachLine, which cuts and numbers the lines, through
 * tsvRows, which drops blanks and comments but keeps the numbers, to parseColourPairs, which
 * checks each row and reports faults by those numbers.
 */
#include "activities/families/shooter/content.h"

#include <cmath>

#include "activities/frame/content.h"

namespace app::activities::shooter {

void forEachLine(std::string_view text, const std::function<void(int, std::string_view)>& line) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int n = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view l = text.substr(0, end);
        // A last line without a newline gives npos: the whole rest is taken and the loop ends. A
        // text that ends in a newline gets no extra empty line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        line(++n, l);
    }
}

std::vector<Row> tsvRows(std::string_view text) {
    std::vector<Row> rows;
    forEachLine(text, [&](int n, std::string_view line) {
        // The blank test comes first, so front is not called on an empty line. A "#" after leading
        // spaces does not make a comment.
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') return;
        Row row;
        row.line = n;
        for (;;) {
            const std::size_t tab = line.find('\t');
            // The cell is stored before the test for a further tab, so two tabs in a row give an
            // empty cell between them.
            row.cells.emplace_back(line.substr(0, tab));
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        rows.push_back(std::move(row));
    });
    return rows;
}

namespace {

std::optional<gx::Rgb> colourOf(std::string_view text) {
    auto c = parseHexColour(text);
    if (!c) return std::nullopt;
    // The channels are scaled up from fractions of 1; rounding brings a product just beside 51
    // back to 51.
    return gx::Rgb{std::round(c->r * 255), std::round(c->g * 255), std::round(c->b * 255)};
}

}  // namespace

std::vector<ColourPair> parseColourPairs(std::string_view text, int count, Faults& faults) {
    std::vector<ColourPair> pairs(static_cast<std::size_t>(std::max(0, count)));
    int expected = 1;
    for (const Row& row : tsvRows(text)) {
        const std::string want = std::to_string(expected);
        if (expected > count) {
            faults.line(row.line, "only " + std::to_string(count) + " rows are wanted");
            break;
        }
        if (row.cells.size() < 3 || row.cells.size() > 4) {
            faults.line(row.line,
                        "expected 3 or 4 tab-separated cells (number, colour, colour, "
                        "name), found " +
                            std::to_string(row.cells.size()));
        } else if (row.cells[0] != want) {
            faults.line(row.line,
                        "expected the number " + want + ", found \"" + row.cells[0] + "\"");
        } else {
            auto first = colourOf(row.cells[1]), second = colourOf(row.cells[2]);
            if (!first || !second)
                faults.line(row.line, "a colour is written #RRGGBB, found \"" +
                                          row.cells[first ? 2 : 1] + "\"");
            else
                pairs[static_cast<std::size_t>(expected - 1)] = {*first, *second};
        }
        // Unsound rows count too, so one bad row costs one pair: after a bad row 2 the next is
        // still checked against 3 and fills pairs[2].
        ++expected;
    }
    // With count = 5 and three rows read, expected is 4, and rows 4 to 5 are reported.
    if (expected <= count)
        faults.add("end", "rows " + std::to_string(expected) + " to " + std::to_string(count) +
                              " are missing");
    return pairs;
}

}  // namespace app::activities::shooter
