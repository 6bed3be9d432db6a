// The homophone sentences: assets/activities/homophones/sentences.json, one row a sentence,
//
//     {"text": "Come over ______ so you can \n ______ the birds sing.", "word1": "here",
//      "word2": "hear"}
//
// text: the sentence's tokens separated by single blanks; a blank to fill is a token of 3 to 8
// underscores, and the line break a token of its own made of one newline (so the text holds a
// blank, a newline and a blank). One or two blanks and at most one line break a row.
// word1 and word2: the two homophones in lower case (letters and apostrophes). With one blank,
// word1 fills it and word2 is the wrong tile; with two, word1 fills the first and word2 the
// second, so both tiles are right, each for its own blank.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app::activities::homophones {

inline constexpr const char* kSentencesFile = "activities/homophones/sentences.json";
inline constexpr std::size_t kMinUnderscores = 3, kMaxUnderscores = 8;

struct HomophoneRow {
    std::string text, word1, word2;
};

struct HomophoneSentences {
    std::vector<HomophoneRow> rows;   // the good rows, in file order
    std::vector<std::string> faults;  // "<file>: row <n>: <what is wrong>"
};

// The tokens of a text: split at every blank; an empty piece at the very start is dropped.
std::vector<std::string> splitTokens(const std::string& text);
// Whether a token is a blank to fill (it holds an underscore).
bool isBlank(const std::string& token);
// Whether a token is the line break.
inline bool isLineBreak(const std::string& token) {
    return token == "\n";
}
// How many blanks a row's text holds.
int blankCount(const std::string& text);

HomophoneSentences parseSentences(std::string_view json, std::string_view file);
// The file from the resource folder; each fault is told on standard error.
HomophoneSentences loadSentences();

}  // namespace app::activities::homophones
