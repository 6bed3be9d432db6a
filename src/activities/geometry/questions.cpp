/*
 * Turns a type number into a complete AngleQuestion: text and voice first, then the answer, the
 * wrong labels and what to draw. Types 3 and 4 share measureAnswers and differ in their value list
 * and the protractor.
 */
#include "activities/geometry/questions.h"

#include <algorithm>

#include "engine/engine.h"
#include "gx/util.h"

namespace app::activities::geometry {

namespace {

// The answer and three others drawn from values (the answer among them).
void measureAnswers(AngleQuestion& q, const std::vector<int>& values) {
    const int answer =
        values[static_cast<std::size_t>(eng::random().upTo(static_cast<int>(values.size())) - 1)];
    std::vector<int> others;
    for (int v : values)
        if (v != answer) others.push_back(v);
    // Shuffling and taking the first three gives distinct wrong answers, provided that values
    // holds at least four different numbers.
    gx::shuffle(others);
    q.angle = answer;
    q.answer = degrees(answer);
    for (std::size_t i = 0; i < 3; ++i) q.wrong.push_back(degrees(others[i]));
}

}  // namespace

std::vector<int> measures() {
    std::vector<int> out;
    for (int v = 20; v <= 170; v += 5)
        if (v != 160) out.push_back(v);
    return out;
}

std::string degrees(int value) {
    return std::to_string(value) + "\u00B0";
}

AngleQuestion makeAngleQuestion(int type) {
    // Keeps the table index below in range: 0 is treated as type 1 and 9 as type 4.
    type = std::clamp(type, 1, kTypes);
    AngleQuestion q;
    q.type = type;
    q.question = std::string(kQuestionTexts[static_cast<std::size_t>(type - 1)]);
    q.questionVoice = {"geometry/" + std::to_string(type)};
    switch (type) {
        case 1: {
            const std::size_t k = static_cast<std::size_t>(eng::random().upTo(4) - 1);
            const AngleKind& kind = kKinds[k];
            // Right and Straight have equal ends, so this draw gives exactly 90 or 180 for them.
            q.angle = eng::random().between(kind.lo, kind.hi);
            q.answer = std::string(kind.name);
            // The names in kKinds all differ, so skipping the answer's leaves exactly three wrong
            // labels.
            for (const AngleKind& other : kKinds)
                if (other.name != kind.name) q.wrong.emplace_back(other.name);
            q.right = std::string(kind.right);
            q.rightVoice = {"geometry/" + std::string(kind.clip)};
            break;
        }
        case 2: {
            const std::size_t t = static_cast<std::size_t>(eng::random().upTo(4) - 1);
            q.turn = std::string(kTurns[t].name);
            q.answer = std::string(kTurns[t].label);
            for (const Turn& other : kTurns)
                if (other.name != kTurns[t].name) q.wrong.emplace_back(other.label);
            break;
        }
        case 3:
            measureAnswers(q, measures());
            q.protractor = true;
            break;
        // After the clamp only type 4 gets here.
        default:
            measureAnswers(q, std::vector<int>(kEstimates.begin(), kEstimates.end()));
            break;
    }
    return q;
}

}  // namespace app::activities::geometry
