// The science activities' quiz files: any text reads without a crash into rows that keep every
// rule the quiz round relies on (a question, four different answers, an explanation, texts of a
// bounded size without control characters), or faults that name the file; never both nothing.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "activities/families/quiz/quiz_table.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

bool fine(const std::string& text, std::size_t max) {
    bool visible = false;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return false;
        visible |= !std::isspace(c);
    }
    return visible && text.size() <= max;
}

// Lower case, each run of blanks one space, none at the ends.
std::string folded(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (std::isspace(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += static_cast<char>(std::tolower(c));
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace sci = app::activities::science;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto read = sci::parseQuizTable(text, "quiz.json");
    require(!read.rows.empty() || !read.faults.empty());
    require(read.rows.size() <= sci::kMaxRows);
    for (const auto& fault : read.faults) require(fault.rfind("quiz.json: ", 0) == 0);
    for (const auto& row : read.rows) {
        require(fine(row.question, sci::kMaxQuestion));
        require(fine(row.explanation, sci::kMaxExplanation));
        std::set<std::string> answers;
        for (const auto& a : row.answers) {
            require(fine(a, sci::kMaxAnswer));
            answers.insert(folded(a));
        }
        // Answers that read the same (case and blanks aside) never stand side by side.
        require(answers.size() == 4);
    }
    return 0;
}
