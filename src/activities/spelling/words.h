// The spelling words: assets/activities/spelling/words.txt, one word a line ("#" starts a comment
// line; blank lines are skipped). A word is 4 to 8 plain lower-case letters a to z with at least
// two different letters, so that its cards can always be dealt out of order; it goes to the list
// of its length, where it stands once.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app::activities::spelling {

inline constexpr const char* kWordsFile = "activities/spelling/words.txt";
inline constexpr int kShortest = 4, kLongest = 8;
inline constexpr int kLengths = kLongest - kShortest + 1;

struct SpellingLists {
    // The words of each length from kShortest, in file order.
    std::array<std::vector<std::string>, kLengths> byLength;
    std::vector<std::string> faults;  // "<file>: line <n>: <what is wrong>"

    // The list of words of length letters (empty outside 4 to 8).
    const std::vector<std::string>& of(int length) const;
};

// Whether word is a spelling word: its length, a to z only, two different letters at least.
bool isSpellingWord(std::string_view word);

SpellingLists parseWords(std::string_view text, std::string_view file);
// The file from the resource folder; each fault is told on standard error.
SpellingLists loadWords();

}  // namespace app::activities::spelling
