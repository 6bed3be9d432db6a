// The punctuation sentences: assets/activities/punctuation/sentences.json, one row a sentence
// given as its tokens in reading order, each a pair [text, tag]:
//
//     {"tokens": [["\"", "\""], ["Where", "u"], ["did", ""], ["I", "u"], ..., ["newline", ""],
//                 ["asked", ""], ["Tom", "u"], [".", "."]]}
//
// Words keep their normal capitals. The marks . , ? ! ; the double quote and the apostrophe are
// tokens of their own (a contraction may be split round its apostrophe: "What", "'", "s"; others
// stay whole words). The token "newline" is the line break: exactly one a row, so every sentence
// stands on two lines. Tag "u" marks a word that needs a capital (a name, "I", the first word of
// a sentence or of a quote): at least one a row. A mark carries itself as its tag, other words
// an empty tag; no rule reads any tag but "u". A row holds 1 to 4 marks (the tray has four
// places), an opening quote included.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app::activities::punctuation {

inline constexpr const char* kSentencesFile = "activities/punctuation/sentences.json";
inline constexpr std::string_view kLineBreak = "newline";
inline constexpr std::string_view kNeedsCapital = "u";
inline constexpr std::array<std::string_view, 7> kMarks{".", ",", "?", "!", ";", "\"", "'"};
// The marks a filler tile may carry: no quote and no apostrophe.
inline constexpr std::array<std::string_view, 5> kFillerMarks{",", "?", "!", ".", ";"};
inline constexpr int kMaxMarks = 4;

struct PunctuationToken {
    std::string text, tag;
};

struct PunctuationRow {
    std::vector<PunctuationToken> tokens;
};

struct PunctuationSentences {
    std::vector<PunctuationRow> rows;  // the good rows, in file order
    std::vector<std::string> faults;   // "<file>: row <n>: <what is wrong>"
};

bool isMark(std::string_view text);
inline bool isLineBreak(const PunctuationToken& t) {
    return t.text == kLineBreak;
}
inline bool needsCapital(const PunctuationToken& t) {
    return t.tag == kNeedsCapital;
}
// How many marks a row holds.
int markCount(const PunctuationRow& row);
// The text in lower case (letters A to Z).
std::string lowerCase(std::string text);

PunctuationSentences parseSentences(std::string_view json, std::string_view file);
// The file from the resource folder; each fault is told on standard error.
PunctuationSentences loadSentences();

}  // namespace app::activities::punctuation
