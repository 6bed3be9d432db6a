/*
 * Turns the JSON text of a quiz into checked rows and a list of readable faults. A text that
 * cannot be read as JSON or has no usable "quiz" list ends the reading at once; later faults are
 * gathered, so one reading shows as many as it can. Each row is checked apart from the others, and
 * only a row without a fault is handed on, so a result can hold both rows and faults.
 */
#include "activities/families/quiz/quiz_table.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

namespace app::activities::science {

namespace {

using nlohmann::json;

bool blank(const std::string& s) {
    // True for an empty string too, since all_of holds for an empty range.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// Answers that differ only in case or in blanks read the same to a child: lower case, every run
// of blanks one space, none at the ends.
std::string folded(const std::string& s) {
    // "  The  Moon " becomes "the moon". Folding goes byte by byte, so in the default locale
    // letters outside ASCII keep their case.
    std::string out;
    bool gap = false;
    for (unsigned char c : s) {
        if (std::isspace(c)) {
            // A run of blanks is only remembered here and written when the next letter comes, so
            // blanks at the end never get out; blanks at the start are dropped because out is
            // still empty.
            gap = !out.empty();
            continue;
        }
        if (gap) out += ' ';
        gap = false;
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

bool hasControl(const std::string& s) {
    // Tabs and line breaks count as control characters; bytes from 0x80 up pass, so UTF-8 text is
    // accepted.
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// A text field of a row: a string, not blank, without control characters, at most max bytes.
// Answers the fault, or empty.
std::string textFault(const json& row, const char* name, std::size_t max, std::string& out) {
    auto it = row.find(name);
    if (it == row.end()) return std::string(name) + ": missing";
    if (!it->is_string()) return std::string(name) + ": not a text";
    // Filled before the checks below, so out may hold a faulty text; the caller must go by the
    // returned fault.
    out = it->get<std::string>();
    // Only the first fault is told, so a text of nothing but tabs is called empty, not one with a
    // control character.
    if (blank(out)) return std::string(name) + ": empty";
    if (hasControl(out)) return std::string(name) + ": holds a control character";
    // Measured in bytes, so an accented letter in UTF-8 takes two or more of them.
    if (out.size() > max)
        return std::string(name) + ": longer than " + std::to_string(max) + " bytes";
    return {};
}

// The faults of one row; row is filled as far as it goes.
std::vector<std::string> rowFaults(const json& item, QuizRow& row) {
    std::vector<std::string> faults;
    if (!item.is_object()) return {"not an object with a question, answers and an explanation"};
    // A misspelt name shows up twice: "explain" gives an unknown field here and a missing
    // explanation below.
    for (auto it = item.begin(); it != item.end(); ++it)
        if (it.key() != "question" && it.key() != "answers" && it.key() != "explanation")
            faults.push_back("unknown field \"" + it.key() + "\"");

    if (auto f = textFault(item, "question", kMaxQuestion, row.question); !f.empty())
        faults.push_back(f);
    if (auto f = textFault(item, "explanation", kMaxExplanation, row.explanation); !f.empty())
        faults.push_back(f);

    auto answers = item.find("answers");
    if (answers == item.end()) {
        faults.push_back("answers: missing");
    } else if (!answers->is_array()) {
        faults.push_back("answers: not a list");
    } else if (answers->size() != 4) {
        faults.push_back("answers: " + std::to_string(answers->size()) +
                         " given, 4 needed (the right one first)");
    } else {
        // Holds the folded form of the answers that passed the other checks, so two empty answers
        // are each called empty but not given twice. "Mars" followed by " mars" is reported as a
        // repeat.
        std::set<std::string> seen;
        for (std::size_t i = 0; i < 4; ++i) {
            const json& a = (*answers)[i];
            const std::string which = "answer " + std::to_string(i + 1);
            if (!a.is_string()) {
                faults.push_back(which + ": not a text");
                continue;
            }
            // Kept at its own position, because the right answer is known only by being first.
            row.answers[i] = a.get<std::string>();
            const std::string& text = row.answers[i];
            if (blank(text))
                faults.push_back(which + ": empty");
            else if (hasControl(text))
                faults.push_back(which + ": holds a control character");
            else if (text.size() > kMaxAnswer)
                faults.push_back(which + ": longer than " + std::to_string(kMaxAnswer) + " bytes");
            else if (!seen.insert(folded(text)).second)
                faults.push_back(which + ": \"" + text + "\" is given twice");
        }
    }
    return faults;
}

}  // namespace

QuizTableRead parseQuizTable(std::string_view text, const std::string& file) {
    QuizTableRead out;
    // The last argument turns exceptions off: broken text gives a discarded value, tested next,
    // instead of a throw.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        out.faults.push_back(file + ": not readable as JSON");
        return out;
    }
    // contains must come before doc["quiz"], which on a non-const object would add a null entry
    // for a missing key.
    if (!doc.is_object() || !doc.contains("quiz")) {
        out.faults.push_back(file + ": no \"quiz\" list");
        return out;
    }
    const json& list = doc["quiz"];
    if (!list.is_array()) {
        out.faults.push_back(file + ": \"quiz\" is not a list");
        return out;
    }
    // An unknown field is only reported; the rows are still read.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "quiz") out.faults.push_back(file + ": unknown field \"" + it.key() + "\"");
    if (list.empty()) out.faults.push_back(file + ": the quiz has no rows");
    if (list.size() > kMaxRows)
        out.faults.push_back(file + ": more than " + std::to_string(kMaxRows) +
                             " rows; the rest are left out");

    const std::size_t n = std::min(list.size(), kMaxRows);
    for (std::size_t i = 0; i < n; ++i) {
        // A fresh row each time, so nothing from a faulty row leaks into the next.
        QuizRow row;
        auto faults = rowFaults(list[i], row);
        for (const auto& f : faults)
            out.faults.push_back(file + ": row " + std::to_string(i + 1) + ": " + f);
        // Rows keep their order but close up over faulty ones: if row 2 of the file is faulty,
        // out.rows[1] is the file's row 3. The numbers in the faults count the file's rows from 1.
        if (faults.empty()) out.rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace app::activities::science
