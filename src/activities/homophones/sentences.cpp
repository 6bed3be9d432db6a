/*
 * Sentence rows are read from JSON and kept only when each check passes. parseSentences checks a
 * row's fields and words first and hands its text to checkText, which judges the tokens made by
 * splitTokens. A bad row becomes a fault text instead of a row, so code that uses the rows can
 * rely on one or two clean blanks and two different words.
 */
#include "activities/homophones/sentences.h"

#include <algorithm>

#include "activities/families/sentence_drag/content_json.h"

namespace app::activities::homophones {

namespace sd = sentence_drag;

std::vector<std::string> splitTokens(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Each pass takes the piece up to the next blank, and the last pass takes the rest. Two blanks
    // together therefore give an empty token, and so does a blank at the end: "a  b" gives "a",
    // "", "b". checkText needs these empty tokens to find such faults.
    while (true) {
        const std::size_t sp = text.find(' ', start);
        out.push_back(text.substr(start, sp == std::string::npos ? std::string::npos : sp - start));
        if (sp == std::string::npos) break;
        start = sp + 1;
    }
    // An empty text gives one empty piece, which is dropped here, so the result is an empty list.
    if (!out.empty() && out.front().empty()) out.erase(out.begin());
    return out;
}

bool isBlank(const std::string& token) {
    return token.find('_') != std::string::npos;
}

int blankCount(const std::string& text) {
    int n = 0;
    for (const auto& t : splitTokens(text)) n += isBlank(t);
    return n;
}

namespace {

// A homophone as a row holds it: lower-case letters, perhaps with apostrophes.
bool isWord(const std::string& w) {
    // "o'clock" passes, but a word that opens with an apostrophe does not.
    if (w.empty() || w.front() == '\'') return false;
    return std::all_of(w.begin(), w.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; });
}

std::string checkText(const std::string& text) {
    const auto tokens = splitTokens(text);
    // shown counts the tokens other than line breaks. The example in the header has 11 tokens: 2
    // blanks, 1 break and 10 shown.
    int blanks = 0, breaks = 0, shown = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        if (t.empty()) return "the text has two blanks together or ends with a blank";
        if (isLineBreak(t)) {
            breaks += 1;
            // With nothing shown yet the break would open the sentence; as the last token it would
            // end it.
            if (shown == 0 || i + 1 == tokens.size())
                return "the line break must stand between two words";
            continue;
        }
        if (t.find('\n') != std::string::npos || t.find('\t') != std::string::npos)
            return "a line break must be a token of its own (a blank, a newline and a blank)";
        shown += 1;
        if (isBlank(t)) {
            blanks += 1;
            // Punctuation cannot touch a blank: "____," counts as a blank but fails here.
            if (t.find_first_not_of('_') != std::string::npos)
                return "the blank \"" + t + "\" must be underscores only";
            if (t.size() < kMinUnderscores || t.size() > kMaxUnderscores)
                return "a blank must be 3 to 8 underscores, not " + std::to_string(t.size());
        }
    }
    if (blanks < 1 || blanks > 2)
        return "a sentence needs one or two blanks, not " + std::to_string(blanks);
    if (breaks > 1) return "a sentence has at most one line break";
    return "";
}

}  // namespace

HomophoneSentences parseSentences(std::string_view json, std::string_view file) {
    HomophoneSentences out;
    sd::forEachRow(json, file, out.faults, [&](const sd::RowReader& r) -> std::string {
        const auto& row = r.json;
        if (!row.is_object()) return "is not an object with \"text\", \"word1\" and \"word2\"";
        for (auto it = row.begin(); it != row.end(); ++it)
            if (it.key() != "text" && it.key() != "word1" && it.key() != "word2")
                return "has an unknown field \"" + it.key() + "\"";
        for (const char* field : {"text", "word1", "word2"})
            if (!row.contains(field) || !row[field].is_string())
                return std::string("needs the text \"") + field + "\"";
        HomophoneRow h{row["text"].get<std::string>(), row["word1"].get<std::string>(),
                       row["word2"].get<std::string>()};
        for (const auto* w : {&h.word1, &h.word2})
            if (!isWord(*w))
                return "\"" + *w + "\" is not a word in lower case (letters and apostrophes)";
        if (h.word1 == h.word2) return "word1 and word2 are the same";
        if (auto fault = checkText(h.text); !fault.empty()) return fault;
        // The row is added only after the last check, and the empty text returned next means "no
        // fault".
        out.rows.push_back(std::move(h));
        return "";
    });
    return out;
}

HomophoneSentences loadSentences() {
    return sd::loadContent(kSentencesFile, parseSentences);
}

}  // namespace app::activities::homophones
