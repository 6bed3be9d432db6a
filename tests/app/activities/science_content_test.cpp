// The science activities' content: every member's quiz file read as the program reads it, with
// the rules a child relies on (four different answers, the right one first, a short explanation,
// texts that fit their buttons and the screen, measured with the real font), every picture and
// clip the members' code computes a path for made by a manifest line; and the quiz file reader
// against damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "activities/earth/earth.h"
#include "activities/electricity/electricity.h"
#include "activities/families/drag_label/drag_label.h"
#include "activities/families/quiz/quiz_table.h"
#include "activities/families/quiz/science_scene.h"
#include "activities/life/life.h"
#include "activities/magnets/magnets.h"
#include "activities/moon/moon.h"
#include "activities/weather/report.h"
#include "activities/weather/weather.h"
#include "assets/asset_files.h"
#include "engine/engine.h"
#include "gx/label_fit.h"
#include "gx/text.h"
#include "gx/util.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace sci = app::activities::science;
using sci::QuizLayout;

// What a quiz file is held to: its key, its exact number of rows, and the layout that decides
// which button width and which text sizes its texts are measured with.
struct Member {
    std::string key;
    // Compared for equality, so a row added to or taken from a quiz file fails the test until this
    // number follows.
    std::size_t rows;
    QuizLayout layout;
};
// The key is also the directory's name in the file's path, and the tests that walk the quiz files
// take them from here, so a quiz left out of this table is not checked at all.
const Member kMembers[] = {
    {"magnets", 10, QuizLayout::Row},  {"electricity", 14, QuizLayout::Row},
    {"moon", 11, QuizLayout::Row},     {"earth", 17, QuizLayout::Stacked},
    {"life", 15, QuizLayout::Stacked}, {"weather", 23, QuizLayout::Stacked},
};

// The path is relative on purpose. The same text is put under the built resources, put under the
// source's assets directory, and looked up among the manifest's outputs, for example
// activities/moon/quiz.json.
std::string quizFile(const std::string& key) {
    return "activities/" + key + "/quiz.json";
}

// A file that cannot be read comes back as no rows and one fault, the same shape as a parsing
// failure, so a caller reports both with one loop over the faults.
sci::QuizTableRead readBuilt(const std::string& key) {
    auto text = eng::Files::readText(fs::path(TILLOWBY_RESOURCES) / quizFile(key));
    if (!text) return {{}, {quizFile(key) + ": not built"}};
    return sci::parseQuizTable(*text, quizFile(key));
}

// The sentences of a text: runs ending in ".", "!" or "?".
int sentences(const std::string& text) {
    int n = 0;
    // A mark counts only at the end of the text or before a space. "It is 3.5 m long." gives 1,
    // because the point in 3.5 is followed by a digit, and "Wait... Why?" gives 2, because only
    // the last of the three dots has a space after it. A text that ends without a mark can give 0.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '.' || text[i] == '!' || text[i] == '?') &&
            (i + 1 == text.size() || text[i + 1] == ' '))
            ++n;
    return n;
}

// Lays the text out with the same font and wrapping as the engine's own text and counts the lines.
// The cast makes the count an int, so it compares with plain numbers without mixing signs.
int linesAt(const std::string& text, float size, float wrap) {
    return static_cast<int>(eng::Text(text, app::gx::kFont, size, wrap).lines().size());
}

// A label on its button at its size, measured with the font: it fits, or fits once drawn
// smaller, never below 70 %.
void expectFits(const std::string& where, const std::string& label, float size, float room) {
    // The label may have been made smaller to fit, so the message prints the size and width the
    // fit arrived at beside the room it had.
    const auto fit = app::gx::fitLabel(label, app::gx::kFont, size, room);
    EXPECT_TRUE(fit.fits) << where << ": \"" << label << "\" is " << fit.width << " units wide at "
                          << fit.size << ", its room is " << room;
}

class ScienceContent : public testing_support::EngineTest {};

TEST_F(ScienceContent, EveryQuizFileHasItsRowsAndEveryRowKeepsTheRules) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.key);
        auto read = readBuilt(m.key);
        // Each fault is a failure of its own that does not stop the test, so one run lists them
        // all. The reader drops a bad row, so such a row shows up here and again as a short count
        // below.
        for (const auto& fault : read.faults) ADD_FAILURE() << fault;
        EXPECT_EQ(read.rows.size(), m.rows);

        // The built file is the source, unchanged.
        auto source =
            eng::Files::readText(fs::path(TILLOWBY_SOURCE_DIR) / "assets" / quizFile(m.key));
        // The two texts are compared whole, so an edit to the source fails here until the
        // resources are built again.
        auto built = eng::Files::readText(fs::path(TILLOWBY_RESOURCES) / quizFile(m.key));
        EXPECT_EQ(source, built);

        // Begun anew for each member: a question may return in another member's quiz, but not
        // twice in the same one. insert() answers false in second when the text is already there.
        std::set<std::string> questions;
        for (std::size_t i = 0; i < read.rows.size(); ++i) {
            const auto& row = read.rows[i];
            // Rows are numbered from 1, as in the reader's faults, but among the rows that were
            // kept. If the reader dropped row 2, the file's row 3 is called row 2 here, so mend
            // the reader's faults first.
            const std::string where = quizFile(m.key) + ": row " + std::to_string(i + 1);
            EXPECT_TRUE(questions.insert(row.question).second) << where << ": asked twice";
            // A set keeps equal texts once, so four different answers leave a size of 4 and one
            // repeated answer leaves 3.
            std::set<std::string> answers(row.answers.begin(), row.answers.end());
            EXPECT_EQ(answers.size(), 4u) << where;
            EXPECT_GE(sentences(row.explanation), 1) << where << ": " << row.explanation;
            EXPECT_LE(sentences(row.explanation), 2) << where << ": " << row.explanation;
            const bool stacked = m.layout == QuizLayout::Stacked;
            for (const auto& answer : row.answers) {
                // Each layout is measured with the text it is given here: stacked answers as they
                // stand in the file, row answers with the first letter in upper case, since a
                // capital can be wider than its small letter.
                if (stacked)
                    expectFits(where, answer, sci::stacked::kLabelSize,
                               sci::labelRoom(sci::stacked::kButtonW));
                else
                    expectFits(where, app::gx::firstToUpper(answer), sci::row::kLabelSize,
                               sci::labelRoom(sci::row::kButtonW));
            }
            // Question and explanation stand in the space above the buttons on the narrowest
            // screen (1200 units wide): three lines at most.
            const float size = stacked ? sci::stacked::kQuestionSize : sci::row::kQuestionSize;
            // The layout's margin is taken off the narrowest width, so a margin of 200 would leave
            // lines of 1000 units. A wider screen only gives the text more room, so this one width
            // is enough to check.
            const float wrap =
                1200 - (stacked ? sci::stacked::kQuestionMargin : sci::row::kQuestionMargin);
            EXPECT_LE(linesAt(row.question, size, wrap), 3) << where << ": " << row.question;
            EXPECT_LE(linesAt(row.explanation, size, wrap), 3) << where << ": " << row.explanation;
        }
    }
}

// These labels come from the members' own tables in the code, not from the quiz files, so the quiz
// test above never measures them.
TEST_F(ScienceContent, TheMembersOwnLabelsFitTheirButtonsAndTiles) {
    namespace moon = app::activities::moon;
    namespace el = app::activities::electricity;
    namespace mag = app::activities::magnets;
    // A phase's name appears on a tile and on a choice button, each with its own text size and
    // room, so every name has to pass both measurements.
    for (const auto& p : moon::kMoonPhases) {
        expectFits("moon tile", std::string(p.name), moon::kTileLabelSize, sci::kTileLabelRoom);
        expectFits("moon choice", std::string(p.name), moon::kChoiceLabelSize,
                   sci::labelRoom(sci::row::kButtonW));
    }
    for (auto answer : el::chargeAnswers(1, 0))
        expectFits("charge choice", std::string(answer), el::kChargeLabelSize,
                   sci::labelRoom(el::kChargeButtonW));
    for (const char* answer : {"Attract", "Repel"})
        expectFits("attract or repel", answer, mag::kPullLabelSize,
                   sci::labelRoom(mag::kPullButtonW));
    // An object's name stands under its picture; in the tray (at 0.75) two names never meet.
    for (char kind : {'c', 'i'})
        for (int n = 1; n <= 9; ++n) {
            // An empty name would be 0 units wide and would pass the width check, so it is ruled
            // out first.
            const std::string name(el::objectName(kind, n));
            ASSERT_FALSE(name.empty());
            const float w = eng::Text(name, app::gx::kFont, el::kNameSize).width();
            // The width is measured at full size and then scaled as the tray scales it: a name 160
            // units wide counts as 120 at 0.75. Names centred one step apart and no wider than the
            // step less 20 keep at least 20 units between them.
            EXPECT_LE(w * el::kTrayScale, el::kTileStep - 20) << name;
        }
    // Ties a name to its number. The same kind and number also make the picture's path, here
    // images/electricity/i3.png, so names that changed places in the table would stand under the
    // wrong pictures.
    EXPECT_EQ(el::objectName('i', 3), "Rubber Band");
}

// Gathers the paths first and looks them all up at the end. The patterns are written out again
// here, with the names taken from the members' tables where there is one, so a pattern changed in
// a member must be changed here too.
TEST_F(ScienceContent, EveryPathTheMembersComputeIsMadeByTheManifest) {
    std::vector<std::string> paths;
    for (const Member& m : kMembers) paths.push_back(quizFile(m.key));
    // Moon: the orbit, the strip, each phase's picture and name, the prompts.
    paths.push_back("images/moon/phases.png");
    paths.push_back("images/moon/sunlight.png");
    for (const auto& p : app::activities::moon::kMoonPhases) {
        // Files are named after the phase's key, not the name shown to the child, so a label can
        // be reworded without renaming its picture and clip.
        paths.push_back("images/moon/" + std::string(p.key) + ".png");
        paths.push_back("voices/moon/" + std::string(p.key) + ".mp3");
    }
    for (const char* clip : {"label", "which"})
        paths.push_back("voices/moon/" + std::string(clip) + ".mp3");
    // Electricity: charges, circuits, objects, clips.
    for (const char* p : {"positive", "negative", "circuit_c", "circuit_i"})
        paths.push_back("images/electricity/" + std::string(p) + ".png");
    // Two kinds with nine numbers each make 18 pictures, c1.png to c9.png and i1.png to i9.png.
    for (char kind : {'c', 'i'})
        for (int n = 1; n <= 9; ++n)
            paths.push_back("images/electricity/" + std::string(1, kind) + std::to_string(n) +
                            ".png");
    paths.push_back("images/dotted.png");
    for (const char* clip :
         {"charge", "positive", "negative", "neutral", "on", "off", "yes_ins", "yes_con"})
        paths.push_back("voices/electricity/" + std::string(clip) + ".mp3");
    // All nine pairs of counts from 0 to 2 are asked for. What chargeClip returns is joined
    // directly to "voices/", so it must bring any subdirectory itself. Pairs that share a clip
    // only repeat a lookup.
    for (int p = 0; p <= 2; ++p)
        for (int n = 0; n <= 2; ++n)
            paths.push_back("voices/" +
                            std::string(app::activities::electricity::chargeClip(p, n)) + ".mp3");
    // Magnets: both magnets, the picker's pictures, the clang, clips.
    paths.push_back("images/magnets/bar.png");
    paths.push_back("images/magnets/horseshoe.png");
    // The entries are joined directly to "images/", so a picture that lies in a subdirectory needs
    // that directory in its entry.
    for (auto p : app::activities::magnets::kAttractable)
        paths.push_back("images/" + std::string(p) + ".png");
    for (auto p : app::activities::magnets::kNotAttractable)
        paths.push_back("images/" + std::string(p) + ".png");
    paths.push_back("sounds/clang.mp3");
    for (const char* clip : {"magnet", "yes", "no", "attractrepel", "attract", "repel"})
        paths.push_back("voices/magnets/" + std::string(clip) + ".mp3");
    // The shared sounds the rounds play.
    for (const char* s : {"click", "pop", "spring"})
        paths.push_back("sounds/" + std::string(s) + ".mp3");

    // The lookup is by exact text, so a difference in case, directory or extension counts as not
    // made. A failed lookup does not stop the loop, and one run names every path that is not
    // found.
    const auto& made = assets_test::manifest().outputs;
    for (const auto& p : paths) EXPECT_TRUE(made.count(p)) << p << " is made by no manifest line";
}

// The picker draws the things at 180 by 180: each picture is made at least that large.
TEST_F(ScienceContent, ThePickersPicturesAreMadeAtTheSizeTheyAreDrawn) {
    const auto& lines = assets_test::manifest().lines;
    // Searches the manifest for the line with this output and reads the size from it. Without such
    // a line the result is empty, which the caller must check before using it.
    auto sizeOf = [&](const std::string& out) -> std::optional<assets_test::Size> {
        for (const auto& l : lines)
            if (l.output == out) return assets_test::parseSize(l.size);
        return std::nullopt;
    };
    // The two tables are joined so that one loop holds both kinds of thing to the same size.
    std::vector<std::string_view> all(app::activities::magnets::kAttractable.begin(),
                                      app::activities::magnets::kAttractable.end());
    all.insert(all.end(), app::activities::magnets::kNotAttractable.begin(),
               app::activities::magnets::kNotAttractable.end());
    for (auto p : all) {
        auto size = sizeOf("images/" + std::string(p) + ".png");
        // Stops the test here, because the next lines read through the optional and an empty one
        // must not be dereferenced.
        ASSERT_TRUE(size) << p;
        EXPECT_GE(size->w, app::activities::magnets::kPickSize) << p;
        EXPECT_GE(size->h, app::activities::magnets::kPickSize) << p;
    }
}

// ---- The Earth, Life Science and Weather
// ----------------------------------------------------------

namespace earth = app::activities::earth;
namespace life = app::activities::life;
namespace wea = app::activities::weather;

// Each label is measured in the form passed here: layers and clouds with a capital first letter,
// symbols and tools in title case, the others as their tables hold them. If a scene changes how it
// writes a label, the measurement has to change with it.
TEST_F(ScienceContent, TheStackedMembersLabelsFitTheirTilesAndButtons) {
    for (auto& l : earth::kLayers)
        expectFits("layer", app::gx::firstToUpper(std::string(l.name)), earth::kLayerLabelSize,
                   sci::kTileLabelRoom);
    for (auto& p : earth::kPlates)
        expectFits("plate", std::string(p.label), earth::kPlateLabelSize, sci::kTileLabelRoom);
    for (auto& p : life::kPlantParts)
        expectFits("plant", std::string(p.name), life::kPartLabelSize, sci::kTileLabelRoom);
    for (auto& p : life::kFlowerParts)
        expectFits("flower", std::string(p.name), life::kPartLabelSize, sci::kTileLabelRoom);
    for (auto& c : wea::kClouds)
        expectFits("cloud", app::gx::firstToUpper(std::string(c.name)), wea::kCloudLabelSize,
                   sci::kTileLabelRoom);
    // These choices are measured against the row layout's buttons, although the weather quiz
    // itself is listed as stacked at the top.
    for (auto& row : wea::kSymbolsAndTools)
        expectFits("symbol or tool", wea::titleCase(row.name), sci::row::kLabelSize,
                   sci::labelRoom(sci::row::kButtonW));
    // A stage's name stands on its point of the ring: at the top or the bottom it stays clear
    // of the names at the left and the right points.
    for (auto& a : life::kAnimals)
        for (auto stage : a.stages) {
            const float w =
                eng::Text(std::string(stage), app::gx::kFont, life::kStageNameSize).width();
            // With kRing as the ring's radius, its left and right points lie 2 * kRing apart. A
            // name centred above or below the middle then ends at least 30 units inside each of
            // them; a radius of 150 would allow a name 240 units wide.
            EXPECT_LE(w, 2 * life::kRing - 60) << stage;
        }
    EXPECT_EQ(life::kAnimals[0].stages[2], "Adolescence");
    // Looks for the spelling anywhere in the table, so the order of the parts may change. The
    // spelling matters beyond the label, because the names of the part's two clips are made from
    // it.
    bool pedicel = false;
    for (auto& p : life::kFlowerParts) pedicel = pedicel || p.name == "Pedicel";
    EXPECT_TRUE(pedicel);
}

// Two answers that hold the same gases in another order are told apart only by the order, so
// their question states it.
TEST_F(ScienceContent, AnswersThatDifferOnlyInOrderComeWithAQuestionThatStatesIt) {
    // Splits an answer at each ", " and sorts the pieces, so that two answers compare equal when
    // they hold the same things in any order: "oxygen, carbon dioxide" and "carbon dioxide,
    // oxygen" both give carbon dioxide, then oxygen.
    auto parts = [](const std::string& a) {
        std::vector<std::string> out;
        std::size_t from = 0;
        // Each turn takes the piece up to the next separator and steps over its two characters. In
        // "x, y" the separator is at 1, so "x" is taken and the search goes on from 3.
        for (std::size_t at; (at = a.find(", ", from)) != std::string::npos; from = at + 2)
            out.push_back(a.substr(from, at - from));
        // What follows the last separator is a piece too; in a text without separators it is the
        // whole text.
        out.push_back(a.substr(from));
        std::sort(out.begin(), out.end());
        return out;
    };
    // Counts the pairs that were found, so that the last check can tell a test that passed from
    // one that had nothing to look at.
    int found = 0;
    // Every row's answers are compared in their six pairs, with j beginning after i so that no
    // pair is met twice. The loop runs over a member of the returned value, which keeps that whole
    // value alive until the loop ends.
    for (const Member& m : kMembers)
        for (const auto& row : readBuilt(m.key).rows)
            for (std::size_t i = 0; i < 4; ++i)
                for (std::size_t j = i + 1; j < 4; ++j)
                    if (row.answers[i].find(", ") != std::string::npos &&
                        parts(row.answers[i]) == parts(row.answers[j])) {
                        ++found;
                        EXPECT_NE(row.question.find("(takes in, gives out)"), std::string::npos)
                            << row.question;
                    }
    EXPECT_GE(found, 1) << "the life quiz's gas question";
}

TEST_F(ScienceContent, TheWeatherReportsContentIsWholeAndEveryReportReadsRight) {
    auto text = eng::Files::readText(fs::path(TILLOWBY_RESOURCES) / wea::kReportFile);
    ASSERT_TRUE(text);
    const auto r = wea::parseReport(*text, wea::kReportFile);
    for (const auto& f : r.faults) ADD_FAILURE() << f;
    // The lists' sizes are checked before the nested loops, which would pass without checking
    // anything if a list were empty. Four states, 11 combinations and 3 templates make 132
    // reports.
    ASSERT_EQ(r.states.size(), 4u);
    EXPECT_EQ(r.combinations.size(), 11u);
    ASSERT_EQ(r.templates.size(), 3u);
    int cityLast = 0;
    // Each comparison adds 1 or 0. "{A}." is found only where the first city stands directly
    // before the full stop.
    for (const auto& t : r.templates) cityLast += t.find("{A}.") != std::string::npos;
    EXPECT_EQ(cityLast, 2) << "two templates close each sentence with its city";
    // Every report that can be drawn: both cities named with their words, a full stop after
    // each sentence's last word, and no braces left.
    for (const auto& state : r.states)
        for (const auto& c : r.combinations)
            for (const auto& t : r.templates) {
                std::array<std::string, 4> words;
                // Word i fills the placeholder numbered i + 1: the first two are the first city's
                // weather, the last two the second city's. The result of findSymbol is used
                // without a check because the reader has already refused any combination with an
                // unknown symbol.
                for (std::size_t i = 0; i < 4; ++i)
                    words[i] = std::string(wea::findSymbol(c[i])->word);
                const std::string out =
                    wea::fillTemplate(t, state.cities[0].name, state.cities[1].name, words);
                // A placeholder that was not filled would leave its brace behind, so this one
                // search covers all six of them.
                EXPECT_EQ(out.find('{'), std::string::npos) << out;
                EXPECT_EQ(out.back(), '.') << out;
                EXPECT_NE(out.find(words[0] + " and " + words[1]), std::string::npos) << out;
                const float wrap = 1200 - wea::kSentenceMargin;
                EXPECT_LE(linesAt(out, wea::kSentenceSize, wrap), 2) << out;
            }
    // The words of the temperatures carry the degree sign, which the font draws.
    EXPECT_EQ(wea::findSymbol("temp_60")->word, "60\u00b0 F");
    // Compares the same text with and without the sign: if the sign took up no room in the font,
    // both widths would be equal and the check would fail.
    EXPECT_GT(eng::Text("60\u00b0 F", app::gx::kFont, 30).width(),
              eng::Text("60 F", app::gx::kFont, 30).width());
}

TEST_F(ScienceContent, EveryPathTheStackedMembersComputeIsMadeByTheManifest) {
    std::vector<std::string> paths{"images/bg/chalkboard.jpg", "images/bg/lights.jpg",
                                   "images/bg/fade.jpg", wea::kReportFile};
    // Adds a clip to the list above. The caller gives the subdirectory and the name, as in
    // "earth/label_layers", and the directory and extension are put around them here.
    auto voice = [&](const std::string& clip) { paths.push_back("voices/" + clip + ".mp3"); };
    // The Earth.
    paths.push_back("images/earth/layers.png");
    paths.push_back("images/earth/plates.png");
    for (auto& p : earth::kPlates) {
        paths.push_back("images/earth/" + std::string(p.key) + ".png");
        voice("earth/" + std::string(p.key));
    }
    for (auto& l : earth::kLayers) {
        // The clip is named after the layer in small letters without blanks, so "Inner Core" would
        // give innercore. The cast to unsigned char is needed because tolower is undefined for
        // negative values, which a plain char can hold.
        std::string n;
        for (char ch : std::string(l.name))
            if (ch != ' ') n += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        voice("earth/" + n);
    }
    // Each type needs three files made from one key: its picture, the clip that asks for it and
    // the clip that defines it.
    for (auto& v : earth::kVolcanoTypes) {
        paths.push_back("images/earth/" + std::string(v.key) + ".png");
        voice("earth/which_" + std::string(v.key));
        voice("earth/def_" + std::string(v.key));
    }
    for (const char* c : {"label_layers", "label_plates", "plates_def", "def_inner", "def_outer",
                          "def_mantle", "def_crust"})
        voice("earth/" + std::string(c));
    // Life Science.
    for (const char* p : {"cycle", "plant", "flower"})
        paths.push_back("images/life/" + std::string(p) + ".png");
    // An animal's key leads to nine files: one label clip, and a picture and a clip for each
    // number from 1 to 4.
    for (auto& a : life::kAnimals) {
        voice("life/label_" + std::string(a.key));
        for (int n = 1; n <= 4; ++n) {
            paths.push_back("images/life/" + std::string(a.key) + "_" + std::to_string(n) + ".png");
            voice("life/" + std::string(a.key) + "_" + std::to_string(n));
        }
    }
    // These four clips carry no animal's key, so they are asked for once, outside the loop.
    for (int n = 1; n <= 4; ++n) voice("life/" + std::to_string(n));
    voice("life/label_plant");
    voice("life/label_flower");
    // Plant and flower parts share one way of naming clips, so their names go into one list. A
    // part found in both tables only repeats a lookup.
    std::vector<std::string_view> parts;
    for (auto& p : life::kPlantParts) parts.push_back(p.name);
    for (auto& p : life::kFlowerParts) parts.push_back(p.name);
    for (auto name : parts) {
        // The same folding as for the layers: "Pedicel" becomes pedicel, which gives
        // voices/life/pedicel.mp3 and voices/life/def_pedicel.mp3.
        std::string n;
        for (char ch : name)
            if (ch != ' ') n += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        voice("life/" + n);
        voice("life/def_" + n);
    }
    // Weather.
    paths.push_back("images/weather/cycle.png");
    for (auto k : wea::kStateKeys) paths.push_back("images/weather/" + std::string(k) + ".png");
    for (auto& s : wea::kSymbols) paths.push_back("images/weather/" + std::string(s.key) + ".png");
    for (auto& row : wea::kSymbolsAndTools) {
        // The name that is measured in title case as a label also makes the file names here, with
        // its blanks taken out, so rewording it means renaming a picture and a clip.
        paths.push_back("images/weather/" + wea::withoutBlanks(row.name) + ".png");
        voice("weather/def_" + wea::withoutBlanks(row.name));
    }
    for (auto& c : wea::kClouds) {
        // Cloud names go into the path unchanged, unlike the layers' and the parts', so a capital
        // or a blank in the table would have to stand in the file's name as well.
        voice("weather/" + std::string(c.name));
        voice("weather/def_" + std::string(c.name));
    }
    for (const char* c : {"label_clouds", "report", "what_symbol", "what_tool"})
        voice("weather/" + std::string(c));

    const auto& made = assets_test::manifest().outputs;
    for (const auto& p : paths) EXPECT_TRUE(made.count(p)) << p << " is made by no manifest line";
}

// ---- The readers -------------------------------------------------------------------------------

TEST(QuizTableReader, EveryFaultNamesTheFileAndTheRowAndOnlyGoodRowsAreKept) {
    const std::string good =
        R"({"question": "Q?", "answers": ["a", "b", "c", "d"], "explanation": "E."})";
    // One damaged file and what must come of it. Among the cases, "B " and "b" count as the same
    // answer, so case and outer blanks do not make answers different, and a question of 301 bytes
    // is just over the limit of 300.
    struct Case {
        std::string text;
        // Compared as a whole list, so wording, row number and order all count. Faults of a row's
        // fields come before those of its single answers: the explanation that is not a text is
        // named ahead of answer 3.
        std::vector<std::string> faults;
        // How many rows survive. A fault does not always cost one: the unknown field beside "quiz"
        // is reported, yet the good row is kept.
        std::size_t rows;
    } cases[] = {
        {"{\"quiz\": [" + good + "]}", {}, 1},
        {"{\"quiz\": [" + good + ", " + good + "]}", {}, 2},
        {"not json", {"f.json: not readable as JSON"}, 0},
        {"[1, 2]", {"f.json: no \"quiz\" list"}, 0},
        {"{\"quiz\": 3}", {"f.json: \"quiz\" is not a list"}, 0},
        {"{\"quiz\": []}", {"f.json: the quiz has no rows"}, 0},
        {"{\"quiz\": [" + good + "], \"extra\": 1}", {"f.json: unknown field \"extra\""}, 1},
        {"{\"quiz\": [" + good + ", 7]}",
         {"f.json: row 2: not an object with a question, answers and an explanation"},
         1},
        {R"({"quiz": [{"answers": ["a", "b", "c", "d"], "explanation": "E."}]})",
         {"f.json: row 1: question: missing"},
         0},
        {R"({"quiz": [{"question": "  ", "answers": ["a", "b", "c", "d"], "explanation": "E."}]})",
         {"f.json: row 1: question: empty"},
         0},
        {R"({"quiz": [{"question": "Q", "answers": ["a", "b", "c"], "explanation": "E."}]})",
         {"f.json: row 1: answers: 3 given, 4 needed (the right one first)"},
         0},
        {R"({"quiz": [{"question": "Q", "answers": "abcd", "explanation": "E."}]})",
         {"f.json: row 1: answers: not a list"},
         0},
        {R"({"quiz": [{"question": "Q", "answers": ["a", "B ", "b", ""], "explanation": 5}]})",
         {"f.json: row 1: explanation: not a text", "f.json: row 1: answer 3: \"b\" is given twice",
          "f.json: row 1: answer 4: empty"},
         0},
        {R"({"quiz": [{"question": "Q", "answers": ["a", 2, "c", "d"], "explanation": "E.", "hint": "h"}]})",
         {"f.json: row 1: unknown field \"hint\"", "f.json: row 1: answer 2: not a text"},
         0},
        {"{\"quiz\": [{\"question\": \"Q\\u0007\", \"answers\": [\"a\", \"b\", \"c\", \"d\"], "
         "\"explanation\": \"E.\"}]}",
         {"f.json: row 1: question: holds a control character"},
         0},
        {"{\"quiz\": [{\"question\": \"" + std::string(301, 'q') +
             "\", \"answers\": [\"a\", \"b\", \"c\", \"d\"], \"explanation\": \"E.\"}]}",
         {"f.json: row 1: question: longer than 300 bytes"},
         0},
    };
    for (const Case& c : cases) {
        // Only the beginning of the text is shown with a failure, which keeps the very long
        // question out of the output.
        SCOPED_TRACE(c.text.substr(0, 120));
        auto read = sci::parseQuizTable(c.text, "f.json");
        EXPECT_EQ(read.faults, c.faults);
        EXPECT_EQ(read.rows.size(), c.rows);
    }
    // The cases above only count rows. This reads one back field by field, and with it the order
    // of the answers, on which the rule that the right one comes first depends.
    auto read = sci::parseQuizTable("{\"quiz\": [" + good + "]}", "f.json");
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].question, "Q?");
    EXPECT_EQ(read.rows[0].answers[0], "a");
    EXPECT_EQ(read.rows[0].answers[3], "d");
    EXPECT_EQ(read.rows[0].explanation, "E.");
}

TEST(WeatherReportReader, EveryFaultNamesTheFileAndWhereAndOnlyGoodRowsAreKept) {
    // One valid state, combination and template, from which each case swaps out a single part. The
    // three cities lie 150, 150 and about 212 units from each other, all beyond the 100 that the
    // reader demands.
    const std::string states =
        R"("states": [{"key": "mo", "cities": [{"name": "A", "x": 0, "y": 0}, {"name": "B", "x": 150, "y": 0}, {"name": "C", "x": 0, "y": 150}]}])";
    const std::string combo = R"("combinations": [["sunny", "temp_80", "rain", "temp_60"]])";
    const std::string tmpl =
        R"("templates": ["It is {1} and {2} in {A}. It is {3} and {4} in {B}."])";
    // Puts the three lists into one JSON object, so a case can damage one of them while the counts
    // of the other two stay at 1.
    auto doc = [&](std::string st, std::string co, std::string te) {
        return "{" + st + ", " + co + ", " + te + "}";
    };
    // The valid part above holds only one state, so this fault is expected even where the states
    // are good. It comes after the faults of single states and before those of combinations and
    // templates.
    const std::string few = "r.json: 1 good states, 4 needed (mo, il, mi, ny)";
    // The cases sit on the limits: y = 211 is one past 210, and a city at (60, 80) is exactly 100
    // units from (0, 0), which is refused because the distance must be greater than 100. Where
    // both apply, only the range fault is reported.
    struct Case {
        std::string text;
        std::vector<std::string> faults;
        std::size_t states, combinations, templates;
    } cases[] = {
        {doc(states, combo, tmpl), {few}, 1, 1, 1},
        {"[]", {"r.json: is not a JSON object"}, 0, 0, 0},
        {doc(R"("states": [{"key": "tx", "cities": []}])", combo, tmpl),
         {"r.json: state 1: \"tx\" is not a state with a map",
          "r.json: 0 good states, 4 needed (mo, il, mi, ny)"},
         0,
         1,
         1},
        {doc(R"("states": [{"key": "mo", "cities": [{"name": "A", "x": 0, "y": 0}, {"name": "B", "x": 60, "y": 80}, {"name": "C", "x": 0, "y": 211}]}])",
             combo, tmpl),
         {"r.json: state 1: city 3: x and y must be numbers from -210 to 210",
          "r.json: 0 good states, 4 needed (mo, il, mi, ny)"},
         0,
         1,
         1},
        {doc(R"("states": [{"key": "mo", "cities": [{"name": "A", "x": 0, "y": 0}, {"name": "B", "x": 60, "y": 80}, {"name": "C", "x": 0, "y": 200}]}])",
             combo, tmpl),
         {"r.json: state 1: A and B are not more than 100 units apart",
          "r.json: 0 good states, 4 needed (mo, il, mi, ny)"},
         0,
         1,
         1},
        {doc(states,
             R"("combinations": [["snow", "temp_60", "rain", "temp_40"], ["sunny", "rain", "cloudy", "temp_0"], ["sunny", "sunny", "rain", "temp_60"], ["hail", "temp_0", "rain", "temp_60"], ["temp_0", "temp_20", "windy_white", "cloudy"]])",
             tmpl),
         {few, "r.json: combination 1: snow and temp_60: snow above 20 degrees",
          "r.json: combination 2: sunny and rain: rain, snow or storms under a sky symbol",
          "r.json: combination 3: \"sunny\" is given twice",
          "r.json: combination 4: \"hail\" is not a symbol",
          "r.json: combination 5: temp_0 and temp_20: two of one kind (sky, rain or snow, "
          "temperature)"},
         1,
         0,
         1},
        {doc(states, combo,
             R"("templates": ["{A} is {1} and {2}.", "In {A}, it is {1} and {2}. In {B}, it is {3} or {4}.", "It is {1} and {2} in {A}. It is {3} and {4} in {B} {C}."])"),
         {few, "r.json: template 1: is not two sentences, each ending in a full stop",
          "r.json: template 2: its second sentence must hold {B} and \"{3} and {4}\" once",
          "r.json: template 3: holds a placeholder other than {A}, {B}, {1} to {4}"},
         1,
         1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 160));
        const auto r = wea::parseReport(c.text, "r.json");
        EXPECT_EQ(r.faults, c.faults);
        EXPECT_EQ(r.states.size(), c.states);
        EXPECT_EQ(r.combinations.size(), c.combinations);
        EXPECT_EQ(r.templates.size(), c.templates);
    }
    // The cities and words go in by placeholder, not by their order in the sentence: the first
    // word fills {1} and the fourth fills {4}.
    EXPECT_EQ(wea::fillTemplate("In {A}, it is {1} and {2}. In {B}, it is {3} and {4}.", "Peoria",
                                "Chicago", {"sunny", "80\u00b0 F", "raining", "windy"}),
              "In Peoria, it is sunny and 80\u00b0 F. In Chicago, it is raining and windy.");
}

TEST(WeatherReportReader, APairOfSymbolsIsOneCitysWeatherOnlyWhenItMakesSense) {
    // Two symbols and whether they can be one city's weather. The temperatures are tried on both
    // sides of a limit: snow passes at 20 and fails at 40, rain fails at 20 and passes at 40,
    // thunderstorms fail at 40 and pass at 60.
    struct Case {
        const char *a, *b;
        bool ok;
    } cases[] = {
        {"sunny", "temp_80", true},         {"rain", "temp_40", true},
        {"snow", "temp_20", true},          {"snow", "temp_0", true},
        {"thunderstorms", "temp_60", true}, {"thunderstorms", "windy_white", true},
        {"cloudy", "windy_white", true},    {"windy_white", "temp_100", true},
        {"snow", "temp_40", false},         {"snow", "temp_60", false},
        {"rain", "temp_20", false},         {"thunderstorms", "temp_40", false},
        {"sunny", "rain", false},           {"sunny", "thunderstorms", false},
        {"sunny", "snow", false},           {"partlycloudy", "rain", false},
        {"cloudy", "sunny", false},         {"rain", "snow", false},
        {"temp_20", "temp_40", false},      {"cloudy", "cloudy", false},
    };
    for (const Case& c : cases) {
        // pairFault returns a value only when it objects, so a pair is good when there is none.
        EXPECT_EQ(!wea::pairFault(c.a, c.b).has_value(), c.ok) << c.a << " and " << c.b;
        // The same pair the other way round must get the same verdict, since a combination may
        // name its symbols in either order.
        EXPECT_EQ(!wea::pairFault(c.b, c.a).has_value(), c.ok) << c.b << " and " << c.a;
    }
}

}  // namespace
