/*
 * Makes a round's problem in steps: pick a template not used lately, draw a number from the range
 * of each placeholder, fill the text, then draw wrong answers that avoid the result. The text, the
 * spoken clips and the answer are all built from one list of numbers, which keeps what is read,
 * heard and scored in agreement. The only state carried between rounds is the history, which the
 * caller owns.
 */
#include "activities/wordprobs/problem.h"

#include <algorithm>

#include "engine/engine.h"
#include "gx/util.h"

namespace app::activities::wordprobs {

namespace {

// Enough draws that a rule of fourteen values finds six different ones but once in an age.
constexpr int kMostDraws = 1000;

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Walks the tokens with two counters, one for numbers and one for text pieces, as the clips of
// each are named separately. A placeholder beyond the end of the numbers is read as 0.
std::vector<std::string> spokenClips(const WordTemplate& t, const std::vector<int>& numbers) {
    std::vector<std::string> clips;
    std::size_t piece = 0, number = 0;
    for (const auto& token : t.tokens) {
        if (token.placeholder) {
            const int value = number < numbers.size() ? numbers[number] : 0;
            ++number;
            clips.push_back("numbers/" + std::to_string(value));
        } else if (token.text.find_first_not_of(" \t\n") != std::string::npos) {
            // The counter moves only for a piece with words in it, which keeps k in step with
            // WordTemplate::pieces(), where blank pieces are dropped too.
            clips.push_back("word/" + std::to_string(t.number) + "_" + std::to_string(++piece));
        }
    }
    return clips;
}

WordProblem problemOf(const WordTemplate& t, const std::vector<int>& numbers) {
    WordProblem p;
    p.templateNumber = t.number;
    p.numbers = numbers;
    std::size_t k = 0;
    for (const auto& token : t.tokens) {
        if (!token.placeholder) {
            p.question += token.text;
            continue;
        }
        const int value = k < numbers.size() ? numbers[k] : 0;
        ++k;
        p.question += (token.slot == Slot::Money ? "$" : "") + std::to_string(value);
    }
    p.answer = answerOf(t.kind, numbers);
    p.explain = explanationOf(t.kind, numbers);
    p.voice = spokenClips(t, numbers);
    return p;
}

std::vector<int> wrongAnswers(Kind kind, int answer) {
    const KindRule& r = ruleOf(kind);
    std::vector<int> out;
    for (int draws = 0; out.size() < kWrongAnswers && draws < kMostDraws; ++draws) {
        // Products with more factor pairs come up more often: under the remainder rule 4 arises
        // from 1 x 4, 2 x 2 and 4 x 1, but 25 only from 5 x 5.
        const int v = eng::random().between(r.wrongA.lo, r.wrongA.hi) *
                      eng::random().between(r.wrongB.lo, r.wrongB.hi);
        if (v != answer && !contains(out, v)) out.push_back(v);
    }
    // This can always complete the six: the smallest rule has 14 values, so at least 13 remain
    // without the answer.
    for (int v : wrongValues(kind))
        if (out.size() < kWrongAnswers && v != answer && !contains(out, v)) out.push_back(v);
    // Values added by the loop above come in increasing order, so the list is mixed once more.
    gx::shuffle(out);
    return out;
}

WordProblem makeWordProblem(const std::vector<WordTemplate>& templates, std::vector<int>& history) {
    // A uniform draw over the templates not in the history: the same as drawing again while the
    // number drawn is in it, without a loop that could run on.
    std::vector<const WordTemplate*> free;
    for (const auto& t : templates)
        if (!contains(history, t.number)) free.push_back(&t);
    if (free.empty())
        for (const auto& t : templates) free.push_back(&t);
    // upTo counts from 1, hence the 1 taken off for the index.
    const WordTemplate& t =
        *free[static_cast<std::size_t>(eng::random().upTo(static_cast<int>(free.size())) - 1)];
    history.push_back(t.number);
    // One number is added and at most one dropped per call, so a history that starts empty stays
    // within six.
    if (history.size() > kHistory) history.erase(history.begin());

    const KindRule& rule = ruleOf(t.kind);
    std::vector<int> numbers;
    for (int i = 0; i < rule.numbers; ++i) {
        const Range& range = rule.ranges[static_cast<std::size_t>(i)];
        numbers.push_back(eng::random().between(range.lo, range.hi));
    }
    WordProblem p = problemOf(t, numbers);
    p.wrong = wrongAnswers(t.kind, p.answer);
    return p;
}

}  // namespace app::activities::wordprobs
