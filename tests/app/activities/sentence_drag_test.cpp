// The sentence drag, through its two members: the no-repeat draw, the two centred lines with the
// gap and glue rules, the drop test (the radius, the order of the targets, filled targets), right
// and wrong drops, the solve with its caption, point and wait, and touches once it is decided.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app.h"
#include "app/activities/sentence_drag_fixture.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "gx/text.h"

namespace {

using testing_support::punctuationRow;
using testing_support::Rows;
namespace sd = app::activities::sentence_drag;
namespace hom = app::activities::homophones;
namespace pun = app::activities::punctuation;

const hom::HomophoneRow kTwoBlanks{"I ______ you would love \n your ______ bike.", "knew", "new"};
const hom::HomophoneRow kOneBlank{"We walk _____ dog \n in the park every day.", "our", "are"};
const hom::HomophoneRow kOneLine{"Turn ______ at the red barn.", "right", "write"};

// ---- The next sentence -------------------------------------------------------------------------

class SentenceDraw : public testing_support::EngineTest {};

// The first argument is the number of rows, the second the row played last, with -1 for none. With
// two rows the draw has no choice but to alternate, which the solve tests further down make use
// of.
TEST_F(SentenceDraw, TheNextSentenceIsAnyOtherRowAndASingleRowComesAgain) {
    EXPECT_EQ(sd::drawSentence(0, -1), -1) << "no rows, no sentence";
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(sd::drawSentence(1, -1), 0);
        EXPECT_EQ(sd::drawSentence(1, 0), 0) << "one row: the repeat is accepted, no loop";
        EXPECT_EQ(sd::drawSentence(2, 0), 1);
        EXPECT_EQ(sd::drawSentence(2, 1), 0);
    }
    // With row 2 excluded, 4000 draws fall on 4 rows, about 1000 each. The standard deviation is
    // about 27, so the tolerance of 150 is more than five of them and chance alone practically
    // never fails the test.
    std::map<int, int> counts, first;
    for (int i = 0; i < 4000; ++i) {
        counts[sd::drawSentence(5, 2)] += 1;
        first[sd::drawSentence(5, -1)] += 1;
    }
    EXPECT_EQ(counts.count(2), 0u) << "never the row just played";
    ASSERT_EQ(counts.size(), 4u);
    for (auto [row, n] : counts) EXPECT_NEAR(n, 1000, 150) << "row " << row << " drawn evenly";
    EXPECT_EQ(first.size(), 5u) << "the first sentence of a visit may be any row";
}

// ---- The layout --------------------------------------------------------------------------------

class SentenceDragTest : public testing_support::SentenceDragTest {};

// Each token after the first of its line stands at the previous one's right end, plus the gap
// unless it is glued; each line is centred at its height.
void expectLaidOut(const sd::SentenceDrag& s, const std::vector<bool>& glued) {
    // The glue flags come from the caller, one per token and with none for the line break. A
    // failed ASSERT here leaves only this helper, so the calling test runs on after it.
    const app::Metrics& m = app::g().metrics;
    const float gap = s.member().gap;
    ASSERT_EQ(s.tokens().size(), glued.size());
    for (int n : {1, 2}) {
        auto line = s.line(n);
        ASSERT_TRUE(line);
        // The line's extent as laid out, hidden marks included.
        float right = 0;
        // Tokens are placed from x = 0 in their line's own coordinates, so the furthest right end
        // is also the line's width, and half of it added to the line's x must give the middle of
        // the screen.
        for (const auto& t : s.tokens())
            if (t->parent() == line.get()) right = std::max(right, t->x + t->width());
        if (right > 0) {
            EXPECT_NEAR(line->x + right / 2, m.screenMiddleX, 0.01) << "line " << n;
        }
        EXPECT_FLOAT_EQ(line->y,
                        m.screenMiddleY + (n == 1 ? s.member().line1Y : s.member().line2Y));
    }
    for (std::size_t i = 0; i < s.tokens().size(); ++i) {
        const auto& t = s.tokens()[i];
        SCOPED_TRACE("token " + std::to_string(i + 1) + " \"" + t->text() + "\"");
        EXPECT_EQ(t->size(), s.member().fontSize);
        EXPECT_EQ(t->fill, (eng::Color{1, 1, 1, 1})) << "white";
        EXPECT_EQ(t->anchorX, 0) << "placed by its left end";
        EXPECT_EQ(t->y, 0) << "on its line's height";
        const bool startsLine = i == 0 || t->parent() != s.tokens()[i - 1]->parent();
        if (startsLine) {
            EXPECT_EQ(t->x, 0);
            continue;
        }
        const auto& p = s.tokens()[i - 1];
        EXPECT_NEAR(t->x, p->x + p->width() + (glued[i] ? 0 : gap), 0.01)
            << (glued[i] ? "flush" : "after the gap");
    }
}

TEST_F(SentenceDragTest, HomophonesLayTheirWordsOnTwoCentredLinesWithTheGap) {
    auto h = homophones({kTwoBlanks});
    ASSERT_TRUE(h);
    EXPECT_EQ(h->line(1)->numChildren(), 5u);
    EXPECT_EQ(h->line(2)->numChildren(), 3u);
    expectLaidOut(*h, std::vector<bool>(8, false));
    EXPECT_TRUE(h->tokens()[0]->fields.flag("first"));
    EXPECT_FALSE(h->tokens()[5]->fields.flag("first")) << "line 2's first is not the sentence's";
    EXPECT_EQ(h->tokens()[1]->fields.text("what"), "______");
}

TEST_F(SentenceDragTest, ASentenceWithoutALineBreakStandsCentredOnLineOneAlone) {
    auto h = homophones({kOneLine});
    EXPECT_EQ(h->line(1)->numChildren(), 6u);
    EXPECT_EQ(h->line(2)->numChildren(), 0u);
    expectLaidOut(*h, std::vector<bool>(6, false));
}

TEST_F(SentenceDragTest, PunctuationGluesMarksApostrophesAndSpeechToTheTokenBefore) {
    // An opening quote at the start, a split contraction, a semicolon, a closing quote and its
    // speaker; then speech that opens inside the sentence.
    const auto row = punctuationRow("\" ^It ' s late ; | let ' s go , \" said ^Ann .");
    const std::vector<bool> glued = {true, true,  true, true, false, true,  false, true,
                                     true, false, true, true, false, false, true};
    auto p = punctuation({row});
    ASSERT_TRUE(p);
    untilMode(*p, pun::Mode::Marks);  // the words as written (the capitals mode lowers some)
    std::vector<bool> flags;
    for (const auto& piece : pun::glueOf(row))
        if (!piece.lineBreak) flags.push_back(piece.glued);
    EXPECT_EQ(flags, glued);
    expectLaidOut(*p, glued);

    // Here the quote itself is flagged too, so the comma, the quote and "Hi" stand together
    // without a gap. Only the flags are compared for this row; it is never laid out.
    const auto inside = punctuationRow("^Ann said , \" ^Hi there . \" | ^Tom waved .");
    flags.clear();
    for (const auto& piece : pun::glueOf(inside))
        if (!piece.lineBreak) flags.push_back(piece.glued);
    EXPECT_EQ(flags, (std::vector<bool>{false, false, true, true, true, false, true, true, false,
                                        false, true}))
        << "the word after an opening quote inside the sentence joins it too";
}

TEST_F(SentenceDragTest, AHiddenMarkKeepsItsWidthOfSpaceInTheLine) {
    auto p = punctuation({punctuationRow("^Where ' s ^Max ? | ^Is he in the yard ?")});
    untilMode(*p, pun::Mode::Marks);
    // The three marks hidden in this mode are the apostrophe and the two question marks. The
    // layout check below counts them like visible tokens, so a mark that lost its width would pull
    // "s" to the left and fail it.
    ASSERT_EQ(p->targets().size(), 3u);
    for (const auto& t : p->targets()) {
        EXPECT_FALSE(t.token->isVisible) << "hidden";
        EXPECT_GT(t.token->width(), 0);
    }
    expectLaidOut(*p, {false, true, true, false, true, false, false, false, false, false, true});
}

// ---- Drops -------------------------------------------------------------------------------------

TEST_F(SentenceDragTest, ADropCountsOnlyStrictlyInsideTheMembersRadius) {
    // The homophones cases bracket a radius of 60, the punctuation ones a radius of 45. The
    // diagonal ones show that the distance is round and not a box: 41.7 each way is about 58.97
    // and takes, 42.5 is about 60.1 and does not, and 31.9 is about 45.1, just outside 45.
    struct Case {
        const char* member;
        float dx, dy;
        bool takes;
    } cases[] = {
        {"homophones", 0, 0, true},
        {"homophones", 59, 0, true},
        {"homophones", 0, -59, true},
        {"homophones", 41.7f, 41.7f, true},
        {"homophones", 60, 0, false},
        {"homophones", 0, 60, false},
        {"homophones", 42.5f, 42.5f, false},
        {"punctuation", 44, 0, true},
        {"punctuation", 0, 44, true},
        {"punctuation", 45, 0, false},
        {"punctuation", -31.9f, -31.9f, false},
    };
    auto h = homophones({kOneBlank});
    for (const Case& c : cases) {
        if (std::string(c.member) != "homophones") continue;
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        // A drop that takes fills the only blank and ends the round, so each case needs a new one.
        // The single row comes again each time, and the tile and target are looked up after the
        // start, not before.
        h->startRound();
        dragOnto(tileOf(*h, "our"), h->targets()[0], c.dx, c.dy);
        EXPECT_EQ(h->targets()[0].filled, c.takes);
    }
    auto p = punctuation({punctuationRow("^It rained ; | we stayed in .")});
    for (const Case& c : cases) {
        if (std::string(c.member) != "punctuation") continue;
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        // The round must be started here even though untilMode can start rounds: it returns at
        // once when the mode already fits, and the semicolon filled by the case before would still
        // be showing.
        p->startRound();
        untilMode(*p, pun::Mode::Marks);
        dragOnto(tileOf(*p, ";"), p->targets()[0], c.dx, c.dy);
        EXPECT_EQ(p->targets()[0].filled, c.takes);
    }
}

TEST_F(SentenceDragTest, ARightDropFillsTheFirstUnfilledTargetThatExpectsTheTile) {
    // Two commas side by side, within reach of each other, and a third on line 2.
    auto p = punctuation({punctuationRow("^Yes , , we can | go , ^Sam .")});
    untilMode(*p, pun::Mode::Marks);
    ASSERT_EQ(p->targets().size(), 4u);
    const auto& first = p->targets()[0];
    const auto& second = p->targets()[1];
    const auto& third = p->targets()[2];
    const eng::Point a = targetCentre(first), b = targetCentre(second);
    // Guards the steps below: only if the two commas are closer than the radius of 45 can a drop
    // on the first one also reach the second.
    ASSERT_LT(std::hypot(a.x - b.x, a.y - b.y), 45);
    e().audio().clearPlayed();

    dragOnto(tileOf(*p, ","), third);
    EXPECT_TRUE(third.filled);
    EXPECT_TRUE(third.token->isVisible) << "the mark shows again";
    EXPECT_EQ(p->filled(), 1);
    // The rows read as activity, right answers, wrong answers.
    EXPECT_EQ(sessions(), (Rows{"punctuation|1|0"}));
    EXPECT_EQ(played("sounds/bonus"), 1);

    // Dropped right on the comma that shows already: it goes back, "wrong".
    dragOnto(tileOf(*p, ","), third);
    // The refused comma is not used up, so tileOf finds the same tile again. The next drag starts
    // from wherever the tile is at that moment, so there is no need to wait until it is home.
    EXPECT_EQ(p->filled(), 1);
    EXPECT_EQ(sessions(), (Rows{"punctuation|1|1"}));

    // Between the two: the first in sentence order takes it.
    drag(tileOf(*p, ","), (a.x + b.x) / 2 + 3, a.y);
    // The drop was 3 units past the midpoint, so nearer to the second comma. That the first one
    // fills shows that the order of the targets decides and not the smaller distance.
    EXPECT_TRUE(first.filled);
    EXPECT_FALSE(second.filled);
    // On the filled first one: the second, unfilled and within reach, takes it.
    dragOnto(tileOf(*p, ","), first);
    EXPECT_TRUE(second.filled);
    EXPECT_EQ(sessions(), (Rows{"punctuation|3|1"}));
    EXPECT_FALSE(p->roundOver()) << "the full stop is still hidden";
}

TEST_F(SentenceDragTest, ARightDropHidesTheTileAndBurstsStarsWhereItWas) {
    auto h = homophones({kOneBlank});
    // Keep the reference from before the drop: tileOf skips used tiles, so the same lookup
    // afterwards would fail.
    const sd::Tile& our = tileOf(*h, "our");
    const auto before = testing_support::imagesOf(*h->view(), "images/star_particle.png").size();
    dragOnto(our, h->targets()[0], 10, 10);
    EXPECT_FALSE(our.object->isVisible);
    EXPECT_TRUE(our.used);
    EXPECT_EQ(h->tokens()[2]->text(), "our");
    EXPECT_EQ(testing_support::imagesOf(*h->view(), "images/star_particle.png").size(),
              before + sd::kStars + 1);
    // A used tile takes no more touches: a tap where it was records nothing.
    tap(tileCentre(our).x, tileCentre(our).y);
    EXPECT_EQ(sessions(), (Rows{"homophones|1|0"}));
}

TEST_F(SentenceDragTest, AWrongDropOrAMereTapSendsTheTileHomeWithTheSpring) {
    auto h = homophones({kOneBlank});
    const sd::Tile& are = tileOf(*h, "are");
    // The home position is in the same coordinates as the object's x and y. The tap further down
    // uses it as a screen point as well, so this test relies on the tray's coordinates matching
    // the screen's.
    const eng::Point home{are.origX, are.origY};
    e().audio().clearPlayed();
    dragOnto(are, h->targets()[0]);
    EXPECT_FALSE(h->targets()[0].filled) << "the wrong word";
    EXPECT_TRUE(are.object->isVisible);
    EXPECT_EQ(sessions(), (Rows{"homophones|0|1"}));
    EXPECT_EQ(played("sounds/spring"), 1);
    // Time has to pass before the position is checked, because the way home is an animation; the
    // extra 40 ms lets its last frame run.
    advance(sd::kHomeMs + 40);
    EXPECT_FLOAT_EQ(are.object->x, home.x) << "home in 200 ms";
    EXPECT_FLOAT_EQ(are.object->y, home.y);
    EXPECT_FALSE(are.isFocus);

    const sd::Tile& our = tileOf(*h, "our");
    tap(our.origX, our.origY);
    EXPECT_EQ(sessions(), (Rows{"homophones|0|2"})) << "a tap without a move is a wrong drop";
    EXPECT_FALSE(our.isFocus);

    // Caught again on its way home, a tile stays with the finger.
    dragOnto(are, h->targets()[0], 0, -100);
    // The drop 100 units above the blank was outside the radius of 60, so the tile has just been
    // sent home. If the new touch did not stop that movement, the tile would slide from under the
    // resting finger during the wait below.
    const eng::Point caught = tileCentre(are);
    e().touch(0, eng::Phase::Began, caught.x, caught.y);
    advance(sd::kHomeMs + 40);
    EXPECT_FLOAT_EQ(are.object->x, caught.x);
    EXPECT_FLOAT_EQ(are.object->y, caught.y);
    e().touch(0, eng::Phase::Ended, caught.x, caught.y);
}

TEST_F(SentenceDragTest, AGrabbedTileFollowsTheFingerAtItsOffsetAboveTheOtherTile) {
    auto h = homophones({kOneBlank});
    const sd::Tile& are = tileOf(*h, "are");
    const eng::Point c = tileCentre(are);
    // The grab is 30 right of and 10 above the centre, and that offset must last. With the finger
    // at (300, 150) the centre therefore belongs at (270, 160), where a tile that jumped to the
    // finger would show (300, 150).
    e().touch(0, eng::Phase::Began, c.x + 30, c.y - 10);
    EXPECT_TRUE(are.isFocus);
    // Later children are drawn over earlier ones, so being last in the view means being in front.
    EXPECT_EQ(h->view()->indexOf(are.object.get()) + 1, static_cast<int>(h->view()->numChildren()))
        << "in front";
    e().touch(0, eng::Phase::Moved, 300, 150);
    EXPECT_FLOAT_EQ(are.object->x, 270);
    EXPECT_FLOAT_EQ(are.object->y, 160);
    // Another finger cannot take the held tile.
    e().touch(1, eng::Phase::Began, 270, 160);
    e().touch(1, eng::Phase::Moved, 100, 100);
    e().touch(1, eng::Phase::Ended, 100, 100);
    EXPECT_FLOAT_EQ(are.object->x, 270);
    // The session already has its row, with zero counts, before the first answer; the second
    // finger's release has added nothing to it.
    EXPECT_EQ(sessions(), (Rows{"homophones|0|0"}));
    e().touch(0, eng::Phase::Ended, 300, 150);
    EXPECT_EQ(sessions(), (Rows{"homophones|0|1"}));
}

TEST_F(SentenceDragTest, AMarkTileIsGrabbedAnywhereOnItsArea) {
    auto p = punctuation({punctuationRow("^It rained ; | we stayed in .")});
    untilMode(*p, pun::Mode::Marks);
    const sd::Tile& stop = tileOf(*p, ".");
    const auto glyph = app::gx::mainText(*stop.object);
    // With a glyph under 40 wide, its ink ends less than 20 from the centre. The touch at 40 to
    // the side is then surely beside the dot, and only the wider grab area can catch it.
    ASSERT_LT(glyph->width(), 40) << "a full stop is narrow";
    auto box = stop.object->contentBounds();
    EXPECT_GE(box.width(), sd::kMinGrabWidth);
    const eng::Point c = tileCentre(stop);
    e().touch(0, eng::Phase::Began, c.x + 40, c.y);
    EXPECT_TRUE(stop.isFocus);
    e().touch(0, eng::Phase::Ended, c.x + 40, c.y);
}

// ---- The solve ---------------------------------------------------------------------------------

TEST_F(SentenceDragTest, ASolvedSentenceRecordsAPointSaysPraiseAndWaits4500Or7000) {
    // Two rows make the sentences alternate. Nine solves give nine points, which stays below the
    // 13 that would bring a level-up reward into the measured waits.
    auto h = homophones({kOneBlank, kOneLine});
    const app::Metrics& m = app::g().metrics;
    std::set<double> waits;
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE("sentence " + std::to_string(n));
        // Cleared for each sentence, so that a cheer heard below belongs to this solve and not to
        // an earlier one.
        e().audio().clearPlayed();
        solve(*h);
        EXPECT_DOUBLE_EQ(points(), n);
        auto caption = h->caption();
        ASSERT_TRUE(caption);
        const std::string said = app::gx::mainText(*caption)->text();
        bool spoken = false;
        for (const char* praise : {"Awesome!", "Correct!", "Nice!", "Right!"})
            spoken |= said == praise;
        EXPECT_TRUE(spoken) << said;
        EXPECT_EQ(app::gx::mainText(*caption)->size(), 96);
        EXPECT_FLOAT_EQ(caption->y, m.screenTop - 200) << "it starts above the screen";
        advance(sd::kCaptionMs + 40);
        EXPECT_FLOAT_EQ(caption->y, m.screenTop + 90);
        const bool celebrated = played("sounds/cheer") > 0;
        // The time already spent on the caption is added to the wait. The rest is counted in steps
        // of 100 ms, so the sum can come out up to one step late, hence the tolerance of 100.
        const double wait = sd::kCaptionMs + 40 + waitForNextRound(*h);
        EXPECT_NEAR(wait, celebrated ? 7000 : 4500, 100);
        waits.insert(celebrated ? 7000 : 4500);
        EXPECT_TRUE(caption->removed()) << "the next round takes the caption away";
    }
    EXPECT_EQ(waits, (std::set<double>{4500, 7000})) << "both waits come in nine sentences";
    EXPECT_EQ(sessions(), (Rows{"homophones|9|0"}));
}

TEST_F(SentenceDragTest, TouchesDuringTheWaitAfterASolveDoNothing) {
    auto h = homophones({kOneBlank, kOneLine});
    solve(*h);
    // Either row may be drawn first, so the left-over tile, "are" or "write", is found by being
    // unused and not by its text.
    const sd::Tile& other =
        *std::find_if(h->tiles().begin(), h->tiles().end(), [](auto& t) { return !t.used; });
    const eng::Point home = tileCentre(other);
    dragOnto(other, h->targets()[0]);
    EXPECT_FLOAT_EQ(other.object->x, home.x) << "it cannot be grabbed";
    EXPECT_FALSE(other.isFocus);
    EXPECT_EQ(sessions(), (Rows{"homophones|1|0"}));
    EXPECT_EQ(h->streak(), 1);
}

TEST_F(SentenceDragTest, ATileHeldWhileAnotherFingerSolvesGoesHomeUnrecorded) {
    auto h = homophones({kOneBlank});
    const sd::Tile& are = tileOf(*h, "are");
    const sd::Tile& our = tileOf(*h, "our");
    const eng::Point a = tileCentre(are);
    e().touch(1, eng::Phase::Began, a.x, a.y);
    // Finger 1 keeps hold of the wrong word away from the blank while finger 0 makes the solving
    // drop. Its release comes after the round is decided, so it must not count as a wrong answer.
    e().touch(1, eng::Phase::Moved, 600, 200);
    dragOnto(our, h->targets()[0]);
    ASSERT_TRUE(h->roundOver());
    e().touch(1, eng::Phase::Ended, 600, 200);
    advance(sd::kHomeMs + 40);
    EXPECT_FLOAT_EQ(are.object->x, are.origX);
    EXPECT_FALSE(are.isFocus);
    EXPECT_EQ(sessions(), (Rows{"homophones|1|0"}));
}

TEST_F(SentenceDragTest, AFilledWordStartsWhereItsBlankStartedAndNothingMoves) {
    auto h = homophones({kTwoBlanks});
    std::vector<float> xs;
    // Positions and the blank's width are taken before the drop, because the word replaces the
    // text in the same token. The second blank stays open, so the round goes on and the sentence
    // is not replaced.
    for (const auto& t : h->tokens()) xs.push_back(t->x);
    const float line1 = h->line(1)->x, line2 = h->line(2)->x;
    const float blankWidth = h->tokens()[1]->width();
    dragOnto(tileOf(*h, "knew"), h->targets()[0]);
    ASSERT_EQ(h->tokens()[1]->text(), "knew");
    EXPECT_LT(h->tokens()[1]->width(), blankWidth) << "shorter than its underscores";
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(h->tokens()[i]->x, xs[i]) << i;
    EXPECT_EQ(h->line(1)->x, line1) << "not centred again";
    EXPECT_EQ(h->line(2)->x, line2);
}

TEST_F(SentenceDragTest, ActivitiesWithoutRowsShowNoSentenceAndKeepRunning) {
    auto h = homophones({});
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->tokens().empty());
    EXPECT_TRUE(h->tiles().empty());
    auto p = punctuation({});
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->tokens().empty());
    // Let frames run with no sentence on screen: an update that took a token or tile for granted
    // would show up here.
    advance(1000);
    EXPECT_TRUE(p->playing());
}

}  // namespace
