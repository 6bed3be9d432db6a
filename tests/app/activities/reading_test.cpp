// Reading Comprehension: an article and its five questions (wrong answers hide their own button,
// a right one hides the question and the next follows), the next article after the fifth, the
// slides between the text and the questions (after a fling too), the article chooser (its
// buttons, its close, the back key, a pick outside the lesson plan's count, a level-up before a
// pick), and an article whose text cannot be read.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/reading/reading.h"
#include "app.h"
#include "core/core.h"
#include "core/lesson.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "support/activity_fixture.h"

namespace {

namespace rd = app::activities::reading;
using rd::Reading;
using testing_support::Rows;
namespace lesson = app::core::lesson;

// Six articles of the test's own: article n has the title "Title n" and question q of it the
// text "Question q of n?", its right answer "Right q" and the wrong ones "Wrong q a" to "c".
rd::ReadingArticles articles(int numberOfFirst = 1, int count = 6) {
    // Numbers run on from numberOfFirst, so articles(4, 1) holds just article 4 and articles(9, 1)
    // just article 9.
    rd::ReadingArticles out;
    for (int n = numberOfFirst; n < numberOfFirst + count; ++n) {
        rd::ReadingArticle a;
        a.number = n;
        a.title = "Title " + std::to_string(n);
        a.credit = "Credit " + std::to_string(n) + ".";
        for (int q = 1; q <= 5; ++q) {
            const std::string s = std::to_string(q);
            // The right answer comes first in this list. Where it lands on the screen is up to the
            // activity, so the tests find it by the button's correct flag and not by an index.
            a.questions.push_back(
                {"Question " + s + " of " + std::to_string(n) + "?",
                 {"Right " + s, "Wrong " + s + " a", "Wrong " + s + " b", "Wrong " + s + " c"}});
        }
        out.articles.push_back(std::move(a));
    }
    return out;
}

// Works on the scene as a player does, by presses and by moving the clock on. The helpers look the
// buttons up anew on each call, because the right answer can stand elsewhere at the next question.
class ReadingTest : public testing_support::ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        app::fileHandler::setValue("exp_1", 0);  // no level-up unless a test wants one
    }
    // The factory keeps its own copy of the list, so a test can register "reading" a second time
    // with other articles. Such a test goes to another scene first, so that the next entry builds
    // a Reading from the new list.
    std::shared_ptr<Reading> reading(rd::ReadingArticles a = articles()) {
        e().scenes().registerScene("reading", [a] { return std::make_shared<Reading>(a); });
        return go<Reading>("reading");
    }
    // Gives a reference into the scene's own list, so use it at once and don't keep it across a
    // change of question. When no button is correct it records a failure and falls back to the
    // first one, which lets the test run on but needs a list that isn't empty.
    const rd::AnswerButton& right(const Reading& r) {
        for (auto& b : r.answerButtons())
            if (b.correct) return b;
        ADD_FAILURE() << "no right answer";
        return r.answerButtons().front();
    }
    // Returns copies, so a test can press its way through them without walking the scene's own
    // list. The copies still point at the same buttons, so isVisible read through them is the live
    // state.
    std::vector<rd::AnswerButton> wrong(const Reading& r) {
        std::vector<rd::AnswerButton> out;
        for (auto& b : r.answerButtons())
            if (!b.correct) out.push_back(b);
        return out;
    }
    // "Next", then the slide.
    void toQuestions(Reading& r) {
        // The 40 ms past the slide's length let it finish, so the positions compared afterwards
        // are final ones.
        press(*r.nextButton());
        advance(rd::kSlideMs + 40);
    }
    // Answers the questions left of the article right, one after another.
    void answerAll(Reading& r) {
        // The loop counts with its own q because questionIndex() starts again at 1 when the next
        // article comes, and a loop on that would run on into the new article. Begun at question 3
        // it gives three answers: 3, 4 and 5. playing() stops it early if the scene has ended.
        for (int q = r.questionIndex(); q <= 5 && r.playing(); ++q) {
            press(*right(r).button);
            advance(rd::kNextAfterRight + 40);
        }
    }
    // The newest row, written as name, right answers and wrong answers: "reading|1|3" is one right
    // and three wrong. It needs at least one recorded session.
    std::string session() { return sessions().back(); }
    float xOf(const std::shared_ptr<eng::Object>& o) { return o->x; }
};

TEST_F(ReadingTest, AnArticleShowsItsTextAndItsFirstQuestionWaitsOffTheScreen) {
    // Cleared before the scene is entered, so the count of the intro below belongs to this entry
    // alone.
    e().audio().clearPlayed();
    auto r = reading();
    ASSERT_TRUE(r);
    // The first article is drawn at random, so the expected texts below are built from n and not
    // from a fixed number.
    const int n = r->articleNumber();
    ASSERT_GE(n, 1);
    EXPECT_EQ(r->questionIndex(), 1);
    EXPECT_EQ(played("voices/reading/intro"), 1);
    const auto& m = app::g().metrics;
    auto view = r->articleView();
    ASSERT_TRUE(view);
    EXPECT_FLOAT_EQ(view->viewWidth(), 800);
    EXPECT_FLOAT_EQ(view->viewHeight(), m.screenBottom - m.screenTop);
    // x is the view's left edge and the view is 800 wide, so x + 400 is its middle, which lies 35
    // left of the screen's middle.
    EXPECT_FLOAT_EQ(view->x + 400, m.screenMiddleX - 35);
    EXPECT_EQ(testing_support::textsOf(*view).front(), "Title " + std::to_string(n));
    EXPECT_FALSE(r->bodyText()->text().empty()) << "article" << n << ".txt";
    EXPECT_EQ(r->bodyText()->font(), "SystemFont");
    EXPECT_FLOAT_EQ(xOf(r->nextButton()), m.screenRight - 109.2f);
    // What belongs to the questions waits one whole screen width to the right of its home, and the
    // slide later takes that width off again.
    EXPECT_FLOAT_EQ(xOf(r->articleButton()), m.screenLeft + 109.2f + m.screenWidth);
    EXPECT_EQ(r->questionText()->text(), "Question 1 of " + std::to_string(n) + "?");
    EXPECT_FLOAT_EQ(r->questionText()->x, m.screenMiddleX + m.screenWidth);
    // The help and exit buttons stand above the article that scrolls beneath them.
    auto& kids = r->view()->children();
    // Children are drawn in order, so a greater index means nearer the front.
    auto place = [&](const std::shared_ptr<eng::Object>& o) {
        return std::find(kids.begin(), kids.end(), o) - kids.begin();
    };
    EXPECT_GT(place(r->helpButton()), place(view));
    EXPECT_GT(place(r->exitButton()), place(view));
}

TEST_F(ReadingTest, AWrongAnswerHidesOnlyItsButtonAndARightOneTheWholeQuestion) {
    auto r = reading();
    toQuestions(*r);
    const int n = r->articleNumber();
    // The three wrong buttons are pressed one after another, which also shows that a wrong answer
    // leaves the question open for the next try.
    for (const auto& w : wrong(*r)) {
        press(*w.button);
        EXPECT_FALSE(w.button->isVisible);
    }
    EXPECT_TRUE(right(*r).button->isVisible) << "only the right one is left";
    EXPECT_EQ(session(), "reading|0|3");
    EXPECT_DOUBLE_EQ(points(), 0);

    press(*right(*r).button);
    EXPECT_EQ(session(), "reading|1|3");
    // A right answer is worth half a point and the wrong ones before it take nothing off.
    EXPECT_DOUBLE_EQ(points(), 0.5);
    EXPECT_FALSE(r->questionText()->isVisible);
    for (const auto& b : r->answerButtons()) EXPECT_FALSE(b.button->isVisible);
    EXPECT_FALSE(r->articleButton()->isVisible) << "no way back during the wait";
    press(*right(*r).button);  // hidden: takes no second answer
    EXPECT_EQ(session(), "reading|1|3");

    // The index moves on as soon as the right answer is given, while the new text and buttons come
    // at the end of the wait. So for a while questionIndex() is already 2 with nothing of question
    // 2 to be seen.
    advance(rd::kNextAfterRight - 120);
    EXPECT_EQ(r->questionIndex(), 2);
    EXPECT_FALSE(r->questionText()->isVisible) << "the next question is not there yet";
    advance(100);
    EXPECT_EQ(r->questionText()->text(), "Question 2 of " + std::to_string(n) + "?");
    EXPECT_FLOAT_EQ(r->questionText()->x, app::g().metrics.screenMiddleX) << "at its home";
    EXPECT_TRUE(r->articleButton()->isVisible);
    for (const auto& b : r->answerButtons()) EXPECT_TRUE(b.button->isVisible);
}

TEST_F(ReadingTest, FiveRightAnswersBringAnotherArticleAfterTheLastWait) {
    auto r = reading();
    toQuestions(*r);
    const int first = r->articleNumber();
    // A set keeps equal places once, so a size above 1 at the end means the right answer moved at
    // least once within the first four questions.
    std::set<std::pair<float, float>> rightPlaces;
    for (int q = 1; q <= 4; ++q) {
        rightPlaces.insert({right(*r).button->x, right(*r).button->y});
        press(*right(*r).button);
        advance(rd::kNextAfterRight + 40);
    }
    press(*right(*r).button);
    // One past the last question: the article is done, but the next one has not been drawn.
    EXPECT_EQ(r->questionIndex(), 6);
    // 60 ms before the wait is over the round is still the first; the 100 ms after that end 40 ms
    // past it, in the second.
    advance(rd::kNextAfterRight - 60);
    EXPECT_EQ(r->round(), 1);
    advance(100);
    EXPECT_EQ(r->round(), 2);
    EXPECT_NE(r->articleNumber(), first);
    EXPECT_EQ(r->lastArticle(), r->articleNumber());
    EXPECT_EQ(r->questionIndex(), 1);
    EXPECT_EQ(session(), "reading|5|0");
    EXPECT_DOUBLE_EQ(points(), 2.5);
    // The help button had gone off to the left with the article's text, so the new article has to
    // put it back.
    EXPECT_FLOAT_EQ(r->helpButton()->x, app::g().metrics.screenLeft + 64) << "home again";
    EXPECT_GT(rightPlaces.size(), 1u) << "the right answer's place is drawn for each question";
}

TEST_F(ReadingTest, TheRandomArticleNeverRepeatsTheOneJustShown) {
    auto r = reading();
    std::map<int, int> seen;
    int last = r->articleNumber();
    // nextGame() is called directly, without answers or waits. A draw leaves out the article just
    // shown, so it picks from five; if the draws are even, the chance that a given article is
    // missing from all 60 is about 0.8 to the power of 60, roughly one in 700,000.
    for (int i = 0; i < 60; ++i) {
        r->nextGame();
        ASSERT_NE(r->articleNumber(), last);
        last = r->articleNumber();
        seen[last] += 1;
    }
    EXPECT_EQ(seen.size(), 6u);
    // With a single article left in the file, it is shown again and again.
    e().scenes().gotoScene("selectLevel");
    // The rule against repeats has to give way here, since leaving out the article just shown
    // would leave nothing to draw.
    auto one = reading(articles(4, 1));
    one->nextGame();
    EXPECT_EQ(one->articleNumber(), 4);
}

TEST_F(ReadingTest, TheSlidesPutTheArticleOffTheScreenAndBackEvenAfterAFling) {
    auto r = reading();
    const auto& m = app::g().metrics;
    // The homes are taken before anything moves; both slides are measured against them.
    const float viewHome = r->articleView()->x, help = r->helpButton()->x;
    const float next = r->nextButton()->x, back = m.screenLeft + 109.2f;
    // A fling of the text, and "Next" while it still glides.
    e().touch(0, eng::Phase::Began, m.screenMiddleX, m.screenMiddleY + 200);
    // Four moves of 60 in 17 ms steps carry the finger up by 240, from 200 below the middle to 40
    // above it. It is lifted where the last move left it, still at speed, so the text glides on.
    for (int i = 1; i <= 4; ++i) {
        advance(17);
        e().touch(0, eng::Phase::Moved, m.screenMiddleX, m.screenMiddleY + 200 - 60.f * i);
    }
    e().touch(0, eng::Phase::Ended, m.screenMiddleX, m.screenMiddleY - 40);
    advance(34);
    // Without this the test could pass with the text already at rest, and the case of a slide
    // during a fling would go untried.
    ASSERT_TRUE(r->articleView()->moving());
    e().audio().clearPlayed();
    toQuestions(*r);
    EXPECT_EQ(played("sounds/woosh"), 1);
    // The view, the help button and "Next" all move by the same screen width, so the article's
    // side keeps its layout while it is away.
    EXPECT_FLOAT_EQ(r->articleView()->x, viewHome - m.screenWidth);
    EXPECT_FLOAT_EQ(r->helpButton()->x, help - m.screenWidth);
    EXPECT_FLOAT_EQ(r->nextButton()->x, next - m.screenWidth);
    EXPECT_FLOAT_EQ(r->articleButton()->x, back);
    EXPECT_FLOAT_EQ(r->questionText()->x, m.screenMiddleX);
    for (const auto& b : r->answerButtons()) EXPECT_FLOAT_EQ(b.button->x, b.homeX);
    // The glide moves the text up and down and the slide moves the view sideways. Letting the
    // glide end off the screen shows that it doesn't disturb the way back.
    advance(2000);  // the fling runs out behind the slide

    press(*r->articleButton());
    advance(rd::kSlideMs + 40);
    EXPECT_FLOAT_EQ(r->articleView()->x, viewHome);
    EXPECT_FLOAT_EQ(r->helpButton()->x, help);
    EXPECT_FLOAT_EQ(r->nextButton()->x, next);
    EXPECT_FLOAT_EQ(r->articleButton()->x, back + m.screenWidth);
    EXPECT_FLOAT_EQ(r->questionText()->x, m.screenMiddleX + m.screenWidth);
    // homeX is the button's place while the questions are on the screen, so after the way back it
    // waits one width to the right of it.
    for (const auto& b : r->answerButtons()) EXPECT_FLOAT_EQ(b.button->x, b.homeX + m.screenWidth);
    EXPECT_LT(r->articleView()->contentPosition().y, 0) << "the text stays where it was scrolled";
}

TEST_F(ReadingTest, TheChooserShowsTheTitlesAndClosesByItsButtonOrTheBackKey) {
    auto r = reading();
    const auto& m = app::g().metrics;
    const int shown = r->articleNumber();
    e().audio().clearPlayed();
    press(*r->helpButton());
    ASSERT_TRUE(r->chooser());
    EXPECT_EQ(played("sounds/pop"), 1);
    auto buttons = r->chooserButtons();
    // Index 0 is the close button and index n the button of article n, so six articles make seven.
    ASSERT_EQ(buttons.size(), 7u);
    EXPECT_FLOAT_EQ(buttons[0]->x, m.screenLeft + 75.75f);
    for (int n = 1; n <= 6; ++n) {
        const auto& b = buttons[static_cast<std::size_t>(n)];
        EXPECT_EQ(b->label(), "Title " + std::to_string(n));
        // Two columns of three, filled downwards: 1 to 3 on the left, 4 to 6 on the right. For n =
        // 5 the row is (5 - 1) % 3 - 1 = 0, so it stands in the right column at the middle height;
        // n = 3 gives +1, the left column's lowest place.
        EXPECT_FLOAT_EQ(b->x, m.screenMiddleX + (n <= 3 ? -210.f : 210.f));
        EXPECT_FLOAT_EQ(b->y, m.screenMiddleY + 200.f * static_cast<float>((n - 1) % 3 - 1));
    }
    // Its cover takes every touch: the exit button beneath does nothing.
    press(*r->exitButton());
    // Gives a change of scene set off by the first press time to happen, so that the name checked
    // below would show it.
    advance(200);
    press(*r->exitButton());
    EXPECT_EQ(e().scenes().currentName(), "reading");

    press(*buttons[0]);
    EXPECT_FALSE(r->chooser());
    EXPECT_EQ(played("sounds/pop"), 2);
    EXPECT_EQ(r->articleNumber(), shown) << "the article stays as it was";
    EXPECT_EQ(r->round(), 1);
    // Closing by the button has to take the chooser's back entry away too, or the next back key
    // would go to a chooser that is already shut.
    EXPECT_EQ(app::core::backDepth(), 0u);

    press(*r->helpButton());
    ASSERT_TRUE(r->chooser());
    EXPECT_EQ(app::core::backDepth(), 1u);
    // The key reports itself handled, and it ends at the chooser: the scene below stays and no new
    // round begins.
    EXPECT_TRUE(e().key("back"));
    EXPECT_FALSE(r->chooser()) << "the back key closes it";
    EXPECT_EQ(app::core::backDepth(), 0u);
    EXPECT_EQ(e().scenes().currentName(), "reading");
    EXPECT_EQ(r->round(), 1);
}

TEST_F(ReadingTest, APickStartsThatArticleAtItsFirstQuestionWithoutCountingForAPlan) {
    startPlan({{"reading", 1, 0}, {"moon", 1, 0}});
    advance(250);
    auto r = std::dynamic_pointer_cast<Reading>(e().scenes().current());
    ASSERT_TRUE(r);
    // Entering the scene has already counted this round, so the pick below must leave the number
    // at 1.
    ASSERT_EQ(lesson::plan()[0].started, 1);
    toQuestions(*r);
    press(*right(*r).button);  // one answer of the first article
    advance(rd::kNextAfterRight + 40);
    press(*r->articleButton());
    advance(rd::kSlideMs + 40);

    const int picked = r->articleNumber();  // the article being read, picked again
    press(*r->helpButton());
    // The article's number serves as the index because the close button takes place 0 and the
    // articles are numbered from 1.
    press(*r->chooserButtons()[static_cast<std::size_t>(picked)]);
    EXPECT_FALSE(r->chooser());
    EXPECT_EQ(r->round(), 2);
    EXPECT_EQ(r->articleNumber(), picked);
    EXPECT_EQ(r->questionIndex(), 1) << "from its first question";
    EXPECT_EQ(lesson::plan()[0].started, 1) << "a pick counts no round";
    // The row still holds the one right answer from before the pick: the session goes on and
    // neither gains nor loses by it.
    EXPECT_EQ(sessions(), (Rows{"reading|1|0"})) << "and records nothing";
    EXPECT_DOUBLE_EQ(points(), 0.5);

    // The picked article finished: its nextGame counts, and the plan moves on.
    toQuestions(*r);
    answerAll(*r);
    // Time for the change to the plan's next scene. The test still holds r, so the old scene
    // object stays alive through it.
    advance(1500);
    EXPECT_EQ(e().scenes().currentName(), "moon");
    EXPECT_EQ(*lesson::idx(), 2);
    // One answer before the pick and five after it make 6 in the same row. lesson::idx() counts
    // from 1, so 2 is the plan's second entry, while plan()[0] is its first.
    EXPECT_EQ(sessions(), (Rows{"reading|6|0", "moon|0|0"}));
}

TEST_F(ReadingTest, APickWhenALevelIsDueBringsTheRewardAndThenARandomArticle) {
    auto r = reading();
    const int first = r->articleNumber();
    // The pick must differ from the article on the screen, or "not shown" could not be told from
    // "shown".
    const int pick = first == 2 ? 3 : 2;
    // Set after entering, so the first round starts as usual and the level falls due when the pick
    // asks for a new one.
    app::fileHandler::setValue("exp_1", 13);
    press(*r->helpButton());
    press(*r->chooserButtons()[static_cast<std::size_t>(pick)]);
    EXPECT_TRUE(rewardScreen());
    EXPECT_EQ(r->round(), 1);
    EXPECT_EQ(r->articleNumber(), first) << "the picked article is not shown";
    takeASticker();
    EXPECT_EQ(r->round(), 2);
    // The pick is dropped and not kept for after the reward. The random draw may still land on it,
    // so the check is just that the first article does not return.
    EXPECT_NE(r->articleNumber(), first) << "drawn at random, never the one just shown";
}

TEST_F(ReadingTest, AnArticleWhoseTextCannotBeReadHasAnEmptyBodyAndItsQuestions) {
    // The title and the questions come from the list and just the body from the file, so a file
    // that can't be read costs the body alone.
    auto r = reading(articles(9, 1));  // there is no "article9.txt"
    ASSERT_TRUE(r);
    EXPECT_EQ(r->articleNumber(), 9);
    EXPECT_EQ(r->bodyText()->text(), "");
    EXPECT_EQ(testing_support::textsOf(*r->articleView()).front(), "Title 9");
    toQuestions(*r);
    answerAll(*r);
    EXPECT_EQ(session(), "reading|5|0");
    // Article 9 is the sole one, so the round number, not the article's, shows that a new round
    // has begun.
    EXPECT_EQ(r->round(), 2);

    // With no article at all the scene shows its buttons and plays on without one.
    e().scenes().gotoScene("selectLevel");
    auto none = reading(rd::ReadingArticles{});
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->articleView());
    press(*none->helpButton());
    ASSERT_TRUE(none->chooser());
    EXPECT_EQ(none->chooserButtons().size(), 1u) << "only the close button";
    press(*none->chooserButtons()[0]);
    EXPECT_FALSE(none->chooser());
}

TEST_F(ReadingTest, LeavingWithTheChooserOpenTakesItAndItsBackEntryAlong) {
    auto r = reading();
    press(*r->helpButton());
    ASSERT_EQ(app::core::backDepth(), 1u);
    e().scenes().gotoScene("selectLevel");
    EXPECT_EQ(app::core::backDepth(), 0u);
    // r keeps the scene object alive after it has been left, so it can still be asked about its
    // chooser.
    EXPECT_FALSE(r->chooser());
}

}  // namespace
