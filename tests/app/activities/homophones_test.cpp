// Homophones: its sentence file (read, its faults, and the rules its rows keep, measured with the
// real font), the visit (streak caption, introduction once per visit, teaching panel), the tiles,
// the capital on an opening blank, two-blank rows and the streak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app.h"
#include "app/activities/sentence_drag_fixture.h"
#include "edu/edu.h"
#include "engine/engine.h"
#include "gx/text.h"
#include "gx/util.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::Rows;
namespace sd = app::activities::sentence_drag;
namespace hom = app::activities::homophones;

// ---- The sentence file -------------------------------------------------------------------------

class HomophoneFile : public testing_support::EngineTest {
  protected:
    // The width of text in the sentence font at size.
    float widthOf(const std::string& text, float size) {
        // Measures the string as a real text object in the game's own font, so the widths below
        // come from the font and not from a count of characters.
        eng::Text t(text, app::gx::kFont, size);
        return t.width();
    }
};

// Each faulty file in the table breaks one rule, so its message can be compared word for word. The
// second good case has a space before its first word: a single leading blank is accepted, while
// two together or one at the end are faults.
TEST_F(HomophoneFile, MalformedRowsAreNamedByFileAndRowAndTheOthersStay) {
    struct Case {
        const char* json;
        const char* fault;  // "" for a good file
    } cases[] = {
        {R"({"sentences": [{"text": "I ____ it.", "word1": "see", "word2": "sea"}]})", ""},
        {R"({"sentences": [{"text": " I ____ it.", "word1": "see", "word2": "sea"}]})", ""},
        {R"({"sentences": [)", "f.json: is not valid JSON"},
        {R"([{"text": "I ____ it."}])", "f.json: holds no list \"sentences\""},
        {R"({"sentences": []})", "f.json: the list \"sentences\" is empty"},
        {R"({"sentences": [7]})",
         "f.json: row 1: is not an object with \"text\", \"word1\" and \"word2\""},
        {R"({"sentences": [{"text": "I ____ it.", "word1": "see"}]})",
         "f.json: row 1: needs the text \"word2\""},
        {R"({"sentences": [{"text": "I ____ it.", "word1": "see", "word2": 3}]})",
         "f.json: row 1: needs the text \"word2\""},
        {R"({"sentences": [{"text": "I ____ it.", "word1": "see", "word2": "sea", "x": 1}]})",
         "f.json: row 1: has an unknown field \"x\""},
        {R"({"sentences": [{"text": "I __ it.", "word1": "see", "word2": "sea"}]})",
         "f.json: row 1: a blank must be 3 to 8 underscores, not 2"},
        {R"({"sentences": [{"text": "I _________ it.", "word1": "see", "word2": "sea"}]})",
         "f.json: row 1: a blank must be 3 to 8 underscores, not 9"},
        {R"({"sentences": [{"text": "I ___. it", "word1": "see", "word2": "sea"}]})",
         "f.json: row 1: the blank \"___.\" must be underscores only"},
        {R"({"sentences": [{"text": "I see it.", "word1": "see", "word2": "sea"}]})",
         "f.json: row 1: a sentence needs one or two blanks, not 0"},
        {R"({"sentences": [{"text": "___ ___ ___", "word1": "see", "word2": "sea"}]})",
         "f.json: row 1: a sentence needs one or two blanks, not 3"},
        {R"({"sentences": [{"text": "I  ____ it.", "word1": "see", "word2": "sea"}]})",
         "f.json: row 1: the text has two blanks together or ends with a blank"},
        {R"({"sentences": [{"text": "I ____ \n it \n now.", "word1": "see", "word2": "sea"}]})",
         "f.json: row 1: a sentence has at most one line break"},
        {R"({"sentences": [{"text": "I ____\n it.", "word1": "see", "word2": "sea"}]})",
         "f.json: row 1: a line break must be a token of its own (a blank, a newline and a "
         "blank)"},
        {R"({"sentences": [{"text": "\n I ____ it.", "word1": "see", "word2": "sea"}]})",
         "f.json: row 1: the line break must stand between two words"},
        {R"({"sentences": [{"text": "I ____ it.", "word1": "See", "word2": "sea"}]})",
         "f.json: row 1: \"See\" is not a word in lower case (letters and apostrophes)"},
        {R"({"sentences": [{"text": "I ____ it.", "word1": "sea", "word2": "sea"}]})",
         "f.json: row 1: word1 and word2 are the same"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The JSON is passed in as text; "f.json" serves as the name that the messages must begin
        // with.
        auto s = hom::parseSentences(c.json, "f.json");
        if (std::string(c.fault).empty()) {
            // The streamed front() runs only when the expectation fails, that is when the list has
            // an entry, so an empty list is never read.
            EXPECT_TRUE(s.faults.empty()) << s.faults.front();
            EXPECT_EQ(s.rows.size(), 1u);
        } else {
            // Comparing the whole list also proves that one fault gives one message, with no
            // follow-on messages for the same row.
            EXPECT_EQ(s.faults, (std::vector<std::string>{c.fault}));
            EXPECT_TRUE(s.rows.empty());
        }
    }
    // The good rows around a bad one still play, in order.
    auto s = hom::parseSentences(R"({"sentences": [
        {"text": "I ____ it.", "word1": "see", "word2": "sea"},
        {"text": "I ____ it.", "word1": "see"},
        {"text": "The ___ is up.", "word1": "sun", "word2": "son"}]})",
                                 "f.json");
    // The number in a message is the row's place in the file, counted from 1 with the faulty rows
    // included. The kept rows close up: rows[1] below is the file's third row.
    EXPECT_EQ(s.faults, (std::vector<std::string>{"f.json: row 2: needs the text \"word2\""}));
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[1].word1, "sun");
}

// Pins the shape of the shipped file. Adding, removing or moving rows means changing the counts
// here, and the two-blank rows must stay in front, at indexes 0 to 9.
TEST_F(HomophoneFile, TheFileHoldsThirtyFiveSentencesAsLaidOut) {
    auto s = hom::loadSentences();
    EXPECT_TRUE(s.faults.empty()) << s.faults.front();
    ASSERT_EQ(s.rows.size(), 35u);
    int opening = 0, oneLine = 0;
    std::set<std::string> texts;
    // A set of ordered pairs: rows that share both words in the same order count once, while the
    // same words with the roles swapped make a second entry.
    std::set<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        const auto& row = s.rows[i];
        SCOPED_TRACE("row " + std::to_string(i + 1) + ": " + row.text);
        EXPECT_EQ(hom::blankCount(row.text), i < 10 ? 2 : 1) << "rows 1 to 10 have two blanks";
        const auto tokens = hom::splitTokens(row.text);
        // Adds 1 when the first token is a blank. front() needs at least one token, which holds
        // because a row without a blank is refused by the parser.
        opening += hom::isBlank(tokens.front());
        oneLine += std::none_of(tokens.begin(), tokens.end(), hom::isLineBreak);
        // insert() returns false in second when the text is already there, which catches a
        // sentence entered twice.
        EXPECT_TRUE(texts.insert(row.text).second) << "each sentence once";
        pairs.insert({row.word1, row.word2});
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            // A mark stands with its word: a blank is never followed by a mark alone.
            const auto& t = tokens[k];
            // "race?" passes because it holds a letter, but a "?" split off by a space would fail.
            // The lambda takes unsigned char because isalnum is undefined for negative values,
            // which a plain char can give for bytes outside ASCII.
            EXPECT_TRUE(std::any_of(t.begin(), t.end(),
                                    [](unsigned char c) { return std::isalnum(c) != 0; }) ||
                        hom::isBlank(t) || hom::isLineBreak(t))
                << "\"" << t << "\" stands alone";
        }
    }
    EXPECT_EQ(opening, 5) << "rows that begin with a blank";
    EXPECT_EQ(oneLine, 3) << "rows on one line";
    int swapped = 0;
    // Each swapped couple is found twice, once from either side, hence the half below. Three
    // couples make six entries and swapped = 6. A pair cannot match itself, since the parser
    // refuses equal words.
    for (const auto& [a, b] : pairs) swapped += pairs.count({b, a});
    EXPECT_GE(swapped / 2, 3) << "several pairs come twice with the roles swapped";
}

// Guards the layout against new sentences: a filled blank must not push its line wider, no line
// may leave the narrowest screen, and the two tiles must stay apart.
TEST_F(HomophoneFile, EveryBlankIsAsWideAsItsWordsAndEveryLineAndTileFits) {
    constexpr float kSentenceSize = 70, kTileSize = 90;
    // 1200 less 40 on both sides leaves 1120 for a line.
    constexpr float kRoom = 1200 - 2 * 40;         // the narrowest screen, less a margin each side
    const float trayRoom = 2 * hom::kTileDx - 30;  // between the two tiles' centres, less a gap
    ASSERT_LT(widthOf("i", kSentenceSize), widthOf("m", kSentenceSize)) << "the real font";
    auto s = hom::loadSentences();
    ASSERT_EQ(s.rows.size(), 35u);
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        const auto& row = s.rows[i];
        SCOPED_TRACE("row " + std::to_string(i + 1) + ": " + row.text);
        const auto tokens = hom::splitTokens(row.text);
        // Each line at its widest: every blank filled with the longer word or kept as
        // underscores, whichever is wider.
        float line = 0;
        // False at the start of a line, so that the gap of 24 goes between words and not before
        // the first. Words of 100, 200 and 50 make 100 + 24 + 200 + 24 + 50 = 398.
        bool lineStarted = false;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            const auto& t = tokens[k];
            // A line break ends the line: its width is judged here and the sum starts again. The
            // last line has no break after it, so it is judged after the loop.
            if (hom::isLineBreak(t)) {
                EXPECT_LE(line, kRoom) << "line 1 is too wide";
                line = 0;
                lineStarted = false;
                continue;
            }
            float w = widthOf(t, kSentenceSize);
            if (hom::isBlank(t)) {
                // Both words are tried on each blank, in two-blank rows too, so the underscores
                // have to cover the longer one wherever it stands.
                for (auto word : {row.word1, row.word2}) {
                    const std::string shown = k == 0 ? app::gx::firstToUpper(word) : word;
                    const float ww = widthOf(shown, kSentenceSize);
                    EXPECT_GE(w, ww) << "the underscores of \"" << t << "\" are narrower than \""
                                     << shown << "\"";
                    // Changes w only when the expectation above has failed; the line is then still
                    // measured at its true widest.
                    w = std::max(w, ww);
                }
            }
            line += (lineStarted ? 24 : 0) + w;
            lineStarted = true;
        }
        EXPECT_LE(line, kRoom) << "the last line is too wide";
        // Tiles are centred on their places, so each reaches half its width towards the other.
        // Words 200 and 300 wide use (200 + 300) / 2 = 250 of the room between the centres.
        EXPECT_LT((widthOf(row.word1, kTileSize) + widthOf(row.word2, kTileSize)) / 2, trayRoom)
            << "the two tiles would touch";
    }
}

// ---- The activity ------------------------------------------------------------------------------

class HomophonesTest : public testing_support::SentenceDragTest {};

// In these rows word1 belongs to the first blank. word2 is the wrong choice when there is one
// blank and the answer to the second blank when there are two.
const hom::HomophoneRow kOpening{"_____ you ready for \n the big race?", "are", "our"};
const hom::HomophoneRow kInside{"We walk _____ dog \n in the park every day.", "our", "are"};
const hom::HomophoneRow kLine2{"The happy dog wagged \n ____ tail at me.", "its", "it's"};
const hom::HomophoneRow kTwo{"I ______ you would love \n your ______ bike.", "knew", "new"};

TEST_F(HomophonesTest, TheVisitBeginsWithTheStreakTheIntroductionAndTheFirstSentence) {
    auto h = go<hom::Homophones>("homophones", 500);
    ASSERT_TRUE(h);
    const app::Metrics& m = app::g().metrics;
    EXPECT_EQ(h->rows().size(), 35u) << "the file's sentences";
    auto streak = h->streakCaption();
    ASSERT_TRUE(streak);
    EXPECT_EQ(app::gx::mainText(*streak)->text(), "Streak: 0");
    EXPECT_EQ(app::gx::mainText(*streak)->size(), 36);
    EXPECT_FLOAT_EQ(streak->x, m.screenLeft + 101);
    EXPECT_FLOAT_EQ(streak->y, m.screenTop + 80);
    EXPECT_EQ(played("voices/homophones/intro.mp3"), 1);
    EXPECT_EQ(h->round(), 1);
    EXPECT_FALSE(h->tokens().empty());
    EXPECT_TRUE(testing_support::imageOf(*h->view(), "images/bg/wood2.jpg"));
    // Checked before and after the clock moves, so a panel built at once fails here and one built
    // too late fails below.
    EXPECT_FALSE(app::edu::isBuilt());
    advance(500);
    EXPECT_TRUE(app::edu::isBuilt()) << "the teaching panel 500 ms after the scene shows";
}

TEST_F(HomophonesTest, TheIntroductionIsSaidOncePerVisitAndAgainOnTheNextVisit) {
    auto h = homophones({kInside, kOpening});
    solve(*h);
    waitForNextRound(*h);
    solve(*h);
    waitForNextRound(*h);
    // The first sentence is round 1, so two solved sentences lead to round 3.
    EXPECT_EQ(h->round(), 3);
    EXPECT_EQ(played("voices/homophones/intro.mp3"), 1);
    e().scenes().gotoScene("selectLevel");
    homophones({kInside, kOpening});
    // The count of plays runs on across visits: one from the first visit and one from the second.
    EXPECT_EQ(played("voices/homophones/intro.mp3"), 2);
}

TEST_F(HomophonesTest, TheTwoWordsLieEitherSideOfTheMiddleInEitherOrder) {
    // Both rows use the words "our" and "are", so the expected set of tiles is the same whichever
    // sentence a round picks.
    auto h = homophones({kInside, kOpening});
    const app::Metrics& m = app::g().metrics;
    std::set<std::string> onTheRight;
    for (int round = 0; round < 20; ++round) {
        // Deals again directly, without solving, as only the places of the tiles matter here.
        h->startRound();
        ASSERT_EQ(h->tiles().size(), 2u);
        const auto& right = h->tiles()[0];
        const auto& left = h->tiles()[1];
        EXPECT_FLOAT_EQ(right.origX, m.screenMiddleX + 200);
        EXPECT_FLOAT_EQ(left.origX, m.screenMiddleX - 200);
        EXPECT_FLOAT_EQ(right.origY, m.screenMiddleY + 195);
        EXPECT_FLOAT_EQ(left.origY, m.screenMiddleY + 195);
        EXPECT_EQ((std::set<std::string>{right.text, left.text}),
                  (std::set<std::string>{"our", "are"}));
        EXPECT_EQ(app::gx::mainText(*right.object)->size(), 90);
        EXPECT_EQ(app::gx::mainText(*right.object)->text(), right.text);
        onTheRight.insert(right.text);
    }
    // A fair shuffle would put the same word on the right in all 20 rounds about once in 524,000
    // runs (2 / 2^20).
    EXPECT_EQ(onTheRight.size(), 2u) << "shuffled";
}

TEST_F(HomophonesTest, AnOpeningBlankShowsItsWordWithACapitalAndOthersShowItAsItIs) {
    struct Case {
        hom::HomophoneRow row;
        std::size_t token;
        // The index counts words and blanks but not the line break: in kLine2 the blank follows
        // "The happy dog wagged", tokens 0 to 3, and so is token 4.
        const char* shown;
    } cases[] = {{kOpening, 0, "Are"}, {kInside, 2, "our"}, {kLine2, 4, "its"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.text);
        // A list of one row leaves no choice of sentence, so the token index is known.
        auto h = homophones({c.row});
        ASSERT_EQ(h->targets().size(), 1u);
        EXPECT_EQ(h->targets()[0].index, c.token);
        dragOnto(tileOf(*h, c.row.word1), h->targets()[0]);
        EXPECT_EQ(h->tokens()[c.token]->text(), c.shown);
        // Leaves the scene so that the next case starts a new visit with its own row.
        e().scenes().gotoScene("selectLevel");
    }
}

TEST_F(HomophonesTest, InATwoBlankRowEachWordFitsOnlyItsOwnBlank) {
    auto h = homophones({kTwo});
    ASSERT_EQ(h->targets().size(), 2u);
    EXPECT_EQ(h->targets()[0].expects, "knew");
    EXPECT_EQ(h->targets()[1].expects, "new");
    // "knew" is a right answer in this sentence, but for the other blank. The drop must be judged
    // against the blank it lands on, not against the row's words.
    dragOnto(tileOf(*h, "knew"), h->targets()[1]);
    EXPECT_FALSE(h->targets()[1].filled) << "word1 on the second blank";
    // The figures after the name are the right and the wrong drops, here 0 and 1.
    EXPECT_EQ(sessions(), (Rows{"homophones|0|1"}));
    // The second blank is filled first, which shows that the blanks may be filled in either order.
    dragOnto(tileOf(*h, "new"), h->targets()[1]);
    EXPECT_FALSE(h->roundOver()) << "one blank is still empty";
    dragOnto(tileOf(*h, "knew"), h->targets()[0]);
    EXPECT_TRUE(h->roundOver());
    EXPECT_EQ(sessions(), (Rows{"homophones|2|1"})) << "a correct answer for each blank";
    EXPECT_EQ(h->tokens()[1]->text(), "knew");
    // Token 6, not 7, because the line break before "your" is not counted.
    EXPECT_EQ(h->tokens()[6]->text(), "new");
    EXPECT_EQ(h->streak(), 1) << "the streak counts sentences, not drops";
}

TEST_F(HomophonesTest, TheStreakCountsSolvedSentencesAndAWrongDropResetsIt) {
    auto h = homophones({kInside, kOpening});
    // Looks the caption up anew at each call, so it reads what is on the screen at that moment.
    auto caption = [&] { return app::gx::mainText(*h->streakCaption())->text(); };
    for (int n = 1; n <= 3; ++n) {
        solve(*h);
        EXPECT_EQ(h->streak(), n);
        EXPECT_EQ(caption(), "Streak: " + std::to_string(n));
        waitForNextRound(*h);
    }
    // The wrong word on the blank.
    const auto& target = h->targets()[0];
    // Both rows offer the same two words, so the wrong one is whichever the blank does not expect,
    // no matter which sentence came up.
    const std::string wrong = target.expects == "our" ? "are" : "our";
    dragOnto(tileOf(*h, wrong), target);
    EXPECT_EQ(h->streak(), 0);
    EXPECT_EQ(caption(), "Streak: 0");
    // The wrong drop leaves the sentence open, so the same round can still be solved and the
    // streak climbs again from 0.
    solve(*h);
    EXPECT_EQ(caption(), "Streak: 1");
    // Three solved sentences, then the one after the mistake, make 4 right; the reset of the
    // streak takes nothing from that total.
    EXPECT_EQ(sessions(), (Rows{"homophones|4|1"}));
}

TEST_F(HomophonesTest, ASolvedSentenceHidesTheTeachingPanelUntilTheNextSentence) {
    auto h = homophones({kInside, kOpening});
    // Goes past the 500 ms after which the panel is built; before that there is no group to look
    // at.
    advance(800);  // the panel is built
    auto panel = app::edu::group();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible);
    // The last child of a group is drawn on top, so index + 1 must equal the number of children.
    EXPECT_EQ(h->view()->indexOf(panel.get()) + 1, static_cast<int>(h->view()->numChildren()))
        << "above the sentence";
    solve(*h);
    EXPECT_FALSE(panel->isVisible);
    waitForNextRound(*h);
    EXPECT_TRUE(panel->isVisible) << "shown again with the new sentence";
    // Checked a second time because a new round that put its objects after the panel without
    // raising it again would cover it.
    EXPECT_EQ(h->view()->indexOf(panel.get()) + 1, static_cast<int>(h->view()->numChildren()))
        << "still above the new sentence's words and tiles";
}

TEST_F(HomophonesTest, LeavingDuringTheWaitAfterASolveStartsNoSentence) {
    auto h = homophones({kInside, kOpening});
    solve(*h);
    // Taken after the solve and before leaving, while the wait for the next sentence is still
    // running.
    const int round = h->round();
    e().scenes().gotoScene("selectLevel", {eng::Effect::CrossFade, 500});
    // Long enough for the 500 ms fade to end and for the wait to run out after it.
    advance(8000);
    EXPECT_EQ(h->round(), round) << "the wait's timer finds the scene gone";
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_EQ(sessions(), (Rows{"homophones|1|0"}));
}

TEST_F(HomophonesTest, TheNextSentenceNeverRepeatsTheOneJustSolved) {
    auto h = homophones({kInside, kOpening, kLine2, kTwo});
    int previous = h->sentence();
    // Holds row indexes and starts with the first sentence, which no pass of the loop would
    // record.
    std::set<int> seen{previous};
    for (int n = 0; n < 12; ++n) {
        solve(*h);
        waitForNextRound(*h);
        EXPECT_NE(h->sentence(), previous);
        previous = h->sentence();
        seen.insert(previous);
    }
    // Rules out a choice that avoids a repeat merely by swinging between two sentences: after
    // twelve moves all four rows must have come up.
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
