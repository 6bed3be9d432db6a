/*
 * Builds the three kinds of weather round and gives the shared science scene the settings to run
 * them with. buildOwnRound picks a builder by the round's kind, ownRoundReady tells whether the
 * content suffices for it, and ownRoundCleared empties what was kept of a round. The two drag
 * rounds hand tiles or labels and a set of rules to drag(), while the choice round hands its
 * buttons and a callback to makeChoices. shown_ and asked_ hold what the current round is about;
 * asked_ is read again when the definition is spoken.
 */
#include "activities/weather/weather.h"

#include <cctype>
#include <vector>

#include "app.h"
#include "gx/text.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::weather {

namespace {

using science::DefinitionClip;
using science::DragRules;
using science::DragTile;
using science::LabelRound;

// A kind listed here, other than the quiz, needs a branch in buildOwnRound, which builds nothing
// for a kind it does not know.
constexpr std::string_view kSchedule[] = {kReportRound,     science::kQuizRound, kSymbolToolRound,
                                          kCloudRound,      science::kQuizRound, kReportRound,
                                          kSymbolToolRound, science::kQuizRound};

// What each cloud, symbol and tool is, under its name in lower case.
constexpr DefinitionClip kDefinitions[] = {
    {"cumulonimbus", "voices/weather/def_cumulonimbus.mp3"},
    {"cirrus", "voices/weather/def_cirrus.mp3"},
    {"altostratus", "voices/weather/def_altostratus.mp3"},
    {"stratus", "voices/weather/def_stratus.mp3"},
    {"altocumulus", "voices/weather/def_altocumulus.mp3"},
    {"cumulus", "voices/weather/def_cumulus.mp3"},
    {"stratocumulus", "voices/weather/def_stratocumulus.mp3"},
    {"cold front", "voices/weather/def_coldfront.mp3"},
    {"warm front", "voices/weather/def_warmfront.mp3"},
    {"stationary front", "voices/weather/def_stationaryfront.mp3"},
    {"occluded front", "voices/weather/def_occludedfront.mp3"},
    {"high pressure", "voices/weather/def_highpressure.mp3"},
    {"low pressure", "voices/weather/def_lowpressure.mp3"},
    {"sunny", "voices/weather/def_sunny.mp3"},
    {"partly cloudy", "voices/weather/def_partlycloudy.mp3"},
    {"cloudy", "voices/weather/def_cloudy.mp3"},
    {"thunderstorms", "voices/weather/def_thunderstorms.mp3"},
    {"rain", "voices/weather/def_rain.mp3"},
    {"snow", "voices/weather/def_snow.mp3"},
    {"anemometer", "voices/weather/def_anemometer.mp3"},
    {"barometer", "voices/weather/def_barometer.mp3"},
    {"thermometer", "voices/weather/def_thermometer.mp3"},
    {"hygrometer", "voices/weather/def_hygrometer.mp3"},
    {"rain gauge", "voices/weather/def_raingauge.mp3"},
    {"wind vane", "voices/weather/def_windvane.mp3"},
};

const science::ScienceMember kMember{
    .frame = {.key = "weather",
              .background = "images/bg/fade.jpg",
              .did = {DidStep::FirstRound, DidStep::Panel, DidStep::Exit, DidStep::Nothing},
              .panelDelay = 1000,
              .exitToFrontEachRound = true,
              .roundPanelDelay = 50,
              .panelAtRound = PanelAtRound::AfterBuild},
    .layout = science::QuizLayout::Stacked,
    .quizFile = "activities/weather/quiz.json",
    .schedule = kSchedule,
    .quizWait = 7500,
    .definitions = kDefinitions,
};

}  // namespace

std::string withoutBlanks(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != ' ') out += c;
    return out;
}

std::string titleCase(std::string_view name) {
    std::string out(name);
    // A letter is raised when it comes first or follows a blank. toupper is undefined for most
    // negative values, so the char goes through unsigned char first.
    for (std::size_t i = 0; i < out.size(); ++i)
        if (i == 0 || out[i - 1] == ' ')
            out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
    return out;
}

// 1200 by 800 gives exactly 1.5 and so takes layout B; 1600 by 900 gives about 1.78 and takes A.
// The extra-wide flag rules out B whatever the ratio.
bool cloudLayoutB(float screenWidth, float screenHeight, bool extraWide) {
    return !extraWide && screenWidth / screenHeight <= 1.5f;
}

// The report file is read once, here, so the report rounds of this scene all draw from the same
// lists.
Weather::Weather() : ScienceScene(kMember), report_(loadReport()) {}

void Weather::buildOwnRound(std::string_view kind) {
    if (kind == kReportRound)
        reportRound();
    else if (kind == kSymbolToolRound)
        symbolToolRound();
    else if (kind == kCloudRound)
        cloudRound();
}

// A report needs a state, a combination and a template that its file gave in good form.
bool Weather::ownRoundReady(std::string_view kind) const {
    // The other two own kinds take their names from tables built into the program. For the report
    // one empty list is enough to say no, since reportRound picks an entry from each of the three.
    if (kind != kReportRound) return true;
    return !report_.states.empty() && !report_.combinations.empty() && !report_.templates.empty();
}

void Weather::ownRoundCleared() {
    // Without this, shownReport() and askedName() would go on giving the report and the name of a
    // round that is over.
    shown_ = {};
    asked_.clear();
}

// Shared by the report's symbols and the cloud labels, so a change here moves both trays.
float Weather::trayLine() const {
    return g().metrics.screenBottom - (g().extraWideScreen ? kWideTrayAbove : kTrayAbove);
}

// ---- The weather report ------------------------------------------------------------------------

void Weather::reportRound() {
    const Metrics& m = g().metrics;
    gx::sayWords({"weather/report"});

    // upTo counts from 1, so its result less one is the index. The combination and the template
    // are picked the same way below; all three picks need a list that is not empty, which is what
    // ownRoundReady tests.
    const State& state = report_.states[static_cast<std::size_t>(
        eng::random().upTo(static_cast<int>(report_.states.size())) - 1)];
    // A copy is shuffled, which leaves the content's own order alone. The first two become cities
    // A and B; the third still appears on the map, though the sentences do not name it.
    std::vector<City> cities(state.cities.begin(), state.cities.end());
    gx::shuffle(cities);
    Combination keys = report_.combinations[static_cast<std::size_t>(
        eng::random().upTo(static_cast<int>(report_.combinations.size())) - 1)];
    // A coin toss swaps the weather of the two cities, moving whole pairs: sunny, temp_80, rain,
    // temp_60 becomes rain, temp_60, sunny, temp_80. Moving single keys could join two that
    // pairFault refuses.
    if (eng::random().coin()) keys = {keys[2], keys[3], keys[0], keys[1]};
    const std::string& text = report_.templates[static_cast<std::size_t>(
        eng::random().upTo(static_cast<int>(report_.templates.size())) - 1)];
    std::array<std::string, 4> words;
    // findSymbol cannot give null here, because readCombinations kept just the rows whose four
    // keys are in kSymbols.
    for (std::size_t i = 0; i < 4; ++i) words[i] = std::string(findSymbol(keys[i])->word);
    shown_.state = state.key;
    shown_.a = cities[0];
    shown_.b = cities[1];
    shown_.keys = keys;
    shown_.text = fillTemplate(text, cities[0].name, cities[1].name, words);

    eng::TextOptions t;
    t.text = shown_.text;
    t.size = kSentenceSize;
    t.width = m.screenWidth - kSentenceMargin;
    t.x = m.screenMiddleX;
    t.y = m.screenTop + kSentenceBelowTop;
    roundObject(eng::newText(view(), t));

    // The map's centre. The cities' offsets are added to it for the dots here and for the goals
    // further down, so both have to use the same point.
    const float cx = m.screenMiddleX, cy = m.screenMiddleY - kMapAbove;
    roundObject(
        gx::newImageAt(view(), "images/weather/" + state.key + ".png", kMapSize, kMapSize, cx, cy));
    // The cities: a dot on each point, its name under it.
    for (const City& c : state.cities) {
        auto dot = roundObject(eng::newCircle(view(), cx + c.dx, cy + c.dy, kCityDot));
        dot->setFillColor(0.18f, 0.23f, 0.35f, 1);
        dot->strokeWidth = 3;
        dot->setStrokeColor({1, 1, 1, 1});
        auto name = roundObject(
            gx::makeCustomText(c.name, gx::kFont, kCityNameSize, -1, std::nullopt, view()));
        name->x = cx + c.dx;
        name->y = cy + c.dy + kCityNameBelow;
    }

    // Four of the eight tiles get a goal, so this must match the number of symbols in play.
    drag().setNeededCount(4);
    DragRules rules;
    rules.radius = 75;
    rules.success = DragRules::Success::Bonus;
    rules.particles = false;
    rules.finishDelay = kReportWait;
    rules.onRightDrop = [this](DragTile& tile) { settle(tile); };
    // The wait of 375 ms is longer than the 350 ms that settle takes, so the last symbol has
    // reached its place before the round slides down.
    rules.onSolved = [this] { after(kReportStep, [this] { reportSolved(); }); };
    drag().setRules(std::move(rules));

    // The 13 symbols less the four different ones in play leave nine, so the cut to four has
    // enough to take from and adds no empty keys.
    std::vector<std::string> others;
    for (const Symbol& s : kSymbols)
        if (std::find(keys.begin(), keys.end(), s.key) == keys.end()) others.emplace_back(s.key);
    gx::shuffle(others);
    others.resize(4);
    shown_.distractors = others;

    // Places are counted in steps from the middle: with a step of 145, -3.5 puts a symbol 507.5
    // units to the left. All eight are shuffled together, so the distractors mix with the symbols
    // in play.
    std::vector<float> places(kEightPlaces.begin(), kEightPlaces.end());
    gx::shuffle(places);
    std::vector<std::size_t> order{0, 1, 2, 3};
    gx::shuffle(order);  // which symbol in play takes which of the first four places
    for (std::size_t i = 0; i < 8; ++i) {
        const bool inPlay = i < 4;
        // order[i] is the symbol's position in the report, while i is just its turn here. With
        // order {2, 0, 3, 1} the first tile is keys[2], the first symbol of city B, and its goal
        // and side must follow from that 2.
        const std::string key = inPlay ? keys[order[i]] : others[i - 4];
        const float x = m.screenMiddleX + kSymbolStep * places[i], y = trayLine();
        auto picture = roundObject(gx::newImageAt(view(), "images/weather/" + key + ".png",
                                                  kSymbolSize, kSymbolSize, x, y));
        DragTile tile;
        tile.what = key;
        tile.object = picture;
        if (inPlay) {
            // Symbols 1 and 2 belong to city A, 3 and 4 to city B; the first of a city's two on
            // the left of its point, the second on the right.
            const std::size_t k = order[i];
            const City& city = k < 2 ? shown_.a : shown_.b;
            // Both symbols of a city get a goal at the same point; the "side" field is what later
            // keeps them from covering each other.
            auto goal =
                roundObject(eng::newCircle(view(), cx + city.dx, cy + city.dy, kPointRadius));
            goal->alpha = 0;
            goal->fields.set("what", key);
            goal->fields.set("side", std::string(k % 2 == 0 ? "left" : "right"));
            tile.goal = goal;
            eng::engine().log("weather: the symbol " + key + " at (" + std::to_string(int(x)) +
                              ", " + std::to_string(int(y)) + ") goes to " + city.name + " (" +
                              std::to_string(int(goal->x)) + ", " + std::to_string(int(goal->y)) +
                              "), " + goal->fields.text("side"));
        } else {
            // reportSolved finds the symbols to hide by this mark. A distractor's tile gets no
            // goal.
            picture->fields.set("wrong", true);
        }
        drag().addTile(std::move(tile));
        science::DragLabel::popIn(picture, 1);
    }
}

// A right symbol settles beside its city's point.
void Weather::settle(DragTile& tile) {
    auto object = tile.object.get();
    auto goal = tile.goal.get();
    if (!object || !goal) return;
    // For a goal at x = 100 the left symbol goes to 66 and the right one to 134. At 0.6 of 100
    // units each is 60 wide, so the 68 between their centres leaves a gap of 8.
    const float side = goal->fields.text("side") == "left" ? -1.f : 1.f;
    eng::TweenProps t;
    t.x = goal->x + side * kBesideX;
    t.y = goal->y - kBesideY;
    t.xScale = t.yScale = kPlacedScale;
    t.time = kSettleMs;
    t.easing = eng::Easing::OutBack;
    eng::tweens().to(object, std::move(t));
}

void Weather::reportSolved() {
    // The distractors are hidden before the slide starts, so that they are not seen moving down
    // with the placed symbols. A tile without an object is passed over.
    for (auto& tile : drag().tiles())
        if (auto object = tile->object.get(); object && object->fields.flag("wrong"))
            object->isVisible = false;
    drag().slideDown(kSlide);
    gx::playCongrats();
}

// ---- The symbol-or-tool choice -----------------------------------------------------------------

void Weather::symbolToolRound() {
    const Metrics& m = g().metrics;
    // After the shuffle the first four rows are the choices, and row 0 is the answer. The table's
    // names all differ, so no wrong choice bears the right name. answer refers into rows, which
    // must not be reordered after this.
    std::vector<SymbolOrTool> rows(kSymbolsAndTools.begin(), kSymbolsAndTools.end());
    gx::shuffle(rows);
    const SymbolOrTool& answer = rows.front();
    // Kept in the table's lower case, because kDefinitions lists its names that way; the title
    // case is for the buttons.
    asked_ = std::string(answer.name);

    auto prompt = roundObject(gx::makeCustomText(std::string(answer.prompt), gx::kFont, kPromptSize,
                                                 kPromptShadow, std::nullopt, view()));
    prompt->x = m.screenMiddleX;
    prompt->y = m.screenTop + kPromptBelowTop;
    // The spoken clip is chosen from the prompt itself, so the voice asks the same question as the
    // text.
    gx::sayWords({answer.prompt == kWhatSymbol ? "weather/what_symbol" : "weather/what_tool"});
    roundObject(gx::newImageAt(view(), "images/weather/" + withoutBlanks(answer.name) + ".png",
                               kPictureSize, kPictureSize, m.screenMiddleX,
                               m.screenMiddleY - kPictureAbove));

    std::vector<std::pair<std::string, std::string>> answers;
    for (std::size_t i = 0; i < 4; ++i)
        answers.emplace_back(titleCase(rows[i].name), std::string(rows[i].name));
    auto choices = choicesInRow(answers, {science::kFourPlaces.begin(), science::kFourPlaces.end()},
                                science::row::kButtonStep, m.screenBottom - kChoicesAbove);
    makeChoices(choices, science::ButtonLook{}, false,
                [this](std::size_t i) { symbolToolAnsweredRight(i); });
}

void Weather::symbolToolAnsweredRight(std::size_t index) {
    const Metrics& m = g().metrics;
    decideChoice(index);
    advanceQuiz();
    earn();
    record(Answer::Right);
    // The button's present height is the starting point, so the slide goes 55 up from wherever the
    // row stands, and across to the middle of the screen.
    const float y = choices()[index].button->y;
    slideChoice(index, m.screenMiddleX, y - kChoiceRise);
    // The wait for the next round starts inside this callback, so it counts from the definition:
    // 250 + 6500 = 6750 ms after the answer. asked_ is read when the timer fires, not when it is
    // set, so it must keep its name until then.
    after(kDefinitionAfter, [this] {
        drag().playDefinition(asked_);
        nextGameAfter(kChoiceWait);
    });
}

// ---- The cloud label ---------------------------------------------------------------------------

void Weather::cloudRound() {
    const Metrics& m = g().metrics;
    // One flag picks both the picture's size and the goals' offsets; changing one without the
    // other would put the goals beside their clouds. In layout B the sky is about 1161 by 774.
    const bool b = cloudLayoutB(m.screenWidth, m.screenHeight, g().extraWideScreen);
    LabelRound r;
    r.instruction = "weather/label_clouds";
    r.picture = "images/weather/cycle.png";
    r.w = b ? kSkyW * kSkyB : kSkyW;
    r.h = b ? kSkyH * kSkyB : kSkyH;
    r.cx = m.screenMiddleX;
    r.cy = m.screenMiddleY - kSkyAbove;
    // The offsets already fit the drawn size and are not scaled here: cirrus lies 382 right of the
    // centre in layout A and 376 in B.
    for (const Cloud& c : kClouds)
        r.parts.push_back({std::string(c.name), b ? c.bx : c.ax, b ? c.by : c.ay});
    // Five places for seven parts, so two of the clouds have no label in a round.
    r.trayPlaces = {-2, -1, 0, 1, 2};
    r.trayY = trayLine();
    r.labelSize = kCloudLabelSize;
    r.labelFirstUpper = true;
    r.nameClipFolder = "voices/weather/";
    r.rules.success = DragRules::Success::Bonus;
    // The names in kClouds are spelled as in kDefinitions; a cloud renamed in one table has to be
    // renamed in the other to keep its definition.
    r.rules.definitions = true;
    r.rules.slide = kSlide;
    r.rules.finishDelay = kCloudWait;
    drag().labelRound(r);
}

}  // namespace app::activities::weather
