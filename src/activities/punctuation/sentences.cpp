/*
 * Reads sentences from JSON text into rows of tokens and keeps a row only after its shape and then
 * its content have passed. parseSentences lends forEachRow a function that judges one row: it
 * returns the row's fault in words, or an empty string once the row is stored. The small helpers
 * on tokens serve the check here and are open to other code through the header.
 */
#include "activities/punctuation/sentences.h"

#include <algorithm>

#include "activities/families/sentence_drag/content_json.h"

namespace app::activities::punctuation {

namespace sd = sentence_drag;

// Compares the whole token, so "don't" counts as a word although it holds an apostrophe.
bool isMark(std::string_view text) {
    return std::find(kMarks.begin(), kMarks.end(), text) != kMarks.end();
}

int markCount(const PunctuationRow& row) {
    return static_cast<int>(std::count_if(row.tokens.begin(), row.tokens.end(),
                                          [](const auto& t) { return isMark(t.text); }));
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

namespace {

std::string checkRow(const PunctuationRow& row) {
    int breaks = 0, capitals = 0, quotes = 0;
    for (std::size_t i = 0; i < row.tokens.size(); ++i) {
        const PunctuationToken& t = row.tokens[i];
        if (t.text.empty()) return "token " + std::to_string(i + 1) + " is empty";
        if (t.text.find_first_of(" \t\r\n") != std::string::npos)
            return "token " + std::to_string(i + 1) + " holds a blank or a line break";
        if (isLineBreak(t)) {
            breaks += 1;
            if (i == 0 || i + 1 == row.tokens.size())
                return "the line break must stand between two tokens";
            // The break skips the counts below, so a tag on it cannot stand in for a missing
            // capital.
            continue;
        }
        quotes += t.text == "\"";
        if (needsCapital(t)) {
            capitals += 1;
            // front() can be read here because empty texts were turned away above.
            if (isMark(t.text) || t.text.front() < 'A' || t.text.front() > 'Z')
                return "\"" + t.text + "\" is tagged \"u\" but does not begin with a capital";
        }
    }
    if (breaks != 1)
        return "a sentence needs exactly one \"newline\", not " + std::to_string(breaks);
    if (capitals == 0) return "no word is tagged \"u\"";
    const int marks = markCount(row);
    if (marks < 1 || marks > kMaxMarks)
        return "a sentence holds 1 to 4 marks, not " + std::to_string(marks);
    if (quotes % 2 != 0) return "a quote is opened and not closed";
    return "";
}

}  // namespace

PunctuationSentences parseSentences(std::string_view json, std::string_view file) {
    PunctuationSentences out;
    sd::forEachRow(json, file, out.faults, [&](const sd::RowReader& r) -> std::string {
        const auto& row = r.json;
        if (!row.is_object() || row.size() != 1 || !row.contains("tokens") ||
            !row["tokens"].is_array())
            return "is not an object with the one list \"tokens\"";
        PunctuationRow p;
        std::size_t n = 0;
        for (const auto& token : row["tokens"]) {
            n += 1;
            if (!token.is_array() || token.size() != 2 || !token[0].is_string() ||
                !token[1].is_string())
                return "token " + std::to_string(n) + " is not a pair [text, tag]";
            p.tokens.push_back({token[0].get<std::string>(), token[1].get<std::string>()});
        }
        // The row is stored only after the check, so out.rows holds no half-read sentence.
        if (auto fault = checkRow(p); !fault.empty()) return fault;
        out.rows.push_back(std::move(p));
        return "";
    });
    return out;
}

PunctuationSentences loadSentences() {
    return sd::loadContent(kSentencesFile, parseSentences);
}

}  // namespace app::activities::punctuation
