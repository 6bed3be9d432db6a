/*
 * Draws the random pattern questions. makePatternQuestion sends the type to one of three builders,
 * which choose the numbers or times, blank one of them and fill in four answers with the right one
 * at entry 0. The two sequence builders share sequenceTexts for the shown and the completed text,
 * and the number questions share numberAnswers. Nothing is kept between calls except the clock
 * table, which is built once.
 */
#include "activities/patterns/questions.h"

#include <algorithm>

#include "engine/engine.h"
#include "gx/util.h"

namespace app::activities::patterns {

namespace {

int rnd(int lo, int hi) {
    return eng::random().between(lo, hi);
}

std::string join(const std::vector<std::string>& terms) {
    std::string out;
    for (std::size_t i = 0; i < terms.size(); ++i) out += (i ? ", " : "") + terms[i];
    return out;
}

// The sequence's texts with terms[missing] shown as mark.
void sequenceTexts(PatternQuestion& q, const std::string& mark) {
    q.correctSeqText = join(q.terms);
    auto shown = q.terms;
    shown[static_cast<std::size_t>(q.missing)] = mark;
    q.sequence = join(shown);
}

// A wrong list shorter than three leaves the last answers empty, so the callers must ask for
// numbers from a range that can supply three.
void numberAnswers(PatternQuestion& q, int answer, const std::vector<int>& wrong) {
    q.answers[0] = std::to_string(answer);
    for (std::size_t i = 0; i < 3 && i < wrong.size(); ++i)
        q.answers[i + 1] = std::to_string(wrong[i]);
}

PatternQuestion table() {
    PatternQuestion q;
    q.type = 1;
    q.line1 = "Which number";
    q.line2 = "completes the table?";
    q.multiplying = rnd(1, 2) == 2;
    int in, step;
    if (!q.multiplying) {
        in = rnd(1, 10);
        q.rule = rnd(1, 5);
        step = rnd(1, 3);
    } else {
        q.rule = rnd(2, 4);
        step = rnd(1, 3);
        in = rnd(1, 6);
    }
    // Adding with in = 4, rule 3 and step 2 gives {4, 7}, {6, 9}, {8, 11}, {10, 13} and {12, 15}.
    for (auto& row : q.table) {
        row = {in, q.multiplying ? in * q.rule : in + q.rule};
        in += step;
    }
    q.blankRow = rnd(1, 5) - 1;
    q.blankColumn = rnd(1, 2) - 1;
    const TableRow& r = q.table[static_cast<std::size_t>(q.blankRow)];
    const int answer = q.blankColumn == 0 ? r.in : r.out;
    // The range always has enough numbers: even for the smallest answer, 1, it runs from 1 to 6
    // and leaves five besides the answer.
    numberAnswers(q, answer, gx::getUniqueNumbers(1, answer + 5, 3, {answer}));
    return q;
}

PatternQuestion growth(bool geometric) {
    PatternQuestion q;
    q.type = geometric ? 3 : 2;
    q.line1 = "Which number";
    q.line2 = "is missing?";
    std::vector<int> terms;
    int max;
    if (!geometric) {
        const int s = rnd(2, 5);
        // Starting at a multiple of the step keeps every term a multiple of it: s = 3 and a draw
        // of 2 give 6, 9, 12, 15, 18, 21.
        int t = rnd(1, 4) * s;
        for (int i = 0; i < 6; ++i, t += s) terms.push_back(t);
        q.missing = rnd(2, 5) - 1;
        max = 36;
    } else {
        const int r = rnd(2, 5);
        int t = rnd(1, 2) * r;
        for (int i = 0; i < 6; ++i, t *= r) terms.push_back(t);
        q.missing = rnd(2, 4) - 1;
        // The tightest case is r = 2 from 2: the range 1 to 8 loses the terms 2, 4 and 8 and still
        // has five numbers for the three wrong answers.
        max = r * r * r;
    }
    for (int t : terms) q.terms.push_back(std::to_string(t));
    sequenceTexts(q, "?");
    const int answer = terms[static_cast<std::size_t>(q.missing)];
    numberAnswers(q, answer, gx::getUniqueNumbers(1, max, 3, terms));
    return q;
}

PatternQuestion time() {
    PatternQuestion q;
    q.type = 4;
    q.line1 = "Which time";
    q.line2 = "is missing?";
    const int kind = rnd(1, 4);
    int step, start;
    if (kind == 1) {
        step = 1;
        start = rnd(1, 43);
    } else if (kind == 2) {
        step = 2;
        start = rnd(1, 39);
    } else {
        // Draws 3 and 4 both land here, so steps of an hour come up half the time and the two
        // shorter steps a quarter each.
        step = 4;
        start = rnd(1, 28);
    }
    const auto& clock = timeTable();
    // The limits on start keep the index inside the table. With step 2 and start 39 the last index
    // is 39 + 10 - 2 = 47, "11:45"; with step 1 and start 1 the first is 0, "12:00".
    for (int i = 1; i <= 5; ++i)
        q.terms.push_back(clock[static_cast<std::size_t>(start + i * step - 2)]);
    q.missing = rnd(2, 4) - 1;
    sequenceTexts(q, "???");
    const std::string answer = q.terms[static_cast<std::size_t>(q.missing)];
    q.answers[0] = answer;
    for (std::size_t i = 1; i < 4; ++i) {
        std::string t;
        // Draws again while the time equals one of the answers already placed. This ends because
        // at most three of the 48 different times are taken.
        do {
            t = clock[static_cast<std::size_t>(rnd(1, 48) - 1)];
        } while (std::find(q.answers.begin(), q.answers.begin() + static_cast<long>(i), t) !=
                 q.answers.begin() + static_cast<long>(i));
        q.answers[i] = t;
    }
    return q;
}

}  // namespace

const std::array<std::string, 48>& timeTable() {
    static const std::array<std::string, 48> table = [] {
        std::array<std::string, 48> t;
        for (int j = 0; j < 48; ++j) {
            // Entry 5 has hour 1 and minutes 15, "1:15"; entries 0 to 3 have hour 0, which is
            // written as 12.
            const int hour = j / 4, minutes = 15 * (j % 4);
            t[static_cast<std::size_t>(j)] = std::to_string(hour == 0 ? 12 : hour) + ":" +
                                             (minutes < 10 ? "0" : "") + std::to_string(minutes);
        }
        return t;
    }();
    return table;
}

PatternQuestion makePatternQuestion(int type) {
    switch (type) {
        case 2:
            return growth(false);
        case 3:
            return growth(true);
        case 4:
            return time();
        // Any type other than 2, 3 or 4 gives a table, whose own type field then says 1.
        default:
            return table();
    }
}

}  // namespace app::activities::patterns
