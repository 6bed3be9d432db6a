// The content of Word Problems as it ships: the fifteen templates of the content file against the
// forms they must have, their spoken pieces against the transcript table, every clip and picture
// against the manifests, the number clips 2 to 80, the balloon colours, and the questions' length.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "activities/wordprobs/balloons.h"
#include "activities/wordprobs/problem.h"
#include "activities/wordprobs/templates.h"
#include "assets/asset_files.h"
#include "engine/engine.h"
#include "gx/text.h"
#include "support/engine_fixture.h"

namespace {

namespace wp = app::activities::wordprobs;
using wp::Kind;
using wp::Slot;

// The rows of a transcript table of the source tree: clip -> words.
std::map<std::string, std::string> transcripts(const std::string& table) {
    // A clip listed twice keeps its last row, since the later assignment overwrites the earlier
    // one.
    std::map<std::string, std::string> rows;
    std::istringstream in(
        assets_test::readFile(std::string(TILLOWBY_SOURCE_DIR) + "/assets/voices/" + table));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Only the first two columns are used; a third is cut off at the second tab. A line
        // without a tab gives npos here, and npos + 1 wraps to 0, so the whole line becomes both
        // the clip and its words and then fails the comparisons below.
        const auto tab = line.find('\t');
        const auto tab2 = line.find('\t', tab + 1);
        rows[line.substr(0, tab)] =
            line.substr(tab + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab - 1);
    }
    return rows;
}

// Asks the manifest whether the path is among the built outputs; the disk is not looked at.
bool made(const std::string& path) {
    return assets_test::manifest().outputs.count(path) > 0;
}

class WordProblemContent : public testing_support::EngineTest {};

TEST_F(WordProblemContent, FifteenTemplatesOfTheirKindsFormsAndPieces) {
    const wp::TemplateTable table = wp::loadTemplates();
    for (const auto& f : table.faults) ADD_FAILURE() << f;
    // Fatal, unlike the reports above it, so that a table of the wrong size does not go on to a
    // row of misleading failures.
    ASSERT_EQ(table.templates.size(), 15u);
    struct Form {
        Kind kind;
        std::vector<Slot> slots;
        std::size_t pieces;
        bool startsWithNumber;
    };
    const Slot C = Slot::Count, M = Slot::Money;
    // The pieces are the runs of words around the numbers. A question that starts and ends in
    // words has one more piece than it has slots: two slots give 3 pieces, four give 5. Template 4
    // starts with a number and so has 4 pieces for its four slots.
    const Form remainder{Kind::Remainder, {C, C}, 3, false};
    const Form multi{Kind::Multi, {C, C, M, M}, 5, false};
    const Form sub{Kind::Sub, {M, M, M}, 4, false};
    const Form left{Kind::Left, {M, C, M}, 4, false};
    const std::map<int, Form> forms = {
        {1, remainder},
        {2, remainder},
        {3, remainder},
        {4, {Kind::Multi, {C, C, M, M}, 4, true}},
        {5, multi},
        {6, multi},
        {7, sub},
        {8, sub},
        {14, sub},
        {9, left},
        {10, left},
        {15, left},
        {11, {Kind::Floor, {M, M}, 3, false}},
        {12, {Kind::Floor, {C, C}, 3, false}},
        {13, {Kind::Floor, {C, C}, 3, false}},
    };
    for (std::size_t i = 0; i < table.templates.size(); ++i) {
        const wp::WordTemplate& t = table.templates[i];
        SCOPED_TRACE("template " + std::to_string(t.number) + ": " + t.text);
        EXPECT_EQ(t.number, static_cast<int>(i) + 1) << "numbered 1 to 15 in order";
        // at() throws for a number outside 1 to 15, which GoogleTest reports as a failure of this
        // test. The check above does not stop the loop, so a wrong number can get this far.
        const Form& f = forms.at(t.number);
        EXPECT_EQ(t.kind, f.kind);
        EXPECT_EQ(t.slots(), f.slots);
        EXPECT_EQ(t.pieces().size(), f.pieces);
        EXPECT_EQ(t.tokens.front().placeholder, f.startsWithNumber);
        EXPECT_FALSE(t.tokens.back().placeholder) << "it ends in words";
        EXPECT_EQ(t.text.back(), '?') << "it asks a question";
        EXPECT_EQ(t.text.find("  "), std::string::npos);
        EXPECT_EQ(t.text.find('\n'), std::string::npos);
    }
}

TEST_F(WordProblemContent, EveryPieceHasItsClipSayingItsWordsAndEveryNumberItsClip) {
    const auto templates = wp::loadTemplates().templates;
    const auto rows = transcripts("wordprobs.tsv");
    std::set<std::string> clips;
    for (const wp::WordTemplate& t : templates) {
        SCOPED_TRACE("template " + std::to_string(t.number));
        // The spoken words of each piece: after an amount of money, "dollars" first.
        std::vector<std::string> spoken;
        bool afterMoney = false;
        // A number is spoken by its own clip, so the unit after an amount has to open the next
        // piece. The flag carries the kind of the last placeholder over to the words that follow
        // it.
        for (const wp::Token& token : t.tokens) {
            if (token.placeholder) {
                afterMoney = token.slot == Slot::Money;
                continue;
            }
            // Trims the blanks that separate words from numbers in the text. A token of blanks
            // alone would make substr throw, so two placeholders must not stand with only a space
            // between them.
            std::string piece = token.text.substr(token.text.find_first_not_of(' '));
            piece = piece.substr(0, piece.find_last_not_of(' ') + 1);
            // Punctuation joins the unit directly: ", how many" becomes "dollars, how many", while
            // "each" becomes "dollars each".
            if (afterMoney)
                piece = "dollars" +
                        std::string(piece.front() == '.' || piece.front() == ',' ? "" : " ") +
                        piece;
            spoken.push_back(piece);
        }
        // The pieces rebuilt here must match the template's own in number, because the clips are
        // numbered by position: template 4 with its four pieces wants word/4_1 to word/4_4.
        ASSERT_EQ(spoken.size(), t.pieces().size());
        for (std::size_t k = 0; k < spoken.size(); ++k) {
            const std::string clip =
                "word/" + std::to_string(t.number) + "_" + std::to_string(k + 1);
            clips.insert(clip);
            auto row = rows.find(clip);
            ASSERT_NE(row, rows.end()) << clip << " has no transcript row";
            EXPECT_EQ(row->second, spoken[k]) << clip;
            EXPECT_TRUE(made("voices/" + clip + ".mp3")) << clip << " is in no manifest";
        }
    }
    // The other direction: a row left behind by a removed or shortened template is found here,
    // since no piece asked for its clip.
    for (const auto& [clip, words] : rows) EXPECT_TRUE(clips.count(clip)) << clip << " is unused";

    // The numbers 2 to 80, each saying itself.
    const char* ones[] = {"",        "one",     "two",       "three",    "four",
                          "five",    "six",     "seven",     "eight",    "nine",
                          "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                          "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    const char* tens[] = {"",      "",      "twenty",  "thirty", "forty",
                          "fifty", "sixty", "seventy", "eighty"};
    const auto numbers = transcripts("numbers.tsv");
    // From 2 to 80 there are 79 numbers. As the loop finds each of them, this count leaves no room
    // for a further row.
    EXPECT_EQ(numbers.size(), 79u);
    for (int n = 2; n <= 80; ++n) {
        const std::string clip = "numbers/" + std::to_string(n);
        // For 42 this takes "forty", adds "-two" and ends as "Forty-two."; 40 has no ones and
        // stays "Forty."; below 20 the word comes straight from the first table.
        std::string words = n < 20 ? ones[n] : tens[n / 10];
        if (n >= 20 && n % 10) words += std::string("-") + ones[n % 10];
        // Raises the first letter by its distance from "a", which holds because each of these
        // words starts with a lower-case letter.
        words[0] = static_cast<char>(words[0] - 'a' + 'A');
        auto row = numbers.find(clip);
        ASSERT_NE(row, numbers.end()) << clip;
        EXPECT_EQ(row->second, words + ".");
        EXPECT_TRUE(made("voices/" + clip + ".mp3")) << clip;
    }
}

TEST_F(WordProblemContent, EveryQuestionWrapsToThreeLinesAtMostWithItsWidestNumbers) {
    // The narrowest screen is 1200 units wide: the question wraps at 1080. Its widest numbers
    // are the two-digit ones at the top of each range.
    for (const wp::WordTemplate& t : wp::loadTemplates().templates) {
        const wp::KindRule& rule = wp::ruleOf(t.kind);
        std::vector<int> widest;
        // A range that reaches two digits is given 88 and any other its highest number. The 88
        // need not lie in the range, as only the width of the digits matters for the wrapping.
        for (int i = 0; i < rule.numbers; ++i)
            widest.push_back(rule.ranges[static_cast<std::size_t>(i)].hi >= 10
                                 ? 88
                                 : rule.ranges[static_cast<std::size_t>(i)].hi);
        const std::string question = wp::problemOf(t, widest).question;
        eng::Text text(question, app::gx::kFont, 42, 1200 - 120);
        EXPECT_LE(text.lines().size(), 3u) << question;
    }
}

TEST_F(WordProblemContent, EachTemplatesProblemsHaveSixWrongAnswersThatAreTrulyWrong) {
    for (const wp::WordTemplate& t : wp::loadTemplates().templates) {
        SCOPED_TRACE("template " + std::to_string(t.number));
        // With a table of one template the draw can pick no other, so all 400 seeds go to the
        // template under test.
        const std::vector<wp::WordTemplate> one{t};
        for (std::uint32_t seed = 1; seed <= 400; ++seed) {
            e().random().seed(seed);
            // The history starts empty for each seed, so no earlier problem influences the draw
            // and a failing seed can be repeated by itself.
            std::vector<int> history;
            const wp::WordProblem p = wp::makeWordProblem(one, history);
            ASSERT_EQ(p.templateNumber, t.number);
            // Copying into a set drops repeats: a size of six proves the wrong answers differ from
            // one another, and the next check that none of them equals the right one.
            std::set<int> wrong(p.wrong.begin(), p.wrong.end());
            ASSERT_EQ(wrong.size(), 6u);
            ASSERT_EQ(wrong.count(p.answer), 0u) << p.question;
            EXPECT_GE(p.answer, 0);
            // A "#" left in the finished question would be a placeholder that was not replaced by
            // its number.
            EXPECT_EQ(p.question.find('#'), std::string::npos);
        }
    }
}

TEST_F(WordProblemContent, SevenBalloonColoursEachWithItsPicture) {
    const wp::BalloonColours table = wp::loadBalloonColours();
    for (const auto& f : table.faults) ADD_FAILURE() << f;
    std::set<std::string> names;
    // The colour is split into its three components because a tuple brings the ordering that a set
    // needs.
    std::set<std::tuple<float, float, float>> bursts;
    for (const auto& c : table.colours) {
        names.insert(c.name);
        bursts.insert({c.burst.r, c.burst.g, c.burst.b});
        EXPECT_TRUE(made(wp::balloonPicture(c.name))) << c.name;
    }
    EXPECT_EQ(names, (std::set<std::string>{"blue", "green", "orange", "pink", "purple", "red",
                                            "yellow"}));
    EXPECT_EQ(bursts.size(), 7u) << "a burst colour of its own each";
    // The set of names hides a colour listed twice. Seven entries together with seven different
    // names mean that each name stands once.
    EXPECT_EQ(table.colours.size(), 7u);
}

}  // namespace
