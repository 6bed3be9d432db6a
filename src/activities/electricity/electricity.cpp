/*
 * Supplies the charge count and the circuit drop, which the shared science scene asks for by name
 * through buildOwnRound. The charge count draws random charges, derives the answers from their
 * totals and lets the scene make the buttons. The circuit drop gives drag() its rules and four
 * tiles, and circuitSolved finishes the picture once the asked object is in place. What each
 * builder stores in the members is read again by its answer handler, and ownRoundCleared empties
 * it between rounds.
 */
#include "activities/electricity/electricity.h"

#include "app.h"
#include "gx/text.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::electricity {

namespace {

using science::DragRules;
using science::DragTile;

constexpr std::string_view kSchedule[] = {kChargeCount, science::kQuizRound, kCircuitDrop,
                                          science::kQuizRound};

const science::ScienceMember kMember{
    .frame = {.key = "electricity",
              .background = "images/bg/lights_blue.jpg",
              .did = {DidStep::Exit, DidStep::FirstRound, DidStep::Panel, DidStep::Nothing},
              .panelDelay = 1000,
              .roundPanelDelay = 50,
              .panelAtRound = PanelAtRound::BeforeBuild},
    .layout = science::QuizLayout::Row,
    .quizFile = "activities/electricity/quiz.json",
    .schedule = kSchedule,
    .quizWait = 8000,
};

}  // namespace

// Only the comparison counts, not the size of the difference: 3 plus and 2 minus give the same
// order as 5 and 1. Equal totals, zero of each included, reach the last line.
std::array<std::string_view, 3> chargeAnswers(int p, int n) {
    if (p > n) return {"Positive Charge", "Negative Charge", "No Charge"};
    if (n > p) return {"Negative Charge", "No Charge", "Positive Charge"};
    return {"No Charge", "Positive Charge", "Negative Charge"};
}

// Must compare in the same way as chargeAnswers, or the voice would contradict the right button.
std::string_view chargeClip(int p, int n) {
    if (p > n) return "electricity/positive";
    if (n > p) return "electricity/negative";
    return "electricity/neutral";
}

// n counts from 1, as in the picture files, so ('i', 3) reads index 2, "Rubber Band". A number
// outside 1 to 9 gives an empty name, and a kind other than 'c' is read as an insulator.
std::string_view objectName(char kind, int n) {
    if (n < 1 || n > 9) return {};
    return (kind == 'c' ? kConductors : kInsulators)[static_cast<std::size_t>(n - 1)];
}

Electricity::Electricity() : ScienceScene(kMember) {}

void Electricity::buildOwnRound(std::string_view kind) {
    if (kind == kChargeCount)
        chargeCountRound();
    else if (kind == kCircuitDrop)
        circuitDropRound();
}

// The charges have to go, since chargeCountRound only appends and chargeAnsweredRight counts
// whatever is there. Zero is neither a layout number nor a kind, so it marks that no such round is
// on the screen.
void Electricity::ownRoundCleared() {
    layout_ = 0;
    charges_.clear();
    asked_ = 0;
    goal_.reset();
    lit_.reset();
    dark_.reset();
}

// ---- The charge count --------------------------------------------------------------------------

void Electricity::chargeCountRound() {
    const Metrics& m = g().metrics;
    gx::sayWords({"electricity/charge"});
    layout_ = eng::random().upTo(static_cast<int>(kChargeLayouts.size()));
    // layout_ counts from 1, the array from 0.
    const auto& points = kChargeLayouts[static_cast<std::size_t>(layout_ - 1)];
    int p = 0, n = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Fixing the first two points puts both signs in every layout. A tie needs an even number
        // of points, so "No Charge" can be right only in the layouts of 4 or 6 points, not in
        // those of 5, 7 or 9.
        Charge c = i == 0   ? Charge::Positive
                   : i == 1 ? Charge::Negative
                            : (eng::random().coin() ? Charge::Positive : Charge::Negative);
        charges_.push_back(c);
        (c == Charge::Positive ? p : n) += 1;
        const std::string picture = c == Charge::Positive ? "positive" : "negative";
        // The grid point (-1, -1) lies 60 left of the middle and 160 above it (100 + 60).
        roundObject(gx::newImageAt(view(), "images/electricity/" + picture + ".png", kChargeSize,
                                   kChargeSize, m.screenMiddleX + kGrid * points[i].dx,
                                   m.screenMiddleY - kChargesAbove + kGrid * points[i].dy));
    }

    const auto answers = chargeAnswers(p, n);
    std::vector<std::pair<std::string, std::string>> labels;
    for (auto answer : answers) labels.emplace_back(std::string(answer), std::string(answer));
    auto choices =
        choicesInRow(labels, {-1, 0, 1}, kChargeButtonStep, m.screenBottom - kButtonsAbove);
    eng::engine().log("electricity: layout " + std::to_string(layout_) + ", " + std::to_string(p) +
                      " plus and " + std::to_string(n) + " minus: " + std::string(answers[0]));
    science::ButtonLook look;
    look.w = kChargeButtonW;
    look.h = kChargeButtonH;
    look.labelSize = kChargeLabelSize;
    makeChoices(choices, look, true, [this](std::size_t i) { chargeAnsweredRight(i); });
}

// Counts the stored charges again, as the totals of chargeCountRound were local to it.
void Electricity::chargeAnsweredRight(std::size_t index) {
    const Metrics& m = g().metrics;
    int p = 0, n = 0;
    for (Charge c : charges_) (c == Charge::Positive ? p : n) += 1;
    // Comes before the explanation below, which it would otherwise cut off.
    gx::stopSFX();
    decideChoice(index);
    after(kChargeStep, [this] { nextGameAfter(kChargeWait); });
    advanceQuiz();
    earn();
    gx::sayWords({std::string(chargeClip(p, n))});
    record(Answer::Right);
    // Slides sideways only: the target height is the button's own.
    slideChoice(index, m.screenMiddleX, choices()[index].button->y);
}

// ---- The circuit drop --------------------------------------------------------------------------

void Electricity::circuitDropRound() {
    const Metrics& m = g().metrics;
    drag().setNeededCount(1);
    asked_ = eng::random().upTo(2) == 1 ? 'c' : 'i';
    const char other = asked_ == 'c' ? 'i' : 'c';
    gx::sayWords({asked_ == 'c' ? "electricity/on" : "electricity/off"});

    const float cx = m.screenMiddleX, cy = m.screenMiddleY - kCircuitAbove;
    // The square and both circuit pictures share one centre, which is also where the tiles are
    // sent.
    auto goal =
        roundObject(gx::newImageAt(view(), "images/dotted.png", kGoalSize, kGoalSize, cx, cy));
    // The circuit has a gap, so its bulb is dark until a conductor closes it.
    auto lit = roundObject(
        gx::newImageAt(view(), "images/electricity/circuit_c.png", kCircuitW, kCircuitH, cx, cy));
    auto dark = roundObject(
        gx::newImageAt(view(), "images/electricity/circuit_i.png", kCircuitW, kCircuitH, cx, cy));
    // Both pictures exist from the start, and solving the round only swaps their alphas.
    lit->alpha = 0;
    goal_ = goal;
    lit_ = lit;
    dark_ = dark;

    DragRules rules;
    rules.clickOnGrab = true;
    rules.grabScale = 1;
    rules.grabMs = 300;
    rules.grabEasing = eng::Easing::OutBack;
    rules.radius = kRadius;
    // At full size the object's picture, 50 above its group's own point, then lies 10 below the
    // centre of the square.
    rules.restDy = kRestBelow;
    rules.success = DragRules::Success::Pop;
    rules.finishDelay = kCircuitWait;
    rules.onRightDrop = [this](DragTile& tile) { circuitSolved(tile); };
    drag().setRules(std::move(rules));

    std::vector<float> places(science::kFourPlaces.begin(), science::kFourPlaces.end());
    // Tile 0 is always the asked one, so the shuffled places keep it from standing at the same
    // spot in every round.
    gx::shuffle(places);
    std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Taking the first four of the shuffled numbers gives four different ones, so no two tiles of
    // a kind share a picture file.
    gx::shuffle(numbers);
    for (std::size_t i = 0; i < 4; ++i) {
        const char kind = i == 0 ? asked_ : other;
        const int number = numbers[i];
        // Picture and name are children of one group, so moving or scaling the group carries both.
        auto group = roundObject(eng::newGroup(view()));
        group->x = m.screenMiddleX + kTileStep * places[i];
        group->y = m.screenBottom - kTrayAbove;
        eng::newImage(
            group, "images/electricity/" + std::string(1, kind) + std::to_string(number) + ".png",
            kObjectSize, kObjectSize)
            ->y = -kObjectAbove;
        auto name = gx::makeCustomText(std::string(objectName(kind, number)), gx::kFont, kNameSize,
                                       -1, std::nullopt, group);
        name->y = kNameBelow;
        DragTile tile;
        tile.what = std::string(1, kind);
        tile.object = group;
        // All four tiles aim at the same square; accepted alone tells the asked one from the rest.
        tile.goal = goal;
        tile.word = name;
        tile.wordFollows = false;  // it lies inside the tile and moves with it
        tile.accepted = i == 0;
        tile.trayScale = kTrayScale;
        eng::engine().log("electricity: the " + std::string(i == 0 ? "asked" : "other") +
                          " tile \"" + std::string(objectName(kind, number)) + "\" at (" +
                          std::to_string(int(group->x)) + ", " + std::to_string(int(group->y)) +
                          ") goes to (" + std::to_string(int(cx)) + ", " + std::to_string(int(cy)) +
                          ")");
        drag().addTile(std::move(tile));
        // The group ends at the same scale that the tile was given for the tray. The name ends at
        // 1 inside it, so it shows at 0.75 in the tray. Both pointers are still good here, as only
        // tile was moved from.
        science::DragLabel::popIn(group, kTrayScale);
        science::DragLabel::popIn(name, 1);
    }
}

// The asked object has come to rest in the gap.
void Electricity::circuitSolved(DragTile& tile) {
    if (auto goal = goal_.get()) goal->alpha = 0;
    // Hides the name alone; the object's picture stays in the gap.
    if (auto name = tile.word.get()) name->alpha = 0;
    gx::stopSFX();
    // For an insulator nothing is swapped: the dark picture is already the right one.
    if (asked_ == 'c') {  // the circuit is closed: the bulb lights up
        if (auto lit = lit_.get()) lit->alpha = 1;
        if (auto dark = dark_.get()) dark->alpha = 0;
    }
    gx::sayWords({asked_ == 'i' ? "electricity/yes_ins" : "electricity/yes_con"});
}

}  // namespace app::activities::electricity
