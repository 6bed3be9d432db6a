// Reading the shooters' content files (authored rows under assets/activities/<key>/, copied into
// the resource folder and read with the frame's readContent, frame/content.h): the faults of a
// file, tab-separated rows, and the two particle colours of each picture of a kind of target.
//
// Every reader reports each fault as "<file>: line <n>: <what is wrong>" (or another place in the
// file instead of the line), keeps the rows that are sound and never throws: a damaged file makes
// an activity play with fewer rows, never crash.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gx/particles.h"

namespace app::activities::shooter {

// The faults found in one content file.
struct Faults {
    std::string file;
    std::vector<std::string> list;

    void add(const std::string& where, const std::string& what) {
        list.push_back(file + ": " + where + ": " + what);
    }
    void line(int n, const std::string& what) { add("line " + std::to_string(n), what); }
    bool empty() const { return list.empty(); }
};

// One row of a tab-separated text: its cells and the line it stands on (the first is 1).
struct Row {
    int line = 0;
    std::vector<std::string> cells;
};

// Calls line for every line of text with its number (the first is 1). A byte-order mark at the
// start is skipped; "\r\n" ends a line as "\n" does.
void forEachLine(std::string_view text, const std::function<void(int, std::string_view)>& line);

// The rows of a tab-separated text: every line but the blank ones and the comments ("#" first).
std::vector<Row> tsvRows(std::string_view text);

// The two particle colours of one picture.
struct ColourPair {
    gx::Rgb first, second;
};

// Rows "<n> TAB #RRGGBB TAB #RRGGBB", optionally with a fourth cell naming the picture, numbered
// 1 to count in order. A row out of order, a bad colour or a missing row is a fault; the result
// always holds count pairs (white for a row that is missing or unsound).
std::vector<ColourPair> parseColourPairs(std::string_view text, int count, Faults& faults);

}  // namespace app::activities::shooter
