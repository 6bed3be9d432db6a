// Punctuation: its sentence file (read, its faults, and the rules its rows keep, measured with the
// real font), the two modes and their clips and caption, the capitals mode's taps, and the marks
// mode's tiles with their fillers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app.h"
#include "app/activities/sentence_drag_fixture.h"
#include "edu/edu.h"
#include "engine/engine.h"
#include "gx/text.h"
#include "gx/voice.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::punctuationRow;
using testing_support::Rows;
namespace sd = app::activities::sentence_drag;
namespace pun = app::activities::punctuation;

// ---- The sentence file -------------------------------------------------------------------------

class PunctuationFile : public testing_support::EngineTest {};

// Compares each fault as a whole, so the wording is fixed along with the numbers. Rows and tokens
// count from 1: a lone "newline" in second place is "token 2". Except for the first, each case
// breaks one rule and gives exactly one message, and the row it stands in is left out.
TEST_F(PunctuationFile, MalformedRowsAreNamedByFileAndRowAndTheOthersStay) {
    // Wraps the tokens in a file of one row, which is why the messages of the cases say "row 1".
    auto row = [](const std::string& tokens) {
        return R"({"sentences": [{"tokens": [)" + tokens + "]}]}";
    };
    const std::string good = R"(["Hi", "u"], ["newline", ""], ["Sam", "u"], [".", "."])";
    // Some cases sit on a limit or beside it: no marks and five marks lie just outside the allowed
    // 1 to 4, and no breaks and two breaks lie either side of the one that is needed. In the third
    // case the list is there, but an extra field makes the row a fault as well.
    struct Case {
        std::string json;
        const char* fault;  // "" for a good file
    } cases[] = {
        {row(good), ""},
        {R"({"sentences": [{"tokens": 3}]})",
         "f.json: row 1: is not an object with the one list \"tokens\""},
        {R"({"sentences": [{"tokens": [], "text": "x"}]})",
         "f.json: row 1: is not an object with the one list \"tokens\""},
        {row(R"(["Hi", "u"], ["newline"], ["Sam", "u"], [".", "."])"),
         "f.json: row 1: token 2 is not a pair [text, tag]"},
        {row(R"(["Hi", "u"], ["newline", ""], ["", ""], [".", "."])"),
         "f.json: row 1: token 3 is empty"},
        {row(R"(["Hi there", "u"], ["newline", ""], ["Sam", "u"], [".", "."])"),
         "f.json: row 1: token 1 holds a blank or a line break"},
        {row(R"(["Hi", "u"], ["Sam", "u"], [".", "."])"),
         "f.json: row 1: a sentence needs exactly one \"newline\", not 0"},
        {row(R"(["Hi", "u"], ["newline", ""], ["Sam", "u"], ["newline", ""], [".", "."])"),
         "f.json: row 1: a sentence needs exactly one \"newline\", not 2"},
        {row(R"(["newline", ""], ["Hi", "u"], ["Sam", "u"], [".", "."])"),
         "f.json: row 1: the line break must stand between two tokens"},
        {row(R"(["Hi", ""], ["newline", ""], ["Sam", ""], [".", "."])"),
         "f.json: row 1: no word is tagged \"u\""},
        {row(R"(["Hi", "u"], ["newline", ""], ["sam", "u"], [".", "."])"),
         "f.json: row 1: \"sam\" is tagged \"u\" but does not begin with a capital"},
        {row(R"(["Hi", "u"], ["newline", ""], ["Sam", "u"])"),
         "f.json: row 1: a sentence holds 1 to 4 marks, not 0"},
        {row(R"(["Hi", "u"], [",", ","], [",", ","], ["newline", ""], ["Sam", "u"], [",", ","],)"
             R"(["?", "?"], ["!", "!"])"),
         "f.json: row 1: a sentence holds 1 to 4 marks, not 5"},
        {row(R"(["\"", "\""], ["Hi", "u"], ["newline", ""], ["Sam", "u"], [".", "."])"),
         "f.json: row 1: a quote is opened and not closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto s = pun::parseSentences(c.json, "f.json");
        // Turned into a std::string to compare the characters; == on two char pointers would
        // compare addresses.
        if (std::string(c.fault).empty()) {
            // gtest evaluates what is streamed only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(s.faults.empty()) << s.faults.front();
            ASSERT_EQ(s.rows.size(), 1u);
            // The line break is a token like the others: two words, one break and one mark.
            EXPECT_EQ(s.rows[0].tokens.size(), 4u);
        } else {
            // The whole list is compared, so a second message about the same row would fail here.
            EXPECT_EQ(s.faults, (std::vector<std::string>{c.fault}));
            EXPECT_TRUE(s.rows.empty());
        }
    }
    // A bad row between two good ones: it is named as row 2, its place in the file, and the rows
    // around it are both kept.
    auto s = pun::parseSentences(
        R"({"sentences": [{"tokens": [)" + good + R"(]}, 5, {"tokens": [)" + good + "]}]}",
        "f.json");
    EXPECT_EQ(
        s.faults,
        (std::vector<std::string>{"f.json: row 2: is not an object with the one list \"tokens\""}));
    EXPECT_EQ(s.rows.size(), 2u);
}

// The words of a row, lines apart, as a reader sees them ("Where's Max? Is he in the yard?").
std::string reading(const pun::PunctuationRow& row) {
    // Joins the pieces with a blank unless glueOf() says that a piece clings to the one before, as
    // a full stop does. The line break itself adds nothing, so the words either side of it are
    // parted like others.
    std::string out;
    for (const auto& piece : pun::glueOf(row)) {
        if (piece.lineBreak) continue;
        if (!out.empty() && !piece.glued) out += ' ';
        out += piece.text;
    }
    return out;
}

// Checks the rules of each row first, then the totals over the file. The totals are counted by
// hand, so adding or changing a sentence means changing them too.
TEST_F(PunctuationFile, TheFileHoldsTwentyFiveSentencesOfTaggedTokensAsLaidOut) {
    auto s = pun::loadSentences();
    EXPECT_TRUE(s.faults.empty()) << s.faults.front();
    // The count is an ASSERT because the totals at the end mean little for a file of another
    // length.
    ASSERT_EQ(s.rows.size(), 25u);
    std::map<int, int> rowsWithMarks;
    int capitals = 0, speech = 0, split = 0;
    std::set<std::string> sentences;
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        const auto& row = s.rows[i];
        const auto& tokens = row.tokens;
        SCOPED_TRACE("row " + std::to_string(i + 1) + ": " + reading(row));
        // Compared as read, without the line break, so two rows that differ only in where they
        // break count as the same sentence.
        EXPECT_TRUE(sentences.insert(reading(row)).second) << "each sentence once";
        const int marks = pun::markCount(row);
        rowsWithMarks[marks] += 1;
        int tagged = 0, breaks = 0, quotes = 0;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            const auto& t = tokens[k];
            breaks += pun::isLineBreak(t);
            // The break is counted above and then passed over, so that its text is not judged as a
            // word.
            if (pun::isLineBreak(t)) continue;
            if (pun::isMark(t.text)) {
                // In the file a mark is written as ["?", "?"], which lets a gap know what it
                // expects without a second table.
                EXPECT_EQ(t.tag, t.text) << "a mark carries itself as its tag";
                quotes += t.text == "\"";
                continue;
            }
            const bool capital = t.text[0] >= 'A' && t.text[0] <= 'Z';
            // Holds in both directions: "Max" without a tag fails, and so does "max" with one. An
            // untagged capital would give the answer away in the capitals mode, where the tagged
            // words are lowered.
            EXPECT_EQ(pun::needsCapital(t), capital)
                << "\"" << t.text << "\": a word begins with a capital exactly when tagged u";
            EXPECT_TRUE(t.tag.empty() || t.tag == "u") << t.text;
            tagged += pun::needsCapital(t);
            // An apostrophe may stand inside a word; the ones that are to be put in are tokens of
            // their own.
            for (char c : t.text)
                EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)) || c == '\'')
                    << "\"" << t.text << "\"";
        }
        EXPECT_EQ(breaks, 1);
        EXPECT_GE(tagged, 1);
        EXPECT_LE(tagged, 5);
        capitals += tagged;
        // The first word of the sentence (after an opening quote) needs its capital.
        const auto& firstWord = tokens[0].text == "\"" ? tokens[1] : tokens[0];
        // The opening quote is a token, so the first word is then at index 1.
        EXPECT_TRUE(pun::needsCapital(firstWord));
        // Direct speech opens its row: a quote opens the row and one closes it further on.
        if (quotes > 0) {
            EXPECT_EQ(quotes, 2);
            EXPECT_EQ(tokens[0].text, "\"") << "direct speech opens its row";
            EXPECT_EQ(marks, 4);
            speech += 1;
        }
        // A split contraction: a word, the apostrophe and its rest, as in "What ' s".
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            if (tokens[k].text != "'") continue;
            // Stops before the tokens on either side are read, which an apostrophe at the start or
            // end of the row does not have.
            ASSERT_TRUE(k > 0 && k + 1 < tokens.size());
            EXPECT_FALSE(pun::isMark(tokens[k - 1].text) || pun::isLineBreak(tokens[k - 1]));
            EXPECT_EQ(tokens[k + 1].text, "s");
            split += 1;
        }
        if (marks == 2) {
            std::vector<std::string> shown;
            for (const auto& t : tokens)
                if (pun::isMark(t.text)) shown.push_back(t.text);
            EXPECT_EQ(shown, (std::vector<std::string>{";", "."})) << "a semicolon and a full stop";
            // After the semicolon a word in lower case, so that a full stop cannot stand there.
            for (std::size_t k = 0; k + 1 < tokens.size(); ++k)
                if (tokens[k].text == ";") {
                    // The break may come right after the semicolon; the word after it is then two
                    // places on. One is sure to be there, since a break has to stand between two
                    // tokens.
                    const auto& next =
                        pun::isLineBreak(tokens[k + 1]) ? tokens[k + 2] : tokens[k + 1];
                    EXPECT_FALSE(pun::needsCapital(next)) << next.text;
                }
        }
    }
    // The rows add up to 1 + 5 + 8 + 11 = 25. The nine rows of direct speech are among the eleven
    // with four marks.
    EXPECT_EQ(rowsWithMarks, (std::map<int, int>{{1, 1}, {2, 5}, {3, 8}, {4, 11}}));
    EXPECT_EQ(capitals, 60);
    EXPECT_EQ(speech, 9);
    EXPECT_EQ(split, 3);
}

// Adds up the widths of the pieces as they are set in a line and compares them with the room on a
// screen 1200 wide, which leaves 1080.
TEST_F(PunctuationFile, EveryLineFitsTheNarrowestScreen) {
    constexpr float kRoom = 1200 - 2 * 60;  // inside the board behind the sentence
    eng::Text i("i", app::gx::kFont, 72), m("m", app::gx::kFont, 72);
    // In a proportional font "i" is narrower than "m". If a measure gave both one width, the sums
    // below would say nothing about the real lines, so the test stops here.
    ASSERT_LT(i.width(), m.width()) << "measured with the real font";
    for (const auto& row : pun::loadSentences().rows) {
        float line = 0;
        for (const auto& piece : pun::glueOf(row)) {
            // A break closes the line before it: its width is judged and the sum starts again from
            // 0.
            if (piece.lineBreak) {
                EXPECT_LE(line, kRoom) << reading(row);
                line = 0;
                continue;
            }
            eng::Text t(piece.text, app::gx::kFont, 72);
            // The gap of 20 goes before a piece unless it opens the line or is glued. Widths of
            // 100, 50 glued and 80 add up to 100, 150 and 250.
            line += (line > 0 && !piece.glued ? 20 : 0) + t.width();
        }
        // No break follows the second line, so it has to be judged after the loop.
        EXPECT_LE(line, kRoom) << reading(row);
    }
}

// ---- The activity ------------------------------------------------------------------------------

class PunctuationTest : public testing_support::SentenceDragTest {};

const auto kSpeech = punctuationRow("\" ^Where did ^I put my hat ? \" | asked ^Tom .");
// Four words to capitalize and a single mark, so the marks mode has to add three fillers.
const auto kOneMark = punctuationRow("^Did ^Grandpa ^Joe visit | you on ^Sunday ?");
// Serves two tests: the lone "I" for its tap area, and the full stop for a filler that repeats it.
const auto kSemicolon = punctuationRow("^Jack and ^I love rain ; | it makes puddles for us .");
// The contraction is split into three tokens, so its apostrophe is a gap of its own. With the
// comma and the question mark that makes three gaps and one filler.
const auto kThree = punctuationRow("^What ' s in your | lunch box , ^Ben ?");

// Enters the scene in the ordinary way with the real sentence file, where the tests below use
// sentences of their own. The caption is checked on its main text, as it is drawn with a shadow.
TEST_F(PunctuationTest, TheVisitShowsTheBoardTheInstructionAndTheFirstSentence) {
    auto p = go<pun::Punctuation>("punctuation", 500);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->rows().size(), 25u);
    EXPECT_TRUE(testing_support::imageOf(*p->view(), "images/bg/fall.jpg"));
    auto caption = p->instruction();
    ASSERT_TRUE(caption);
    const app::Metrics& m = app::g().metrics;
    EXPECT_EQ(app::gx::mainText(*caption)->text(),
              "Tap all the letters that need to be capitalized.");
    EXPECT_EQ(app::gx::mainText(*caption)->size(), 32);
    EXPECT_FLOAT_EQ(caption->x, m.screenMiddleX);
    EXPECT_FLOAT_EQ(caption->y, m.screenMiddleY + 250);
    EXPECT_EQ(p->round(), 1);
    // Waits before looking, so that a panel that came in late would be found as well.
    advance(2000);
    EXPECT_FALSE(app::edu::isBuilt()) << "no teaching panel";
}

// Starts 40 rounds on one visit. The mode is drawn anew for each, so the test does not expect an
// order; it reads the mode and checks that caption, clip, tiles and word list agree with it.
TEST_F(PunctuationTest, EachRoundDrawsItsModeAndSaysItAndTheInstructionFollowsIt) {
    auto p = punctuation({kSpeech, kOneMark});
    std::map<pun::Mode, int> modes;
    for (int round = 0; round < 40; ++round) {
        app::gx::stopSFX();  // the last round's clip would still be playing
        e().audio().clearPlayed();
        p->startRound();
        modes[p->mode()] += 1;
        const bool capitals = p->mode() == pun::Mode::Capitals;
        EXPECT_EQ(p->instruction()->isVisible, capitals);
        // Guards the back() below, which must not be called on an empty list.
        ASSERT_FALSE(e().audio().played().empty());
        EXPECT_EQ(e().audio().played().back().path, capitals
                                                        ? "voices/punctuation/tapcapitalized.mp3"
                                                        : "voices/punctuation/dragpunctuation.mp3");
        // The two modes leave each other's list empty. This also shows that a new round clears
        // what the round before it had built.
        EXPECT_EQ(p->tiles().empty(), capitals) << "tiles only in the marks mode";
        EXPECT_EQ(p->capitalWords().empty(), !capitals);
    }
    // A loose bound on a random draw: with 40 rounds, neither mode may fall to ten or fewer.
    EXPECT_GT(modes[pun::Mode::Capitals], 10);
    EXPECT_GT(modes[pun::Mode::Marks], 10);
}

// The words are lowered for display while the layout keeps the widths of their capitals.
// Correcting a word then changes its letters without moving the rest of the line.
TEST_F(PunctuationTest, CapitalsModeShowsTaggedWordsInLowerCaseWhereTheirCapitalsStood) {
    auto p = punctuation({kSpeech});
    untilMode(*p, pun::Mode::Capitals);
    ASSERT_EQ(p->capitalWords().size(), 3u);
    // needed() counts what the round's mode asks for: the tagged words here, the hidden marks in
    // the other mode.
    EXPECT_EQ(p->needed(), 3);
    std::vector<std::string> shown, orig;
    for (const auto& c : p->capitalWords()) {
        shown.push_back(c.word->text());
        orig.push_back(c.origText);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"where", "i", "tom"}));
    EXPECT_EQ(orig, (std::vector<std::string>{"Where", "I", "Tom"}));
    // The token after "i" stands where the capital I's width put it.
    const auto& tokens = p->tokens();
    eng::Text capitalI("I", app::gx::kFont, 72);
    EXPECT_NEAR(tokens[4]->x, tokens[3]->x + capitalI.width() + 20, 0.01);
    EXPECT_LT(tokens[3]->width(), capitalI.width() + 0.01f);
    // The marks are targets too but are hidden in the marks mode alone, so here they have to show.
    for (const auto& t : p->targets()) EXPECT_TRUE(t.token->isVisible);
}

// Plays a round to its end, with taps that should do nothing mixed in. Either sentence may come
// up, so the number of words is read from the round: three for one, four for the other.
TEST_F(PunctuationTest, CapitalsModeTakesOneTapAWordAndNeverRecordsWrong) {
    auto p = punctuation({kSpeech, kOneMark});
    untilMode(*p, pun::Mode::Capitals);
    const int needed = p->needed();
    e().audio().clearPlayed();
    // Every word without a tag first: nothing happens.
    for (const auto& t : p->tokens()) {
        bool tagged = false;
        // Compares the objects, not their texts, as the same word could stand in a sentence twice.
        for (const auto& c : p->capitalWords()) tagged |= c.word == t;
        if (tagged) continue;
        auto at = testing_support::centreOf(*t);
        tap(at.x, at.y);
    }
    // The record reads activity, right, wrong. Tapping a word that needs no capital leaves both
    // counts at 0 and makes no sound, so guessing costs nothing in this mode.
    EXPECT_EQ(sessions(), (Rows{"punctuation|0|0"}));
    EXPECT_EQ(played("sounds/"), 0);
    for (int n = 1; n <= needed; ++n) {
        const auto& c = p->capitalWords()[static_cast<std::size_t>(n - 1)];
        auto at = testing_support::centreOf(*c.word);
        tap(at.x, at.y);
        // c is a reference to the activity's own entry, so it shows the state after the tap.
        EXPECT_TRUE(c.tapped);
        EXPECT_EQ(c.word->text(), c.origText);
        tap(at.x, at.y);  // corrected: it does not react again
        EXPECT_EQ(p->found(), n);
        // Checked after the second tap on the same word, which must not count again: after two
        // words the row is "punctuation|2|0".
        EXPECT_EQ(sessions(), (Rows{"punctuation|" + std::to_string(n) + "|0"}));
        EXPECT_EQ(played("sounds/bonus"), n);
        // The round ends with the last word, not before.
        EXPECT_EQ(p->roundOver(), n == needed);
    }
    EXPECT_TRUE(p->caption()) << "solved: the praise caption";
    // One point for the sentence, although three or four words were corrected in it.
    EXPECT_DOUBLE_EQ(points(), 1);
}

TEST_F(PunctuationTest, ALoneIHasATapAreaAsTallAsTheLineAndSixtyUnitsWide) {
    auto p = punctuation({kSemicolon});
    untilMode(*p, pun::Mode::Capitals);
    ASSERT_EQ(p->capitalWords().size(), 2u);
    // The tagged words come in sentence order, so 0 is Jack and 1 is the lone I.
    const auto& i = p->capitalWords()[1];
    ASSERT_EQ(i.word->text(), "i");
    ASSERT_LT(i.word->width(), 30) << "the letter alone is narrow";
    auto area = i.area->contentBounds();
    // With the letter under 30 wide, an area of 60 set around its middle leaves at least 15 on
    // both sides, which the checks below ask for.
    EXPECT_GE(area.width(), 60);
    EXPECT_GE(area.height(), i.word->height());
    auto word = i.word->contentBounds();
    EXPECT_LE(area.xMin, word.xMin - 15) << "around it";
    EXPECT_GE(area.xMax, word.xMax + 15);
    // A touch beside the letter, off its glyph but on its area, corrects it.
    tap((word.xMin + word.xMax) / 2 + 27, word.yMin + 5);
    // The touch was 27 to the right of the letter's middle: outside the letter, which reaches less
    // than 15 from it, and inside the area, which reaches 30.
    EXPECT_TRUE(i.tapped);
    EXPECT_EQ(sessions(), (Rows{"punctuation|1|0"}));
}

// Takes sentences with one to four marks through fifteen rounds each. The hidden marks are the
// same in each round, while the fillers and the places are drawn again, so those are gathered in
// sets.
TEST_F(PunctuationTest, TheMarksModeOffersFourTilesTheHiddenMarksAndFillers) {
    const app::Metrics& m = app::g().metrics;
    struct Case {
        pun::PunctuationRow row;
        std::vector<std::string> hidden;
    } cases[] = {{kOneMark, {"?"}},
                 {kSemicolon, {";", "."}},
                 {kThree, {"'", ",", "?"}},
                 {kSpeech, {"\"", "?", "\"", "."}}};
    std::set<std::string> fillers;
    for (const Case& c : cases) {
        SCOPED_TRACE(reading(c.row));
        auto p = punctuation({c.row});
        for (int round = 0; round < 15; ++round) {
            // Asks for a new round first, so that a pass does not look again at the deal that the
            // last one left behind.
            p->startRound();
            untilMode(*p, pun::Mode::Marks);
            EXPECT_EQ(p->needed(), static_cast<int>(c.hidden.size()));
            ASSERT_EQ(p->targets().size(), c.hidden.size());
            for (std::size_t k = 0; k < c.hidden.size(); ++k) {
                // The quote comes twice in the last sentence, and it has two gaps and two tiles of
                // its own.
                EXPECT_EQ(p->targets()[k].expects, c.hidden[k]) << "in sentence order";
                EXPECT_FALSE(p->targets()[k].token->isVisible);
            }
            // Four in all cases: one hidden mark takes three fillers, four take none.
            ASSERT_EQ(p->tiles().size(), 4u) << "up to four tiles, fillers included";
            std::set<float> places;
            for (std::size_t k = 0; k < 4; ++k) {
                const auto& t = p->tiles()[k];
                // Taken relative to the middle of the screen. A set is used because the tiles may
                // lie in any order; what counts is that the four places are all taken.
                places.insert(t.origX - m.screenMiddleX);
                EXPECT_FLOAT_EQ(t.origY, m.screenMiddleY + 210);
                EXPECT_EQ(app::gx::mainText(*t.object)->size(), 104);
                // The hidden marks come first in the list and the fillers after them, whatever
                // their places on the screen. A later test tells a filler from a hidden mark's
                // tile by this order.
                if (k < c.hidden.size()) {
                    EXPECT_EQ(t.text, c.hidden[k]);
                } else {
                    EXPECT_TRUE(std::find(pun::kFillerMarks.begin(), pun::kFillerMarks.end(),
                                          t.text) != pun::kFillerMarks.end())
                        << "a filler is never a quote or an apostrophe: " << t.text;
                    fillers.insert(t.text);
                }
            }
            EXPECT_EQ(places, (std::set<float>{-150, -50, 50, 150}));
        }
        // Leaves the scene, so that the next sentence starts a visit of its own.
        e().scenes().gotoScene("selectLevel");
    }
    // Fifteen rounds with 3, 2, 1 and 0 fillers make 90 in all, enough for the five marks to turn
    // up.
    EXPECT_EQ(fillers, (std::set<std::string>{",", "?", "!", ".", ";"})) << "every filler comes";
}

// Tries two wrong marks on the first gap, then fills the gaps in order. The wrong drops must leave
// the gap open and their tiles usable, as both are needed afterwards.
TEST_F(PunctuationTest, AGapTakesOnlyItsOwnMarkAndTheSentenceIsSolvedWhenAllShow) {
    auto p = punctuation({kThree});
    untilMode(*p, pun::Mode::Marks);
    const auto& apostrophe = p->targets()[0];
    // The comma and the question mark dropped on the apostrophe's gap go back.
    dragOnto(tileOf(*p, ","), apostrophe);
    dragOnto(tileOf(*p, "?"), apostrophe);
    EXPECT_FALSE(apostrophe.filled);
    // Unlike a needless tap in the capitals mode, a mark dropped on the wrong gap is recorded,
    // once for each drop.
    EXPECT_EQ(sessions(), (Rows{"punctuation|0|2"}));
    // The tiles glide back and have to arrive before they can be dragged from their places again.
    advance(sd::kHomeMs + 40);  // both are home again
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& target = p->targets()[k];
        dragOnto(tileOf(*p, target.expects), target);
        EXPECT_TRUE(target.token->isVisible);
        // The index k is 2 at the last gap, so the round must still be running after the first
        // two.
        EXPECT_EQ(p->roundOver(), k == 2);
    }
    EXPECT_EQ(p->found(), 3);
    EXPECT_EQ(sessions(), (Rows{"punctuation|3|2"}));
    ASSERT_TRUE(p->caption());
    EXPECT_EQ(app::gx::mainText(*p->caption())->size(), 92);
    // The praise moves to its final place over kCaptionMs; the extra 40 ms let the last step be
    // drawn before its position is read.
    advance(sd::kCaptionMs + 40);
    EXPECT_FLOAT_EQ(p->caption()->y, app::g().metrics.screenTop + 120);
    // The point is for solving the sentence, and the two wrong drops do not lessen it.
    EXPECT_DOUBLE_EQ(points(), 1);
}

// Two tiles with the same mark are equally right for a gap. The gap takes whichever comes first
// and then refuses the other, which is recorded as wrong.
TEST_F(PunctuationTest, AFillerLikeAHiddenMarkFillsItAndTheOtherGoesBack) {
    auto p = punctuation({kSemicolon});
    // Rounds until a filler repeats the full stop: two "." tiles for one full stop.
    for (int round = 0; round < 200; ++round) {
        p->startRound();
        untilMode(*p, pun::Mode::Marks);
        // One "." tile belongs to the hidden full stop, so a count of two means that a filler
        // repeats it.
        int stops = 0;
        for (const auto& t : p->tiles()) stops += t.text == ".";
        if (stops >= 2) break;
    }
    // Points at the activity's own tiles, so these stay good only while no new round is started.
    // They follow the order of the list, with the hidden mark's tile before the filler.
    std::vector<const sd::Tile*> stops;
    for (const auto& t : p->tiles())
        if (t.text == ".") stops.push_back(&t);
    // Fails the test if no round had two, before stops[1] is used.
    ASSERT_GE(stops.size(), 2u);
    // The gaps are in sentence order: 0 is the semicolon and 1 the full stop.
    const auto& stop = p->targets()[1];
    ASSERT_EQ(stop.expects, ".");
    dragOnto(*stops[1], stop);  // the filler, the later tile
    EXPECT_TRUE(stop.filled) << "whichever comes first fills it";
    dragOnto(*stops[0], stop);
    EXPECT_FALSE(stops[0]->used) << "the other goes back";
    // One right for the filler and one wrong for the tile that came second, although its text is
    // the expected one.
    EXPECT_EQ(sessions().back(), "punctuation|1|1");
}

}  // namespace
