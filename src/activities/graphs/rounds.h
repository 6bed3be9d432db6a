// The numbers of the three round kinds of Graphs & Grids, drawn apart from their pictures.
//
//   1 grid        three different goal points (x and y from 0 to 8) for the triangle, the star
//                 and the circle in shuffled order; the x axis shows digits or, at even odds,
//                 the letters A to I
//   2 pictograph  four different counts from 2 to 9 in random order, each icon worth k (1 to 5
//                 in sales, 1 to 4 in goals); the asked total is one row's count times k
//   3 bar chart   four different values from 2 to 8 in random order, 10 a grid line; the asked
//                 total is one bar's value times 10
//
// A chart round asks about sales ("Which day had $30 in sales?", Thursday to Sunday) or goals
// ("Which player scored 30 goals?", the four players of the content file) at even odds. The
// counts differ, so exactly one row has the asked total.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app::activities::graphs {

inline constexpr int kTypes = 3;
inline constexpr int kGridSize = 8;  // grid points 0 to 8 on each axis
inline constexpr int kRows = 4;

struct GridGoal {
    int x = 0, y = 0;
    friend bool operator==(const GridGoal&, const GridGoal&) = default;
};

// The three shapes, "images/graphs/<name>.png".
inline constexpr std::array<std::string_view, 3> kShapes{"triangle", "star", "circle"};

struct GridRound {
    std::vector<std::string> shapes;  // the shuffled order, tray top to bottom
    std::vector<GridGoal> goals;      // the i-th shape's goal
    bool letters = false;             // the x axis shows A to I
};

// "0" to "8", or "A" to "I" with letters.
std::string axisLabel(int x, bool letters);
// "(3,5)", or "(C,5)" with letters.
std::string goalLabel(GridGoal goal, bool letters);

GridRound makeGridRound();

enum class Context { Sales, Goals };

struct ContextFacts {
    Context context;
    std::string_view voice1, voice2;  // spoken before and after the number
    std::string_view icon;            // the pictograph's icon
    int mostWorth;                    // a pictograph icon is worth 1 to this
    std::string_view axisTitle;       // the bar chart's
};

inline constexpr std::array<ContextFacts, 2> kContexts{{
    {Context::Sales, "graphs/grid_sales_1", "graphs/grid_sales_2", "images/graphs/popcorn.png", 5,
     "Sales"},
    {Context::Goals, "graphs/grid_player_1", "graphs/grid_player_2", "images/graphs/soccer.png", 4,
     "Goals"},
}};

inline constexpr std::array<std::string_view, kRows> kDays{"Thursday", "Friday", "Saturday",
                                                           "Sunday"};

const ContextFacts& factsOf(Context c);
// "Which day had $<n> in sales?" or "Which player scored <n> goals?"
std::string chartQuestion(Context c, int n);
// The clips that speak it: the context's first piece, "numbers/<n>", its second piece.
std::vector<std::string> chartVoice(Context c, int n);
// "= $<k> in sales" or "= <k> goals"
std::string pictographKey(Context c, int k);

struct ChartRound {
    int type = 2;  // 2 pictograph, 3 bar chart
    Context context = Context::Sales;
    std::vector<int> counts;        // per row: icons, or the bar's height in grid lines
    int worth = 1;                  // of one icon, or 10 a grid line
    int asked = 0;                  // the row whose total is asked, 0 to 3
    int total = 0;                  // the asked total n
    std::vector<std::string> rows;  // the row names in order
};

// A chart round of type 2 or 3; players are the goals context's row names.
ChartRound makeChartRound(int type, const std::vector<std::string>& players);

}  // namespace app::activities::graphs
