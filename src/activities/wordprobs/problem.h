// One round's word problem: a template filled with fresh numbers, its answer, six wrong answers,
// the explanation line and the clips that read it aloud.
#pragma once

#include <string>
#include <vector>

#include "activities/wordprobs/templates.h"

namespace app::activities::wordprobs {

// A template differs from those of the six rounds before it.
inline constexpr std::size_t kHistory = 6;
inline constexpr std::size_t kWrongAnswers = 6;

struct WordProblem {
    int templateNumber = 0;
    std::vector<int> numbers;        // in reading order
    std::string question;            // the text with its placeholders filled
    int answer = 0;                  // a bare whole number, also in money problems
    std::vector<int> wrong;          // six different numbers, none the answer, in random order
    std::string explain;             // the explanation line
    std::vector<std::string> voice;  // the clips that read the question, in reading order
};

// The problem of a template with these numbers (as many as its kind takes); no wrong answers.
WordProblem problemOf(const WordTemplate& t, const std::vector<int>& numbers);

// The clips that read the template with these numbers: "word/<number>_<k>" for the k-th text
// piece, "numbers/<value>" for each placeholder (money is spoken as the bare number).
std::vector<std::string> spokenClips(const WordTemplate& t, const std::vector<int>& numbers);

// Six different wrong answers by the kind's rule, none equal to answer, in random order. Each is
// drawn again while it repeats one already drawn or the answer; should a long run of draws find
// too few, the rule's values not yet taken fill the rest in order, so the draw always ends.
std::vector<int> wrongAnswers(Kind kind, int answer);

// Draws a template whose number is not in history (all count when every one is), adds its number
// to history (dropping the oldest beyond six) and makes its problem with numbers drawn from the
// kind's ranges and six wrong answers. templates must not be empty.
WordProblem makeWordProblem(const std::vector<WordTemplate>& templates, std::vector<int>& history);

}  // namespace app::activities::wordprobs
