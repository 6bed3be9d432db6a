// The sentence files of the sentence drag: any text gives rows that the activities can lay out
// and play (one or two blanks, or one line break and one to four marks with a word to capitalise),
// or faults that name the file, and never both nothing and no fault.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "activities/homophones/sentences.h"
#include "activities/punctuation/sentences.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

void requireNamed(const std::vector<std::string>& faults) {
    for (const auto& f : faults) require(f.rfind("fuzz.json: ", 0) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    namespace hom = app::activities::homophones;
    namespace pun = app::activities::punctuation;

    auto h = hom::parseSentences(text, "fuzz.json");
    require(!h.rows.empty() || !h.faults.empty());
    requireNamed(h.faults);
    for (const auto& row : h.rows) {
        const int blanks = hom::blankCount(row.text);
        require(blanks == 1 || blanks == 2);
        const auto tokens = hom::splitTokens(row.text);
        require(std::count_if(tokens.begin(), tokens.end(), hom::isLineBreak) <= 1);
        for (const auto& t : tokens) require(!t.empty());
        require(!row.word1.empty() && !row.word2.empty() && row.word1 != row.word2);
    }

    auto p = pun::parseSentences(text, "fuzz.json");
    require(!p.rows.empty() || !p.faults.empty());
    requireNamed(p.faults);
    for (const auto& row : p.rows) {
        int breaks = 0, capitals = 0;
        for (const auto& t : row.tokens) {
            require(!t.text.empty());
            breaks += pun::isLineBreak(t);
            capitals += pun::needsCapital(t);
        }
        require(breaks == 1 && capitals >= 1);
        const int marks = pun::markCount(row);
        require(marks >= 1 && marks <= pun::kMaxMarks);
    }
    return 0;
}
