/*
 * Draws the random numbers of a round and words its texts, without touching the screen. The two
 * make functions return plain structs; the context stored in a chart round then selects its
 * question, voice clips and icon key, so all three must be given that same context.
 */
#include "activities/graphs/rounds.h"

#include "engine/engine.h"
#include "gx/util.h"

namespace app::activities::graphs {

namespace {

int draw(int lo, int hi) {
    return eng::random().between(lo, hi);
}

}  // namespace

// Counts on from 'A', so 2 becomes "C"; x has to be a grid coordinate from 0 to 8.
std::string axisLabel(int x, bool letters) {
    return letters ? std::string(1, static_cast<char>('A' + x)) : std::to_string(x);
}

std::string goalLabel(GridGoal goal, bool letters) {
    return "(" + axisLabel(goal.x, letters) + "," + std::to_string(goal.y) + ")";
}

GridRound makeGridRound() {
    GridRound r;
    r.letters = eng::random().coin();
    r.shapes.assign(kShapes.begin(), kShapes.end());
    gx::shuffle(r.shapes);
    // Each goal uniform over the grid points not yet taken: the same as drawing again while it
    // equals an earlier goal, without a loop.
    std::vector<GridGoal> free;
    for (int x = 0; x <= kGridSize; ++x)
        for (int y = 0; y <= kGridSize; ++y) free.push_back({x, y});
    for (std::size_t i = 0; i < r.shapes.size(); ++i) {
        const std::size_t k =
            static_cast<std::size_t>(eng::random().upTo(static_cast<int>(free.size())) - 1);
        r.goals.push_back(free[k]);
        // Taking the point out keeps the goals different: the three draws are from 81, 80 and 79
        // points.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return r;
}

// Relies on kContexts listing Sales first and Goals second; a context added to the enum would get
// the Goals entry until this is changed.
const ContextFacts& factsOf(Context c) {
    return kContexts[c == Context::Sales ? 0 : 1];
}

std::string chartQuestion(Context c, int n) {
    return c == Context::Sales ? "Which day had $" + std::to_string(n) + " in sales?"
                               : "Which player scored " + std::to_string(n) + " goals?";
}

std::vector<std::string> chartVoice(Context c, int n) {
    const ContextFacts& f = factsOf(c);
    return {std::string(f.voice1), "numbers/" + std::to_string(n), std::string(f.voice2)};
}

std::string pictographKey(Context c, int k) {
    return c == Context::Sales ? "= $" + std::to_string(k) + " in sales"
                               : "= " + std::to_string(k) + " goals";
}

// Any type but 3 gives a pictograph. A players list that failed to load is empty, so the round is
// then about sales.
ChartRound makeChartRound(int type, const std::vector<std::string>& players) {
    ChartRound r;
    r.type = type == 3 ? 3 : 2;
    // The goals need their four players.
    r.context = players.size() == kRows && eng::random().coin() ? Context::Goals : Context::Sales;
    if (r.context == Context::Goals)
        r.rows = players;
    else
        r.rows.assign(kDays.begin(), kDays.end());
    if (r.type == 2) {
        r.counts = gx::getUniqueNumbers(2, 9, kRows);
        r.worth = draw(1, factsOf(r.context).mostWorth);
    } else {
        r.counts = gx::getUniqueNumbers(2, 8, kRows);
        r.worth = 10;
    }
    r.asked = draw(0, kRows - 1);
    // With counts 3, 7, 2, 5, a worth of 4 and row 1 asked, the total is 7 * 4 = 28.
    r.total = r.counts[static_cast<std::size_t>(r.asked)] * r.worth;
    return r;
}

}  // namespace app::activities::graphs
