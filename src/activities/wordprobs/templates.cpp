/*
 * Reads the template table row by row: each row is checked, cut into tokens and either kept or
 * turned into a fault line, so one bad row does not cost the others. The tokens are the working
 * form of a text: the slots, the spoken pieces and later the filled question are all derived from
 * them and not from the raw string. The set of numbers already taken is shared across the rows to
 * catch repeats.
 */
#include "activities/wordprobs/templates.h"

#include <nlohmann/json.hpp>
#include <set>

#include "activities/frame/content.h"

namespace app::activities::wordprobs {

namespace {

using nlohmann::json;

// A text longer than this would not fit the screen in three lines.
constexpr std::size_t kMostTextBytes = 400;

// Strips tabs and line breaks as well as spaces; a string of blanks alone gives an empty one,
// which the callers use as the test for having no words.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\n");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\n");
    return s.substr(first, last - first + 1);
}

// The fault of one row, or empty when the row is good; fills t.
std::string readRow(const json& row, const std::set<int>& numbers, WordTemplate& t) {
    // The checks stop at the first fault, so a row reports one at a time. On a fault t may be half
    // filled, and the caller drops it.
    if (!row.is_object()) return "is not an object";
    auto number = row.find("number");
    if (number == row.end() || !number->is_number_integer()) return "has no whole \"number\"";
    // Read as a wide integer and checked before it is narrowed, so that 5000000000 is refused
    // instead of being cut down to some other number.
    const auto n = number->get<long long>();
    if (n < 1 || n > 1000) return "\"number\" " + std::to_string(n) + " is not from 1 to 1000";
    t.number = static_cast<int>(n);
    if (numbers.count(t.number)) return "\"number\" " + std::to_string(n) + " is used twice";

    auto kind = row.find("kind");
    if (kind == row.end() || !kind->is_string()) return "has no \"kind\"";
    auto k = kindNamed(kind->get<std::string>());
    if (!k) return "\"kind\" " + kind->dump() + " is none of the five kinds";
    t.kind = *k;

    auto text = row.find("text");
    if (text == row.end() || !text->is_string()) return "has no \"text\"";
    t.text = text->get<std::string>();
    if (t.text.size() > kMostTextBytes)
        return "\"text\" is longer than " + std::to_string(kMostTextBytes) + " bytes";
    // The tokens must be in place before the checks below, since slots() and pieces() read them
    // and not the text.
    t.tokens = tokenize(t.text);
    // Words between every two placeholders: a piece of blanks alone counts as none.
    for (std::size_t i = 1; i < t.tokens.size(); ++i) {
        const Token& token = t.tokens[i];
        // Blanks at the very start or end of the text are allowed, so the last token is exempt and
        // the loop begins at 1. Both "$#" and "$ #" are refused: the first has two placeholders
        // side by side, the second a blank piece between them.
        const bool between = i + 1 < t.tokens.size();
        if ((token.placeholder && t.tokens[i - 1].placeholder) ||
            (!token.placeholder && between && trimmed(token.text).empty()))
            return "two placeholders stand together with no words between them";
    }
    if (!slotsFit(t.kind, t.slots()))
        return "its placeholders are not those of the kind \"" + std::string(ruleOf(t.kind).name) +
               "\"";
    if (t.pieces().empty()) return "has no words";
    return "";
}

}  // namespace

// "Al has $ pens" gives "Al has ", a count placeholder and " pens". There is no escape, so a "$"
// or "#" in a text is a placeholder wherever it stands.
std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> out;
    std::string piece;
    for (char c : text) {
        if (c != '$' && c != '#') {
            piece += c;
            continue;
        }
        if (!piece.empty()) out.push_back({false, Slot::Count, std::move(piece)});
        // A moved-from string has no guaranteed content, so it is cleared before the next piece is
        // gathered.
        piece.clear();
        out.push_back({true, c == '$' ? Slot::Count : Slot::Money, ""});
    }
    if (!piece.empty()) out.push_back({false, Slot::Count, std::move(piece)});
    return out;
}

std::vector<Slot> WordTemplate::slots() const {
    std::vector<Slot> out;
    for (const auto& t : tokens)
        if (t.placeholder) out.push_back(t.slot);
    return out;
}

// Blank pieces are left out, so the position in this list, counted from 1, is the k of the spoken
// clip.
std::vector<std::string> WordTemplate::pieces() const {
    std::vector<std::string> out;
    for (const auto& t : tokens)
        if (!t.placeholder)
            if (auto s = trimmed(t.text); !s.empty()) out.push_back(s);
    return out;
}

TemplateTable parseTemplates(std::string_view text, std::string_view file) {
    TemplateTable out;
    const std::string where(file);
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        out.faults.push_back(where + ": is not JSON");
        return out;
    }
    auto rows = doc.is_object() ? doc.find("templates") : doc.end();
    if (!doc.is_object() || rows == doc.end() || !rows->is_array()) {
        out.faults.push_back(where + ": has no list \"templates\"");
        return out;
    }
    std::set<int> numbers;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        WordTemplate t;
        const std::string fault = readRow((*rows)[i], numbers, t);
        if (!fault.empty()) {
            out.faults.push_back(where + ": row " + std::to_string(i + 1) + ": " + fault);
            continue;
        }
        // Only a kept row claims its number: if a row is refused for its text, a later row may
        // still use the same number.
        numbers.insert(t.number);
        out.templates.push_back(std::move(t));
    }
    return out;
}

TemplateTable loadTemplates() {
    return loadContentFile<TemplateTable>(kTemplatesFile, parseTemplates);
}

}  // namespace app::activities::wordprobs
