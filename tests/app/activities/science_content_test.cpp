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

#include "activities/electricity/electricity.h"
#include "activities/families/drag_label/drag_label.h"
#include "activities/families/quiz/quiz_table.h"
#include "activities/families/quiz/science_scene.h"
#include "activities/magnets/magnets.h"
#include "activities/moon/moon.h"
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

struct Member {
    std::string key;
    std::size_t rows;
    QuizLayout layout;
};
// Earth, life and weather join this table when they are built.
const Member kMembers[] = {
    {"magnets", 10, QuizLayout::Row},
    {"electricity", 14, QuizLayout::Row},
    {"moon", 11, QuizLayout::Row},
};

std::string quizFile(const std::string& key) {
    return "activities/" + key + "/quiz.json";
}

sci::QuizTableRead readBuilt(const std::string& key) {
    auto text = eng::Files::readText(fs::path(TILLOWBY_RESOURCES) / quizFile(key));
    if (!text) return {{}, {quizFile(key) + ": not built"}};
    return sci::parseQuizTable(*text, quizFile(key));
}

// The sentences of a text: runs ending in ".", "!" or "?".
int sentences(const std::string& text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '.' || text[i] == '!' || text[i] == '?') &&
            (i + 1 == text.size() || text[i + 1] == ' '))
            ++n;
    return n;
}

int linesAt(const std::string& text, float size, float wrap) {
    return static_cast<int>(eng::Text(text, app::gx::kFont, size, wrap).lines().size());
}

// A label on its button at its size, measured with the font: it fits, or fits once drawn
// smaller, never below 70 %.
void expectFits(const std::string& where, const std::string& label, float size, float room) {
    const auto fit = app::gx::fitLabel(label, app::gx::kFont, size, room);
    EXPECT_TRUE(fit.fits) << where << ": \"" << label << "\" is " << fit.width << " units wide at "
                          << fit.size << ", its room is " << room;
}

class ScienceContent : public testing_support::EngineTest {};

TEST_F(ScienceContent, EveryQuizFileHasItsRowsAndEveryRowKeepsTheRules) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.key);
        auto read = readBuilt(m.key);
        for (const auto& fault : read.faults) ADD_FAILURE() << fault;
        EXPECT_EQ(read.rows.size(), m.rows);

        // The built file is the source, unchanged.
        auto source =
            eng::Files::readText(fs::path(TILLOWBY_SOURCE_DIR) / "assets" / quizFile(m.key));
        auto built = eng::Files::readText(fs::path(TILLOWBY_RESOURCES) / quizFile(m.key));
        EXPECT_EQ(source, built);

        std::set<std::string> questions;
        for (std::size_t i = 0; i < read.rows.size(); ++i) {
            const auto& row = read.rows[i];
            const std::string where = quizFile(m.key) + ": row " + std::to_string(i + 1);
            EXPECT_TRUE(questions.insert(row.question).second) << where << ": asked twice";
            std::set<std::string> answers(row.answers.begin(), row.answers.end());
            EXPECT_EQ(answers.size(), 4u) << where;
            EXPECT_GE(sentences(row.explanation), 1) << where << ": " << row.explanation;
            EXPECT_LE(sentences(row.explanation), 2) << where << ": " << row.explanation;
            const bool stacked = m.layout == QuizLayout::Stacked;
            for (const auto& answer : row.answers) {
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
            const float wrap =
                1200 - (stacked ? sci::stacked::kQuestionMargin : sci::row::kQuestionMargin);
            EXPECT_LE(linesAt(row.question, size, wrap), 3) << where << ": " << row.question;
            EXPECT_LE(linesAt(row.explanation, size, wrap), 3) << where << ": " << row.explanation;
        }
    }
}

TEST_F(ScienceContent, TheMembersOwnLabelsFitTheirButtonsAndTiles) {
    namespace moon = app::activities::moon;
    namespace el = app::activities::electricity;
    namespace mag = app::activities::magnets;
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
            const std::string name(el::objectName(kind, n));
            ASSERT_FALSE(name.empty());
            const float w = eng::Text(name, app::gx::kFont, el::kNameSize).width();
            EXPECT_LE(w * el::kTrayScale, el::kTileStep - 20) << name;
        }
    EXPECT_EQ(el::objectName('i', 3), "Rubber Band");
}

TEST_F(ScienceContent, EveryPathTheMembersComputeIsMadeByTheManifest) {
    std::vector<std::string> paths;
    for (const Member& m : kMembers) paths.push_back(quizFile(m.key));
    // Moon: the orbit, the strip, each phase's picture and name, the prompts.
    paths.push_back("images/moon/phases.png");
    paths.push_back("images/moon/sunlight.png");
    for (const auto& p : app::activities::moon::kMoonPhases) {
        paths.push_back("images/moon/" + std::string(p.key) + ".png");
        paths.push_back("voices/moon/" + std::string(p.key) + ".mp3");
    }
    for (const char* clip : {"label", "which"})
        paths.push_back("voices/moon/" + std::string(clip) + ".mp3");
    // Electricity: charges, circuits, objects, clips.
    for (const char* p : {"positive", "negative", "circuit_c", "circuit_i"})
        paths.push_back("images/electricity/" + std::string(p) + ".png");
    for (char kind : {'c', 'i'})
        for (int n = 1; n <= 9; ++n)
            paths.push_back("images/electricity/" + std::string(1, kind) + std::to_string(n) +
                            ".png");
    paths.push_back("images/dotted.png");
    for (const char* clip :
         {"charge", "positive", "negative", "neutral", "on", "off", "yes_ins", "yes_con"})
        paths.push_back("voices/electricity/" + std::string(clip) + ".mp3");
    for (int p = 0; p <= 2; ++p)
        for (int n = 0; n <= 2; ++n)
            paths.push_back("voices/" +
                            std::string(app::activities::electricity::chargeClip(p, n)) + ".mp3");
    // Magnets: both magnets, the picker's pictures, the clang, clips.
    paths.push_back("images/magnets/bar.png");
    paths.push_back("images/magnets/horseshoe.png");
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

    const auto& made = assets_test::manifest().outputs;
    for (const auto& p : paths) EXPECT_TRUE(made.count(p)) << p << " is made by no manifest line";
}

// The picker draws the things at 180 by 180: each picture is made at least that large.
TEST_F(ScienceContent, ThePickersPicturesAreMadeAtTheSizeTheyAreDrawn) {
    const auto& lines = assets_test::manifest().lines;
    auto sizeOf = [&](const std::string& out) -> std::optional<assets_test::Size> {
        for (const auto& l : lines)
            if (l.output == out) return assets_test::parseSize(l.size);
        return std::nullopt;
    };
    std::vector<std::string_view> all(app::activities::magnets::kAttractable.begin(),
                                      app::activities::magnets::kAttractable.end());
    all.insert(all.end(), app::activities::magnets::kNotAttractable.begin(),
               app::activities::magnets::kNotAttractable.end());
    for (auto p : all) {
        auto size = sizeOf("images/" + std::string(p) + ".png");
        ASSERT_TRUE(size) << p;
        EXPECT_GE(size->w, app::activities::magnets::kPickSize) << p;
        EXPECT_GE(size->h, app::activities::magnets::kPickSize) << p;
    }
}

// ---- The reader --------------------------------------------------------------------------------

TEST(QuizTableReader, EveryFaultNamesTheFileAndTheRowAndOnlyGoodRowsAreKept) {
    const std::string good =
        R"({"question": "Q?", "answers": ["a", "b", "c", "d"], "explanation": "E."})";
    struct Case {
        std::string text;
        std::vector<std::string> faults;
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
        SCOPED_TRACE(c.text.substr(0, 120));
        auto read = sci::parseQuizTable(c.text, "f.json");
        EXPECT_EQ(read.faults, c.faults);
        EXPECT_EQ(read.rows.size(), c.rows);
    }
    auto read = sci::parseQuizTable("{\"quiz\": [" + good + "]}", "f.json");
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].question, "Q?");
    EXPECT_EQ(read.rows[0].answers[0], "a");
    EXPECT_EQ(read.rows[0].answers[3], "d");
    EXPECT_EQ(read.rows[0].explanation, "E.");
}

}  // namespace
