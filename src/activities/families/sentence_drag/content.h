// The sentence files of the sentence drag's members: JSON under assets/activities/<key>/, copied
// into the resource folder and read when the activity's scene is made.
//
// A file is one object whose list "sentences" holds the rows, in order; each member says what a
// row holds. Every fault is one line "<file>: row <n>: <what is wrong>" (rows counted from 1), or
// "<file>: <what is wrong>" for the file as a whole; a faulty row is left out and the others play.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::activities::sentence_drag {

// Hands every row of the file's list "sentences" to row, which answers "" for a good row and
// else what is wrong with it. Faults of the file and of its rows go to faults.
struct RowReader;  // the JSON of one row (content_json.h)
void forEachRow(std::string_view text, std::string_view file, std::vector<std::string>& faults,
                const std::function<std::string(const RowReader&)>& row);

// The text of the resource file at path; nothing, and a fault, when it cannot be read.
std::optional<std::string> readContentFile(const std::string& path,
                                           std::vector<std::string>& faults);

// Writes every fault where the user sees it (standard error), whether or not --verbose is given.
void tellFaults(const std::vector<std::string>& faults);

// A member's file read from the resource folder and parsed with parse (text, file name); its
// faults (Content::faults) are told.
template <class Content>
Content loadContent(const std::string& path,
                    Content (*parse)(std::string_view text, std::string_view file)) {
    Content out;
    if (auto text = readContentFile(path, out.faults)) out = parse(*text, path);
    tellFaults(out.faults);
    return out;
}

}  // namespace app::activities::sentence_drag
