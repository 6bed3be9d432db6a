// Spelling: the deal, what a tap and a drag of a card do (the tap, near-home and drop thresholds),
// right and wrong letters and the streak, repeated letters, the complete word and the waits after
// it, the play button, the options (lengths, casing) read at each word, and the visit inside the
// frame (the exit button in show "will", leaving during the wait).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/spelling/deal.h"
#include "activities/spelling/spelling.h"
#include "activities/spelling/words.h"
#include "app.h"
#include "edu/edu.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "gx/text.h"
#include "support/activity_fixture.h"
#include "support/engine_fixture.h"

namespace {

namespace sp = app::activities::spelling;
using sp::Spelling;
using testing_support::Rows;

// ---- The deal --------------------------------------------------------------------------------

class SpellingDeal : public testing_support::EngineTest {};

TEST_F(SpellingDeal, TheLettersNeverStandInTheWordsOwnOrderAndAreTheWordsLetters) {
    // Words of few arrangements come out in their own order often: the deal must still end
    // elsewhere every time. A word of one letter has no other order and is dealt as it is.
    for (const std::string word : {"lull", "aaab", "abab", "ab", "football", "tree", "zzzz", ""}) {
        SCOPED_TRACE(word);
        std::string sorted = word;
        std::sort(sorted.begin(), sorted.end());
        const bool oneLetter =
            word.find_first_not_of(word.empty() ? ' ' : word[0]) == std::string::npos;
        std::set<std::string> seen;
        for (int i = 0; i < 400; ++i) {
            const std::string dealt = sp::dealLetters(word);
            std::string d = dealt;
            std::sort(d.begin(), d.end());
            ASSERT_EQ(d, sorted);
            if (oneLetter)
                ASSERT_EQ(dealt, word);
            else
                ASSERT_NE(dealt, word);
            seen.insert(dealt);
        }
        if (word == "aaab") {
            EXPECT_EQ(seen.size(), 3u) << "every other order comes up";
        }
    }
}

// ---- The scene -------------------------------------------------------------------------------

sp::SpellingLists listsOf(const std::string& words) {
    std::string text;
    for (char c : words) text += c == ' ' ? '\n' : c;
    auto lists = sp::parseWords(text, "test");
    EXPECT_TRUE(lists.faults.empty());
    return lists;
}

class SpellingTest : public testing_support::ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        // Many words are spelled: no level-up reward comes between them (13 points make one).
        app::fileHandler::setValue("exp_1", 0);
    }
    std::shared_ptr<Spelling> spelling(const std::string& words, double fade = 0) {
        auto lists = listsOf(words);
        e().scenes().registerScene("spelling",
                                   [lists] { return std::make_shared<Spelling>(lists); });
        auto s = go<Spelling>("spelling", fade);
        advance(sp::kDealMs + 100);  // the deal has slid in
        return s;
    }
    // Only the lengths given switched on for the first child, as the options form stores them.
    void lengths(std::set<int> on) {
        for (int l = 4; l <= 8; ++l)
            app::fileHandler::setValue("spelling_type" + std::to_string(l - 3) + "1",
                                       on.count(l) > 0);
    }
    // The first card not yet placed with that letter.
    const sp::LetterCard& card(const Spelling& s, char letter) {
        for (const auto& c : s.cards())
            if (!c.placed && c.what == letter) return c;
        ADD_FAILURE() << "no card " << letter;
        return s.cards().front();
    }
    static eng::Point at(const eng::Object& o) { return testing_support::centreOf(o); }
    // A touch on the card's centre that passes through each point (offsets from where it began)
    // and lets go at the last.
    void touchCard(const sp::LetterCard& c, std::vector<eng::Point> path) {
        const eng::Point p = at(*c.card);
        e().touch(0, eng::Phase::Began, p.x, p.y);
        for (const auto& q : path) e().touch(0, eng::Phase::Moved, p.x + q.x, p.y + q.y);
        const eng::Point end = path.empty() ? eng::Point{0, 0} : path.back();
        e().touch(0, eng::Phase::Ended, p.x + end.x, p.y + end.y);
    }
    void tapCard(const sp::LetterCard& c) { touchCard(c, {}); }
    // Drags the card so that its centre lets go at the point.
    void dropAt(const sp::LetterCard& c, eng::Point to) {
        const eng::Point p = at(*c.card);
        touchCard(c, {{(to.x - p.x) / 2, (to.y - p.y) / 2}, {to.x - p.x, to.y - p.y}});
    }
    // Spells the current word right with taps.
    void spellByTaps(Spelling& s) {
        const std::string word = s.currentWord();
        for (char letter : word) {
            tapCard(card(s, letter));
            advance(40);
        }
    }
    std::string session() { return sessions().back(); }
    std::vector<std::string> clipsPlayed(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& p : e().audio().played())
            if (p.path.rfind(prefix, 0) == 0) out.push_back(p.path.substr(prefix.size()));
        return out;
    }
};

TEST_F(SpellingTest, TheWordIsDealtOnCardsAboveItsSlotsAndSaid) {
    e().audio().clearPlayed();
    auto s = spelling("lamp");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->currentWord(), "lamp");
    ASSERT_EQ(s->cards().size(), 4u);
    ASSERT_EQ(s->letterSlots().size(), 4u);
    const auto& m = app::g().metrics;
    std::string slots, dealt;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& slot = s->letterSlots()[i];
        const auto& c = s->cards()[i];
        slots += slot.what;
        dealt += c.what;
        const float x = m.screenMiddleX + (static_cast<float>(i) - 1.5f) * 230;
        EXPECT_FLOAT_EQ(c.card->x, x);
        EXPECT_FLOAT_EQ(c.card->y, m.screenMiddleY - 20);
        EXPECT_FLOAT_EQ(c.card->width(), 180);
        EXPECT_FLOAT_EQ(slot.image->x, x);
        EXPECT_FLOAT_EQ(slot.image->y, m.screenMiddleY - 20 + 230);
        EXPECT_FLOAT_EQ(slot.image->width(), 179);
        EXPECT_EQ(app::gx::mainText(*c.letter)->text(), std::string(1, c.what));
        EXPECT_EQ(app::gx::mainText(*c.letter)->font(), "Nunito-ExtraBold");
    }
    EXPECT_EQ(slots, "lamp");
    EXPECT_NE(dealt, "lamp");
    advance(2500);
    EXPECT_EQ(clipsPlayed("voices/spelling/"),
              (std::vector<std::string>{"spelltheword.mp3", "lamp.mp3"}));
    EXPECT_EQ(app::gx::mainText(*s->streakText())->text(), "Streak: 0");
}

// A release of the card whose letter the first slot wants, after a path of moves.
struct Release {
    const char* name;
    std::vector<eng::Point> path;  // offsets from where the touch began; the last is the release
    enum { Right, Wrong, Nothing } outcome;
};

TEST_F(SpellingTest, ATapADragBroughtBackAndADropAreToldApartByTheirDistances) {
    const Release cases[] = {
        {"a tap", {}, Release::Right},
        {"let go 11 away, never far", {{11, 0}}, Release::Right},
        {"let go 12 away, never far", {{12, 0}}, Release::Wrong},
        {"let go 29 away, never far", {{0, 29}}, Release::Wrong},
        {"let go 30 away", {{30, 0}}, Release::Wrong},
        {"31 away, back to 29", {{31, 0}, {29, 0}}, Release::Nothing},
        {"40 away, back to 5", {{0, 40}, {0, 5}}, Release::Nothing},
        {"40 away, back to its home", {{40, 0}, {0, 0}}, Release::Nothing},
        {"31 away and let go there", {{31, 0}}, Release::Wrong},
    };
    auto s = spelling("lamp");
    for (const Release& c : cases) {
        SCOPED_TRACE(c.name);
        s->startRound();
        advance(sp::kDealMs + 100);
        const std::string before = session();
        const int streak = s->streakCount();
        const auto& l = card(*s, 'l');
        const std::size_t index = static_cast<std::size_t>(&l - s->cards().data());
        touchCard(l, c.path);
        advance(sp::kHomeMs + 50);
        const auto& after = s->cards()[index];
        EXPECT_EQ(after.placed, c.outcome == Release::Right);
        EXPECT_EQ(s->letterSlots()[0].placed, c.outcome == Release::Right);
        const int right = c.outcome == Release::Right, wrong = c.outcome == Release::Wrong;
        auto count = [](const std::string& row, int field) {
            std::size_t a = 0;
            for (int i = 0; i < field; ++i) a = row.find('|', a) + 1;
            return std::stoi(row.substr(a));
        };
        EXPECT_EQ(count(session(), 1), count(before, 1) + right);
        EXPECT_EQ(count(session(), 2), count(before, 2) + wrong);
        EXPECT_EQ(s->streakCount(), right ? streak + 1 : wrong ? 0 : streak);
        if (c.outcome != Release::Right) {
            // It went home, its group back at its home offset.
            EXPECT_NEAR(after.group->x, 0, 0.5);
            EXPECT_NEAR(after.group->y, 0, 0.5);
        }
    }
}

TEST_F(SpellingTest, ADropFillsAnEmptySlotOfItsLetterWithinReachAndNothingElse) {
    auto s = spelling("lamp");
    const eng::Point slotP = at(*s->letterSlots()[3].image);  // "p"

    // Within reach of the slot of its letter (which a tap could not fill yet): right.
    dropAt(card(*s, 'p'), {slotP.x + 89, slotP.y});
    advance(sp::kHomeMs + 50);
    EXPECT_TRUE(s->letterSlots()[3].placed);
    EXPECT_FALSE(s->letterSlots()[0].placed);
    EXPECT_EQ(session(), "spelling|1|0");

    // Just out of reach of "m"'s slot: wrong, and home again.
    const eng::Point slotM = at(*s->letterSlots()[2].image);
    dropAt(card(*s, 'm'), {slotM.x, slotM.y - 90});
    advance(sp::kHomeMs + 50);
    EXPECT_FALSE(s->letterSlots()[2].placed);
    EXPECT_EQ(session(), "spelling|1|1");
    // On the slot of another letter: wrong.
    dropAt(card(*s, 'm'), at(*s->letterSlots()[1].image));
    advance(sp::kHomeMs + 50);
    EXPECT_FALSE(s->letterSlots()[1].placed);
    EXPECT_EQ(session(), "spelling|1|2");
    EXPECT_EQ(s->streakCount(), 0);
    EXPECT_EQ(app::gx::mainText(*s->streakText())->text(), "Streak: 0");

    // A tap of a card whose letter is wanted later only, by an empty slot: wrong.
    tapCard(card(*s, 'm'));
    advance(sp::kHomeMs + 50);
    EXPECT_FALSE(s->letterSlots()[2].placed);
    EXPECT_EQ(session(), "spelling|1|3");
    // The placed card takes no more touches.
    tapCard(s->cards()[static_cast<std::size_t>(s->letterSlots()[3].target)]);
    EXPECT_EQ(session(), "spelling|1|3");
    EXPECT_EQ(s->placedCount(), 1);
}

TEST_F(SpellingTest, ACardOfARepeatedLetterFillsAnyEmptySlotOfItsLetter) {
    auto s = spelling("lull");
    // Any l card on slot 3, another on slot 1: both right.
    dropAt(card(*s, 'l'), at(*s->letterSlots()[2].image));
    dropAt(card(*s, 'l'), at(*s->letterSlots()[0].image));
    EXPECT_TRUE(s->letterSlots()[2].placed);
    EXPECT_TRUE(s->letterSlots()[0].placed);
    // A tap of the last l: the first empty slot wants u, so it is wrong.
    tapCard(card(*s, 'l'));
    advance(sp::kHomeMs + 50);
    EXPECT_FALSE(s->letterSlots()[3].placed);
    EXPECT_EQ(session(), "spelling|2|1");
    tapCard(card(*s, 'u'));
    tapCard(card(*s, 'l'));
    EXPECT_TRUE(s->roundOver());
    EXPECT_EQ(session(), "spelling|4|1");
    // Each slot holds a card of its letter.
    for (const auto& slot : s->letterSlots())
        EXPECT_EQ(s->cards()[static_cast<std::size_t>(slot.target)].what, slot.what);
}

TEST_F(SpellingTest, ADropNearBothSlotsOfADoubledLetterFillsTheLaterOne) {
    auto s = spelling("football");
    const eng::Point l7 = at(*s->letterSlots()[6].image), l8 = at(*s->letterSlots()[7].image);
    ASSERT_NEAR(l8.x - l7.x, 144, 0.01);
    dropAt(card(*s, 'l'), {(l7.x + l8.x) / 2, l7.y});
    EXPECT_TRUE(s->letterSlots()[7].placed);
    EXPECT_FALSE(s->letterSlots()[6].placed);
    // The doubled o: its slots stand 144 apart too; a drop 60 from slot 2, 84 from slot 3.
    const eng::Point o2 = at(*s->letterSlots()[1].image);
    dropAt(card(*s, 'o'), {o2.x + 60, o2.y});
    EXPECT_TRUE(s->letterSlots()[2].placed) << "the later of the two within reach";
    EXPECT_FALSE(s->letterSlots()[1].placed);
}

TEST_F(SpellingTest, ACardPlacedWhileTheDealStillSlidesStandsOnItsSlot) {
    auto lists = listsOf("lamp");
    e().scenes().registerScene("spelling", [lists] { return std::make_shared<Spelling>(lists); });
    auto s = go<Spelling>("spelling");
    advance(100);  // the cards are on their way in
    const auto& l = card(*s, 'l');
    ASSERT_GT(std::fabs(l.card->x - l.goalx), 50);
    tapCard(l);
    advance(sp::kDealMs);
    const auto& slot = s->letterSlots()[0];
    ASSERT_TRUE(slot.placed);
    const auto& placed = s->cards()[static_cast<std::size_t>(slot.target)];
    EXPECT_FLOAT_EQ(placed.card->x, slot.goalx);
    EXPECT_FLOAT_EQ(placed.card->y, slot.image->y);
    EXPECT_FLOAT_EQ(placed.letter->x, slot.goalx);
    EXPECT_FLOAT_EQ(placed.letter->y, slot.image->y - sp::kLetterAbove);
}

TEST_F(SpellingTest, RightLettersRaiseTheStreakAcrossWordsAndAWrongOneResetsIt) {
    auto s = spelling("lamp desk");
    e().audio().clearPlayed();
    const std::string first = s->currentWord();
    spellByTaps(*s);
    EXPECT_EQ(s->streakCount(), 4);
    EXPECT_EQ(app::gx::mainText(*s->streakText())->text(), "Streak: 4");
    EXPECT_NEAR(testing_support::centreOf(*s->streakText()).x, app::g().metrics.screenMiddleX, 3)
        << "centred on the middle";
    advance(100);
    EXPECT_EQ(played("sounds/bonus"), 4) << "a bonus sound each, a tap's 100 ms later";

    // The next word: the streak runs on.
    advance(sp::kDecideBase + sp::kDecidePerLetter * 4 + app::activities::kCelebrationWait + 100);
    ASSERT_EQ(s->round(), 2);
    EXPECT_NE(s->currentWord(), first);
    tapCard(card(*s, s->currentWord()[0]));
    EXPECT_EQ(s->streakCount(), 5);
    tapCard(card(*s, s->currentWord()[2]));
    advance(sp::kHomeMs + 50);
    EXPECT_EQ(s->streakCount(), 0);
    EXPECT_EQ(app::gx::mainText(*s->streakText())->text(), "Streak: 0");
    EXPECT_EQ(played("sounds/spring"), 1);
    EXPECT_EQ(session(), "spelling|5|1");
}

TEST_F(SpellingTest, ACompleteWordRisesIsSpelledOutAndEarnsOnePointWhateverTheMistakes) {
    auto s = spelling("lamp");
    advance(600);  // the panel is built
    ASSERT_TRUE(app::edu::isBuilt());
    tapCard(card(*s, 'a'));  // wrong: the first slot wants l
    tapCard(card(*s, 'p'));
    advance(sp::kHomeMs + 50);
    tapCard(card(*s, 'l'));
    tapCard(card(*s, 'a'));
    tapCard(card(*s, 'm'));
    EXPECT_FALSE(s->roundOver());
    e().audio().clearPlayed();
    const double before = points();
    tapCard(card(*s, 'p'));
    EXPECT_TRUE(s->roundOver());
    EXPECT_EQ(session(), "spelling|4|2") << "the last letter is recorded";
    EXPECT_DOUBLE_EQ(points(), before + 1);
    EXPECT_FALSE(app::edu::group()->isVisible) << "the panel is hidden";

    advance(sp::kRiseMs + 50);
    const float middle = app::g().metrics.screenMiddleY;
    for (const auto& slot : s->letterSlots()) {
        EXPECT_FALSE(slot.image->isVisible);
        const auto& c = s->cards()[static_cast<std::size_t>(slot.target)];
        EXPECT_NEAR(c.card->y, middle, 0.5);
        EXPECT_NEAR(c.letter->y, middle - sp::kLetterAbove, 0.5);
    }
    // The letters in the word's order, then the word.
    advance(3500);
    EXPECT_EQ(clipsPlayed("voices/spelling/"),
              (std::vector<std::string>{"l.mp3", "a.mp3", "m.mp3", "p.mp3", "lamp.mp3"}));
    // The play button says nothing once the word is complete.
    press(*s->playButton());
    EXPECT_EQ(clipsPlayed("voices/spelling/").size(), 5u);
}

TEST_F(SpellingTest, TheNextWordWaitsByItsLengthAndThenOneOrSevenSeconds) {
    std::map<int, std::set<double>> waits;  // per length, the waits seen
    for (int length = 4; length <= 8; ++length) {
        SCOPED_TRACE(length);
        lengths({length});
        auto s = spelling("lamp desk apple grape pillow cookie uniform penguin football elephant");
        for (int i = 0; i < 4; ++i) {
            app::fileHandler::setValue("exp_1", 0);  // no level-up between the words
            const int round = s->round();
            spellByTaps(*s);
            ASSERT_TRUE(s->roundOver());
            double waited = 40;
            while (s->round() == round && waited < 20000) {
                advance(100);
                waited += 100;
            }
            ASSERT_EQ(s->wordLength(), length);
            waits[length].insert(std::round(waited / 500) * 500);
        }
        e().scenes().gotoScene("selectLevel");
    }
    for (int length = 4; length <= 8; ++length) {
        const double decide = 2500 + 500.0 * length;
        for (double w : waits[length])
            EXPECT_TRUE(w == decide + 1000 || w == decide + 7000) << length << ": " << w;
    }
}

TEST_F(SpellingTest, OnlyTheLengthsSwitchedOnAreDrawnAndAWordNeverComesTwiceInARow) {
    auto s = spelling("lamp desk frog apple grape pillow cookie uniform penguin football elephant");
    lengths({6});
    std::string last = s->currentWord();
    for (int i = 0; i < 60; ++i) {
        s->startRound();
        ASSERT_EQ(s->wordLength(), 6);
        ASSERT_NE(s->currentWord(), last);
        last = s->currentWord();
    }
    // Switched in the same visit: the next word follows the new switches.
    lengths({4, 8});
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        s->startRound();
        ASSERT_NE(s->currentWord(), last);
        last = s->currentWord();
        seen.insert(s->wordLength());
    }
    EXPECT_EQ(seen, (std::set<int>{4, 8}));
}

TEST_F(SpellingTest, UpperCasingShowsCapitalsWhileTheCardsMatchAndSpellInLowerCase) {
    for (const char* casing : {"Upper", "upper", "Lower", "lower"}) {
        SCOPED_TRACE(casing);
        app::fileHandler::setValue("spelling_casetype1", std::string(casing));
        auto s = spelling("lamp");
        const bool upper = casing[0] == 'U' || casing[0] == 'u';
        for (const auto& c : s->cards()) {
            EXPECT_EQ(app::gx::mainText(*c.letter)->text(),
                      std::string(1, upper ? static_cast<char>(std::toupper(c.what)) : c.what));
            EXPECT_TRUE(c.what >= 'a' && c.what <= 'z');
        }
        advance(2500);  // the word has been said
        spellByTaps(*s);
        EXPECT_TRUE(s->roundOver());
        advance(3500);
        auto clips = clipsPlayed("voices/spelling/");
        ASSERT_GE(clips.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(clips.end() - 5, clips.end()),
                  (std::vector<std::string>{"l.mp3", "a.mp3", "m.mp3", "p.mp3", "lamp.mp3"}));
        e().scenes().gotoScene("selectLevel");
    }
    // A change within the visit acts on the next word's cards.
    app::fileHandler::setValue("spelling_casetype1", std::string("Lower"));
    auto s = spelling("lamp");
    app::fileHandler::setValue("spelling_casetype1", std::string("Upper"));
    EXPECT_EQ(app::gx::mainText(*s->cards()[0].letter)->text(), std::string(1, s->cards()[0].what));
    s->startRound();
    EXPECT_EQ(app::gx::mainText(*s->cards()[0].letter)->text(),
              std::string(1, static_cast<char>(std::toupper(s->cards()[0].what))));
}

TEST_F(SpellingTest, ThePlayButtonSaysTheWordAgainAndNothingWithoutAWord) {
    auto s = spelling("lamp");
    advance(3000);
    e().audio().clearPlayed();
    press(*s->playButton());
    EXPECT_EQ(clipsPlayed("voices/spelling/"), (std::vector<std::string>{"lamp.mp3"}));
    EXPECT_EQ(s->playButton()->x, app::g().metrics.screenMiddleX);
    EXPECT_EQ(s->playButton()->y, app::g().metrics.screenTop + 142);

    // A visit whose word file holds no word at all deals nothing, and the button stays silent.
    e().scenes().gotoScene("selectLevel");
    auto empty = spelling("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->cards().empty());
    e().audio().clearPlayed();
    press(*empty->playButton());
    EXPECT_TRUE(clipsPlayed("voices/").empty());
}

TEST_F(SpellingTest, TheExitButtonIsThereAsItBeginsToShowAndThePanelHalfASecondAfter) {
    auto lists = listsOf("lamp");
    e().scenes().registerScene("spelling", [lists] { return std::make_shared<Spelling>(lists); });
    e().scenes().gotoScene("spelling", {eng::Effect::CrossFade, 500});
    auto s = std::dynamic_pointer_cast<Spelling>(e().scenes().current());
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->exitButton()) << "in show will";
    EXPECT_FALSE(s->isShown());
    advance(520);
    EXPECT_TRUE(s->isShown());
    EXPECT_EQ(s->round(), 1);
    EXPECT_FALSE(app::edu::isBuilt());
    advance(520);
    EXPECT_TRUE(app::edu::isBuilt());
}

TEST_F(SpellingTest, LeavingDuringTheWaitAfterAWordStartsNoWordAndNoCelebration) {
    auto s = spelling("lamp desk");
    spellByTaps(*s);
    advance(1000);
    e().scenes().gotoScene("selectLevel");
    e().audio().clearPlayed();
    advance(20000);
    EXPECT_EQ(s->round(), 1);
    EXPECT_EQ(played("sounds/cheer"), 0) << "no celebration over the menu";
    EXPECT_EQ(played("voices/spelling/"), 0) << "no new word said";
}

}  // namespace
