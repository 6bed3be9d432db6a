/*
 * Supplies the rounds that the shared science scene leaves to this activity. The scene hands
 * buildOwnRound a round's name from kSchedule. The two label rounds then fill in a LabelRound and
 * pass it to drag(), while the volcano choice lays out its own four buttons and handles the right
 * answer itself. asked_ carries the asked kind's key from volcanoRound to volcanoAnsweredRight,
 * and ownRoundCleared drops it again.
 */
#include "activities/earth/earth.h"

#include <vector>

#include "app.h"
#include "gx/particles.h"
#include "gx/text.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::earth {

namespace {

using science::DefinitionClip;
using science::DragRules;
using science::LabelRound;

constexpr std::string_view kSchedule[] = {
    kLayersRound,  science::kQuizRound, kPlatesRound, science::kQuizRound,
    kVolcanoRound, science::kQuizRound, kPlatesRound, science::kQuizRound};

// The layers' definitions under their names, the volcanoes' under their keys; the plates have
// none.
constexpr DefinitionClip kDefinitions[] = {
    {"inner core", "voices/earth/def_inner.mp3"},
    {"outer core", "voices/earth/def_outer.mp3"},
    {"mantle", "voices/earth/def_mantle.mp3"},
    {"crust", "voices/earth/def_crust.mp3"},
    {"fissurevent", "voices/earth/def_fissurevent.mp3"},
    {"strato", "voices/earth/def_strato.mp3"},
    {"shield", "voices/earth/def_shield.mp3"},
    {"lavadome", "voices/earth/def_lavadome.mp3"},
};

// Designated fields must stay in the order in which their struct declares them; fields left out
// keep their defaults.
const science::ScienceMember kMember{
    .frame = {.key = "earth",
              .background = "images/bg/chalkboard.jpg",
              .did = {DidStep::FirstRound, DidStep::Panel, DidStep::Exit, DidStep::Nothing},
              .panelDelay = 1000,
              .exitToFrontEachRound = true,
              .roundPanelDelay = 50,
              .panelAtRound = PanelAtRound::AfterBuild},
    .layout = science::QuizLayout::Stacked,
    .quizFile = "activities/earth/quiz.json",
    .schedule = kSchedule,
    .quizWait = 6500,
    .definitions = kDefinitions,
};

}  // namespace

Earth::Earth() : ScienceScene(kMember) {}

// A name that matches none of the three builds nothing and reports nothing, so a new entry in
// kSchedule needs its branch here.
void Earth::buildOwnRound(std::string_view kind) {
    if (kind == kLayersRound)
        layersRound();
    else if (kind == kPlatesRound)
        platesRound();
    else if (kind == kVolcanoRound)
        volcanoRound();
}

void Earth::ownRoundCleared() {
    asked_.clear();
    name_.reset();
}

// y grows downwards: with a screen bottom of 768 the tray lies at 684, or at 674 on an extra wide
// screen.
float Earth::trayLine() const {
    return g().metrics.screenBottom - (g().extraWideScreen ? kWideTrayAbove : kTrayAbove);
}

// ---- The layers and the plates -----------------------------------------------------------------

void Earth::layersRound() {
    const Metrics& m = g().metrics;
    LabelRound r;
    r.instruction = "earth/label_layers";
    r.picture = "images/earth/layers.png";
    r.w = kLayersW;
    r.h = kLayersH;
    r.cx = m.screenMiddleX;
    r.cy = m.screenMiddleY - kLayersAbove;
    for (const Layer& l : kLayers) r.parts.push_back({std::string(l.name), l.dx, l.dy});
    // Four places one step apart and centred on zero, one for each of the four layers.
    r.trayPlaces = {-1.5f, -0.5f, 0.5f, 1.5f};
    r.trayY = trayLine();
    r.labelSize = kLayerLabelSize;
    r.labelFirstUpper = true;
    r.nameClipFolder = "voices/earth/";
    r.rules.success = DragRules::Success::Bonus;
    r.rules.definitions = true;
    r.rules.slide = kLayersSlide;
    r.rules.finishDelay = kLabelWait;
    drag().labelRound(r);
}

void Earth::platesRound() {
    const Metrics& m = g().metrics;
    LabelRound r;
    r.instruction = "earth/label_plates";
    r.picture = "images/earth/plates.png";
    r.w = kMapW;
    r.h = kMapH;
    r.cx = m.screenMiddleX;
    r.cy = m.screenMiddleY - kMapAbove;
    for (const Plate& p : kPlates) {
        // The label is the plate's readable name; the key, without spaces or capitals, names its
        // files.
        science::LabelPart part{std::string(p.label), p.dx, p.dy, std::string(p.key)};
        part.picture = "images/earth/" + std::string(p.key) + ".png";
        // The size of the plate on the map: Pacific is 212 by 442 at 0.9, so 190.8 by 397.8.
        part.w = p.w * p.scale;
        part.h = p.h * p.scale;
        r.parts.push_back(std::move(part));
    }
    r.trayPlaces = {-1.5f, -0.5f, 0.5f, 1.5f};
    r.trayY = trayLine();
    r.labelSize = kPlateLabelSize;
    r.trayScale = kPlateTrayScale;
    r.tileAlpha = kPlateAlpha;
    r.hiddenGoals = true;
    r.nameClipFolder = "voices/earth/";
    // Full size, up from the 0.4 of the tray, so that a held plate has the size of its place on
    // the map.
    r.rules.grabScale = 1;
    r.rules.grabMs = kPlateGrabMs;
    r.rules.grabEasing = eng::Easing::Linear;
    r.rules.success = DragRules::Success::Bonus;
    // A plate has no definition: the call only silences the name and any definition sounding.
    r.rules.definitions = true;
    r.rules.slide = kPlatesSlide;
    r.rules.finishDelay = kLabelWait;
    r.rules.onSolved = [] { gx::sayWords({"earth/plates_def"}); };
    drag().labelRound(r);
}

// ---- The volcano choice ------------------------------------------------------------------------

std::shared_ptr<eng::Object> Earth::outlinedText(const std::string& text, float y) {
    auto t = roundObject(gx::makeCustomText(text, gx::kFont, kQuestionSize, -kQuestionOutline,
                                            std::nullopt, view()));
    t->x = g().metrics.screenMiddleX;
    t->y = y;
    return t;
}

void Earth::volcanoRound() {
    const Metrics& m = g().metrics;
    std::vector<VolcanoType> types(kVolcanoTypes.begin(), kVolcanoTypes.end());
    // Shuffle before taking the reference below: answer is whatever kind lands in front, and types
    // must not change while the reference is in use.
    gx::shuffle(types);
    const VolcanoType& answer = types.front();
    asked_ = std::string(answer.key);
    gx::sayWords({"earth/which_" + asked_});
    outlinedText("Which one of these is a", m.screenTop + kQuestionTop);
    outlinedText(std::string(answer.name) + "?", m.screenTop + kNameTop);

    std::vector<std::pair<float, float>> corners{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    // The right kind is at index 0 every time, so without this second shuffle it would always sit
    // in the upper left corner. There must be at least as many corners as kinds, as one index
    // reads both.
    gx::shuffle(corners);
    std::vector<science::Choice> choices;
    for (std::size_t i = 0; i < types.size(); ++i) {
        science::Choice c;
        c.what = std::string(types[i].key);
        c.correct = i == 0;
        c.x = m.screenMiddleX + kCornerX * corners[i].first;
        // The corner (1, -1) gives 250 right of the middle and 122 above it (-164 + 42); a lower
        // corner lies 206 below.
        c.y = m.screenMiddleY + kCornerY * corners[i].second + kCornersBelow;
        c.image = "images/earth/" + c.what + ".png";
        choices.push_back(std::move(c));
    }
    science::ButtonLook look;
    look.w = kVolcanoW;
    look.h = kVolcanoH;
    makeChoices(choices, look, false, [this](std::size_t i) { volcanoAnsweredRight(i); });
}

// Runs for the right picture only. The order matters: the stars start where the picture stands
// before it moves, and the other objects are hidden before the name is made.
void Earth::volcanoAnsweredRight(std::size_t index) {
    const Metrics& m = g().metrics;
    const auto& picture = choices()[index].button;
    record(Answer::Right);
    gx::playBonusSound();
    gx::createParticles(view(), "star", {}, science::kStars, picture->x, picture->y);
    drag().playDefinition(asked_);
    decideChoice(index);
    // Everything else goes; the right picture grows in the middle while its name rises.
    for (auto& object : roundObjects())
        if (object != picture) object->isVisible = false;
    picture->toFront();
    eng::TweenProps grow;
    grow.x = m.screenMiddleX;
    grow.y = m.screenMiddleY - kRightAbove;
    // At 1.2 the picture measures about 451 by 418.
    grow.xScale = grow.yScale = kRightScale;
    grow.time = kVolcanoMoveMs;
    grow.easing = eng::Easing::OutBack;
    eng::tweens().to(picture, std::move(grow));

    std::string name;
    for (const VolcanoType& v : kVolcanoTypes)
        if (v.key == asked_) name = std::string(v.name);
    // Made after the loop that hides the round's objects, so it stays visible. It starts 100 below
    // the screen's bottom edge and rises into view.
    auto text = outlinedText(name, m.screenBottom + kNameFrom);
    name_ = text;
    eng::TweenProps rise;
    rise.y = m.screenMiddleY + kNameBelow;
    rise.time = kVolcanoMoveMs;
    rise.easing = eng::Easing::OutBack;
    eng::tweens().to(text, std::move(rise));
    // The tweens have only been started at this point, so their 350 ms fall within this wait.
    finishRound(kVolcanoWait);
}

}  // namespace app::activities::earth
