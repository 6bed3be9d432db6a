/*
 * Supplies the race scene with its fractions settings and with the object that makes, draws and
 * resolves the questions. make puts a new question in q_ and empties the handles; label and
 * display draw from that same q_, and display fills the handles its type needs; right or wrong
 * then reaches the drawn pieces through them. So make has to run before the others, and display
 * before right or wrong. Type 1 asks for an equivalent fraction, while types 2, 3 and 4 show two
 * operands joined by "+", "-" or "x".
 */
#include "activities/fractions/fractions.h"

#include <array>
#include <string>

#include "activities/fractions/draw_fraction.h"
#include "app.h"
#include "gx/text.h"

namespace app::activities::fractions {

namespace {

using eng::Color;

constexpr Color kRed = Color::rgb255(200, 0, 0), kWhite = Color::rgb255(240, 240, 240),
                kYellow = Color::rgb255(255, 246, 0), kBlue = Color::rgb255(66, 105, 177),
                kOrange = Color::rgb255(241, 100, 33);
// Cars 1 and 3 are red, 2, 6 and 8 white, 4 and 9 yellow, 5 blue, 7 orange.
constexpr std::array<Color, 9> kPins{kRed,   kWhite,  kRed,   kYellow, kBlue,
                                     kWhite, kOrange, kWhite, kYellow};
constexpr std::array<race::TruckKind, 4> kTrucks{{
    {110, 324.5f, "crash"},
    {110, 324.5f, "crash"},
    {110, 253, "crash"},
    {110, 253, "crash"},
}};

constexpr float kPromptSize = 42, kSignSize = 128, kTimesSize = 82, kWholeSize = 132;
constexpr float kOperandX = 110, kWholeX = 100;
constexpr float kEquivY = 100, kEquivX = 160, kEqualsSize = 152, kEqualsY = 95;
constexpr float kNotSize = 142, kNotY = 104;
constexpr float kRowEqualsSize = 120;

std::shared_ptr<eng::Group> text(eng::Group& parent, const std::string& t, float size, float x,
                                 float y) {
    auto g = gx::makeCustomText(t, gx::kFont, size, 3, std::nullopt, &parent);
    g->x = x;
    g->y = y;
    return g;
}

std::shared_ptr<eng::Group> fraction(eng::Group& parent, Fraction f, float x, float y) {
    auto g = drawFraction(&parent, f.n, f.d);
    g->x = x;
    g->y = y;
    return g;
}

// Null is accepted, so a handle's get() can be passed straight in even when the handle is empty.
void showAgain(const std::shared_ptr<eng::Group>& g) {
    if (g) g->isVisible = true;
}

// Type 1 after the tap: the chosen fraction beside the one asked about, the caption dropping in
// and an "=" rising between them, crossed out by a "/" when they are not equivalent.
void compare(race::RaceScene& race, race::QuestionOverlay& overlay,
             const std::shared_ptr<eng::Group>& asked, bool equivalent) {
    const Metrics& m = g().metrics;
    eng::Group& o = *overlay.group;
    // tapped has to be a valid index into wheels by now, as the subscript is used without a check.
    auto answer = overlay.wheels[static_cast<std::size_t>(overlay.tapped)].label;
    showAgain(answer);
    race::RaceScene::flyTo(answer, m.screenMiddleX - kEquivX, m.screenMiddleY + kEquivY);
    race::RaceScene::flyTo(asked, m.screenMiddleX + kEquivX, m.screenMiddleY + kEquivY);
    if (equivalent)
        race.dropCaption("Yes, these fractions are equivalent!", 64, m.screenMiddleY - 150);
    else
        race.dropCaption("No, these fractions are not equivalent.", 52, m.screenMiddleY - 150);
    // Starts 150 units below the bottom edge, out of sight, so the sign is seen rising into the
    // gap between the two fractions.
    auto equals = text(o, "=", kEqualsSize, m.screenMiddleX, m.screenBottom + 150);
    race::RaceScene::flyTo(equals, m.screenMiddleX, m.screenMiddleY + kEqualsY);
    if (!equivalent) {
        // Made after the "=" and a separate object, so each flies by itself; the slash stops 9
        // units lower (104 against 95).
        auto slash = text(o, "/", kNotSize, m.screenMiddleX, m.screenBottom + 150);
        race::RaceScene::flyTo(slash, m.screenMiddleX, m.screenMiddleY + kNotY);
    }
}

}  // namespace

// The 9 vehicles agree with the nine tints in kPins and with picker rows of 4 + 5; change these
// together.
const race::RaceMember kFractions{
    .key = "fractions",
    .vehicles = 9,
    .vehicleW = 92.4f,
    .vehicleH = 173.8f,
    .startAboveBottom = 125,
    .pinTints = kPins,
    .pickerTitle = "Pick Your Car!",
    .pickerVoice = "fractions/pickyourcar",
    .pickerScale = 1.2f,
    .pickerRows = {4, 5},
    .verge = "images/fractions/verge.jpg",
    .trucks = kTrucks,
    .hazardImage = "images/fractions/oil.png",
    .hazardSize = 90,
    .hazardSpins = false,
    .hazardSound = "brake",
    .droplets = Color::rgb255(0, 0, 0),
    .wake = false,
    .engineSound = "accel",
    .ownSounds = {},
    .labelGrows = false,
    .praiseSize = 98,
    .praiseY = -210,
    .tryAgainSize = 120,
    .tryAgainY = -220,
    .rightCloseMs = 3500,
    .wrongCloseMs = 4000,
    .resultsScale = 0.6f,
};

race::RaceQuestion FractionQuestions::make(int type) {
    q_ = makeFractionQuestion(type);
    // Pieces of the previous question are let go here, because only some handles are filled for
    // each type and a stale one would otherwise outlive its question.
    qFraction_.reset();
    qFraction1_.reset();
    plus_.reset();
    qFraction2_.reset();
    static constexpr const char* kVoices[] = {"fractions/equiv", "fractions/add", "fractions/sub",
                                              "fractions/mult"};
    race::RaceQuestion r;
    r.type = q_.type;
    // Types run from 1 to 4, so type 3 takes entry 2, "fractions/sub"; a further type needs its
    // own entry. The type is read from q_, not from the argument.
    r.voice = {kVoices[q_.type - 1]};
    if (q_.type == 1) {
        r.rightVoice = {"fractions/right_equiv"};
        r.wrongVoice = {"fractions/wrong_equiv"};
    }
    // The texts keep the order of q_.answers, which label indexes too, so text i and drawn label i
    // are the same answer.
    for (const auto& a : q_.answers) r.answers.push_back(fractionText(a));
    return r;
}

std::shared_ptr<eng::Group> FractionQuestions::label(eng::Group& parent, std::size_t i) {
    const Fraction f = q_.answers[i];
    return drawFraction(&parent, f.n, f.d);
}

void FractionQuestions::display(race::RaceScene&, race::QuestionOverlay& overlay) {
    const Metrics& m = g().metrics;
    eng::Group& o = *overlay.group;
    if (q_.type == 1) {
        overlay.toHide.push_back(
            text(o, "Which answer", kPromptSize, m.screenMiddleX, m.screenMiddleY - 125));
        overlay.toHide.push_back(
            text(o, "is equivalent to", kPromptSize, m.screenMiddleX, m.screenMiddleY - 75));
        // Unlike the two captions, this fraction is not put in toHide; compare later flies it to
        // the right of the "=".
        qFraction_ = fraction(o, q_.question, m.screenMiddleX, m.screenMiddleY + kEquivY);
        return;
    }
    // Both operands share the denominator q_.d: numerators 1 and 2 with d = 5 give 1/5 and 2/5. An
    // operand that comes out whole, such as 5/5, is drawn as 1.
    auto left = fraction(o, {q_.numer1, q_.d}, m.screenMiddleX - kOperandX, m.screenMiddleY);
    std::shared_ptr<eng::Group> sign, right;
    // The second operand of a product is the whole number numer2, so it is drawn as plain text
    // without q_.d.
    if (q_.type == 4) {
        sign = text(o, "x", kTimesSize, m.screenMiddleX, m.screenMiddleY);
        right = text(o, std::to_string(q_.numer2), kWholeSize, m.screenMiddleX + kWholeX,
                     m.screenMiddleY);
    } else {
        sign = text(o, q_.type == 2 ? "+" : "-", kSignSize, m.screenMiddleX, m.screenMiddleY);
        right = fraction(o, {q_.numer2, q_.d}, m.screenMiddleX + kOperandX, m.screenMiddleY);
    }
    qFraction1_ = left;
    plus_ = sign;
    qFraction2_ = right;
    // The same three pieces are also held by the handles, which lets right and wrong bring them
    // back after they have been hidden.
    for (auto& part : {left, sign, right}) overlay.toHide.push_back(part);
}

void FractionQuestions::right(race::RaceScene& race, race::QuestionOverlay& overlay) {
    const Metrics& m = g().metrics;
    eng::Group& o = *overlay.group;
    if (q_.type == 1) {
        compare(race, overlay, qFraction_.get(), true);
        return;
    }
    auto answer = overlay.wheels[static_cast<std::size_t>(overlay.tapped)].label;
    showAgain(answer);
    for (auto& part : {qFraction1_.get(), plus_.get(), qFraction2_.get()}) showAgain(part);
    // The row is laid out in steps of 150 units around the middle: operand at -300, sign at -150,
    // operand at 0, "=" at +150 and answer at +300.
    race::RaceScene::flyTo(qFraction1_.get(), m.screenMiddleX - 300, m.screenMiddleY);
    race::RaceScene::flyTo(plus_.get(), m.screenMiddleX - 150, m.screenMiddleY);
    race::RaceScene::flyTo(qFraction2_.get(), m.screenMiddleX, m.screenMiddleY);
    race::RaceScene::flyTo(answer, m.screenMiddleX + 300, m.screenMiddleY);
    // Here the "=" comes from 200 units above the top edge and drops into its slot, where compare
    // brings its own up from below.
    auto equals = text(o, "=", kRowEqualsSize, m.screenMiddleX + 150, m.screenTop - 200);
    race::RaceScene::flyTo(equals, m.screenMiddleX + 150, m.screenMiddleY);
}

void FractionQuestions::wrong(race::RaceScene& race, race::QuestionOverlay& overlay) {
    if (q_.type == 1) {
        compare(race, overlay, qFraction_.get(), false);
        return;
    }
    // Only visibility changes: the question reappears where it stands, with no "=" and no answer
    // beside it.
    for (auto& part : {qFraction1_.get(), plus_.get(), qFraction2_.get()}) showAgain(part);
}

// The question object is handed over by unique_ptr, so the same one, with its q_ and handles,
// serves question after question.
Fractions::Fractions() : RaceScene(kFractions, std::make_unique<FractionQuestions>()) {}

}  // namespace app::activities::fractions
