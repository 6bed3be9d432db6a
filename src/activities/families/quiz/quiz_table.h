// The quiz table of a science activity: its authored rows, read at run time from the activity's
// content file "activities/<key>/quiz.json" in the resource folder (source:
// assets/activities/<key>/quiz.json):
//
//     { "quiz": [
//         { "question": "Two like poles ___ each other.",
//           "answers": ["Repel", "Attract", "Melt", "Glow"],
//           "explanation": "Yes! Two north poles push each other away." } ] }
//
// A row is a question, exactly four answers with the right one first, and the explanation that
// replaces the question once the right answer is chosen. A question may carry its gap in the text
// itself (a run of underscores). Answers are shown as written, or with a capital first letter in
// the row layout.
//
// Reading never throws and never stops at a bad row: every fault is one line
// "<file>: row <n>: <what is wrong>" (or "<file>: <what is wrong>" for the file as a whole), and
// only the rows without a fault are kept. The scene writes the faults to standard error; the
// content test fails on any.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app::activities::science {

struct QuizRow {
    std::string question;
    std::array<std::string, 4> answers;  // the first is the right one
    std::string explanation;
};

struct QuizTableRead {
    std::vector<QuizRow> rows;
    std::vector<std::string> faults;
};

// The limits of a row's texts, in bytes: far above any good row, they keep a damaged file from
// laying out screens of text.
inline constexpr std::size_t kMaxQuestion = 300, kMaxAnswer = 60, kMaxExplanation = 300;
inline constexpr std::size_t kMaxRows = 200;

// Reads the text of a quiz file; file names it in the faults.
QuizTableRead parseQuizTable(std::string_view text, const std::string& file);

}  // namespace app::activities::science
