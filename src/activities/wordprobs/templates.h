// The word-problem templates, read from "activities/wordprobs/templates.json":
//
//     {"templates": [{"number": 1, "kind": "remainder",
//                     "text": "Grace has $ stickers. She shares them equally among $ friends.
//                     ..."},
//                    ...]}
//
// In a text, "$" is a count and "#" an amount of money (kinds.h); the k-th placeholder in reading
// order carries the k-th number of the kind. Cut at its placeholders, the text falls into text
// pieces, numbered 1, 2, ... in reading order; each is spoken by the clip "word/<number>_<k>"
// (a piece after an amount of money begins with "dollars" when spoken), each number by
// "numbers/<value>".
//
// A row is kept only when its number is a whole number from 1 up that no earlier row has, its kind
// is one of the five and its placeholders are the kind's, with words between every two of them.
// Every other row is left out and named in the faults, as "<file>: row <n>: <what is wrong>".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "activities/wordprobs/kinds.h"

namespace app::activities::wordprobs {

inline constexpr const char* kTemplatesFile = "activities/wordprobs/templates.json";

// A part of a template's text: a text piece (as written, spaces included) or a placeholder.
struct Token {
    bool placeholder = false;
    Slot slot = Slot::Count;  // of a placeholder
    std::string text;         // of a text piece
};

// The text cut at its placeholders, in reading order; no text piece is empty.
std::vector<Token> tokenize(std::string_view text);

struct WordTemplate {
    int number = 0;
    Kind kind = Kind::Remainder;
    std::string text;
    std::vector<Token> tokens;

    std::vector<Slot> slots() const;
    // The text pieces in reading order, each trimmed of spaces: piece k is spoken by
    // "word/<number>_<k>".
    std::vector<std::string> pieces() const;
};

struct TemplateTable {
    std::vector<WordTemplate> templates;
    std::vector<std::string> faults;
};

TemplateTable parseTemplates(std::string_view json, std::string_view file);

// The templates of the resource folder's file; its faults are warned of.
TemplateTable loadTemplates();

}  // namespace app::activities::wordprobs
