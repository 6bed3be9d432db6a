/*
 * Describes the boat race to the shared race scene and supplies its questions. For each question
 * make draws a new one into q_ and drops what the last one left, label draws the answers, display
 * builds the table or the sequence, and right fills in the blank. These steps share q_, so make
 * must come first, and the handles to the drawn texts are what right later uses to reach them.
 */
#include "activities/patterns/patterns.h"

#include <array>
#include <string>
#include <string_view>

#include "app.h"
#include "gx/text.h"

namespace app::activities::patterns {

namespace {

using eng::Color;

// Boat 1 is red, 2 orange, 3 yellow, 4 blue.
constexpr std::array<Color, 4> kPins{Color::rgb255(200, 0, 0), Color::rgb255(241, 100, 33),
                                     Color::rgb255(255, 246, 0), Color::rgb255(66, 105, 177)};
constexpr std::array<race::TruckKind, 3> kBarges{{
    {110, 468, "sounds/horn.mp3"},
    {110, 468, "sounds/horn2.mp3"},
    {110, 228, "crash"},
}};
constexpr std::array<std::string_view, 4> kOwnSounds{"sounds/horn.mp3", "sounds/horn2.mp3",
                                                     "sounds/gurgle.mp3", "sounds/accel_boat.mp3"};

constexpr float kNumberSize = 128, kTimeSize = 98;
constexpr float kLineSize = 32;
constexpr float kTableW = 200, kTableH = 405, kTableY = 114;
constexpr float kCellSize = 42, kCellX = 46, kRowTop = -63.5f, kRowStep = 68.3f;
constexpr float kSequenceSize = 48;

}  // namespace

// The entries that describe the boats have to agree: four vehicles, four tints in kPins and two
// picker rows of two.
const race::RaceMember kPatterns{
    .key = "patterns",
    .vehicles = 4,
    .vehicleW = 92,
    .vehicleH = 250,
    .startAboveBottom = 150,
    .pinTints = kPins,
    .pickerTitle = "Pick Your Boat!",
    .pickerVoice = "patterns/pickyourboat",
    .pickerScale = 1.1f,
    .pickerRows = {2, 2},
    .verge = "images/patterns/verge.jpg",
    .trucks = kBarges,
    .hazardImage = "images/patterns/whirlpool.png",
    .hazardSize = 100,
    .hazardSpins = true,
    .hazardSound = "sounds/gurgle.mp3",
    .droplets = Color::rgb255(79, 129, 159),
    .wake = true,
    .engineSound = "sounds/accel_boat.mp3",
    .ownSounds = kOwnSounds,
    .labelGrows = true,
    .praiseSize = 98,
    .praiseY = -225,
    .tryAgainSize = 98,
    .tryAgainY = -225,
    .rightCloseMs = 2000,
    .wrongCloseMs = 4000,
    .resultsScale = 0.5f,
};

// The handles and cells are cleared here because display sets only those its own type needs; a
// handle left from an earlier table would otherwise still answer for a sequence question.
race::RaceQuestion PatternQuestions::make(int type) {
    q_ = makePatternQuestion(type);
    questionMark_.reset();
    sequenceText_.reset();
    cells_.clear();
    static constexpr const char* kVoices[] = {"patterns/table", "patterns/missing",
                                              "patterns/missing", "patterns/time"};
    race::RaceQuestion r;
    r.type = q_.type;
    // The index comes from q_.type, not from the argument: makePatternQuestion turns an unknown
    // type into a table of type 1, so the index stays within 0 to 3.
    r.voice = {kVoices[q_.type - 1]};
    r.answers.assign(q_.answers.begin(), q_.answers.end());
    return r;
}

// Times such as "10:45" are wider than the numbers, so type 4 gets the smaller size.
std::shared_ptr<eng::Group> PatternQuestions::label(eng::Group& parent, std::size_t i) {
    return gx::makeCustomText(q_.answers[i], gx::kFont, q_.type == 4 ? kTimeSize : kNumberSize, 3,
                              std::nullopt, &parent);
}

void PatternQuestions::display(race::RaceScene&, race::QuestionOverlay& overlay) {
    const Metrics& m = g().metrics;
    eng::Group& o = *overlay.group;
    for (auto [line, dy] : {std::pair{&q_.line1, -170.f}, std::pair{&q_.line2, -130.f}}) {
        auto t = gx::makeCustomText(*line, gx::kFont, kLineSize, 2, std::nullopt, &o);
        t->x = m.screenMiddleX;
        t->y = m.screenMiddleY + dy;
        // Only the two question lines join toHide; the table or the sequence does not, since right
        // still has to write the answer into it.
        overlay.toHide.push_back(t);
    }
    if (q_.type == 1) {
        auto table = eng::newImage(&o, "images/patterns/inouttable.png", kTableW, kTableH);
        table->x = m.screenMiddleX;
        table->y = m.screenMiddleY + kTableY;
        for (std::size_t row = 0; row < q_.table.size(); ++row) {
            // kRowTop lies one step above the first row of numbers, hence row + 1: row 0 stands at
            // -63.5 + 68.3 = 4.8 below the middle and row 4 at -63.5 + 5 * 68.3 = 278.
            const float y = m.screenMiddleY + kRowTop + kRowStep * static_cast<float>(row + 1);
            for (int column = 0; column < 2; ++column) {
                const bool blank = static_cast<int>(row) == q_.blankRow && column == q_.blankColumn;
                const int value = column == 0 ? q_.table[row].in : q_.table[row].out;
                auto cell = eng::newText(&o, blank ? "?" : std::to_string(value),
                                         m.screenMiddleX + (column == 0 ? -kCellX : kCellX), y,
                                         gx::kFont, kCellSize);
                cell->setFillColor(0, 0, 0);
                // The blank cell is kept in questionMark_ as well as in cells_, so that right can
                // find it without knowing its row and column.
                if (blank) questionMark_ = cell;
                cells_.emplace_back(cell);
            }
        }
        return;
    }
    auto sequence = gx::makeCustomText(q_.sequence, gx::kFont, kSequenceSize, 2, std::nullopt, &o);
    sequence->x = m.screenMiddleX;
    sequence->y = m.screenMiddleY;
    sequenceText_ = sequence;
}

void PatternQuestions::right(race::RaceScene&, race::QuestionOverlay& overlay) {
    // display sets just one of the two handles for a question, so the other is null and its step
    // is skipped. The table takes the text of the tapped answer, while the sequence is rewritten
    // whole from correctSeqText.
    if (auto mark = questionMark_.get())
        mark->setText(q_.answers[static_cast<std::size_t>(overlay.tapped)]);
    if (auto sequence = sequenceText_.get()) gx::setCustomText(*sequence, q_.correctSeqText);
}

void PatternQuestions::wrong(race::RaceScene&, race::QuestionOverlay&) {
    // The table or the sequence stays as it was, its blank still blank.
}

// Cells whose text no longer exists are left out, so the result can be shorter than cells_ and a
// position in it then no longer gives the row and column.
std::vector<std::shared_ptr<eng::Text>> PatternQuestions::cells() const {
    std::vector<std::shared_ptr<eng::Text>> out;
    for (auto& h : cells_)
        if (auto c = h.get()) out.push_back(c);
    return out;
}

// questions() casts the question kit to PatternQuestions without a check, so the kit passed here
// must stay of that type.
Patterns::Patterns() : RaceScene(kPatterns, std::make_unique<PatternQuestions>()) {}

}  // namespace app::activities::patterns
