// Missing Vowels: the vowel-team list and the word list (the content rules), gaps and their
// filling, the deal, a hit that shows the filled word, the loss of the player's ship, and the
// instructions card once a visit.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/vowels/teams.h"
#include "app.h"
#include "engine/engine.h"
#include "gx/text.h"
#include "support/engine_fixture.h"
#include "support/shooter_fixture.h"

namespace {

namespace vow = app::activities::vowels;
using Target = app::activities::shooter::ShooterTarget;

// A file that cannot be read is recorded as a failure without stopping the test, and the caller
// then gets an empty text instead of dereferencing an empty optional.
std::string resourceText(const std::string& path) {
    auto text = eng::Files::readText(std::filesystem::path(TILLOWBY_RESOURCES) / path);
    EXPECT_TRUE(text) << path;
    return text ? *text : "";
}

// ---- The content -------------------------------------------------------------------------------

class VowelsContent : public testing_support::EngineTest {
  protected:
    // GoogleTest builds the fixture anew for each test, so both files are parsed again each time.
    // The two fault lists are joined, with those of teams.tsv first, so that one emptiness check
    // covers both files; the name given to each Faults tells them apart.
    VowelsContent() {
        app::activities::shooter::Faults f{"teams.tsv", {}}, g{"words.txt", {}};
        teams = vow::parseTeams(resourceText("activities/vowels/teams.tsv"), f);
        words = vow::parseWordList(resourceText("activities/vowels/words.txt"), g);
        faults = f.list;
        faults.insert(faults.end(), g.list.begin(), g.list.end());
    }
    // A vector, because the same word may stand in two rows and the counts below depend on seeing
    // both.
    std::vector<vow::TeamWord> teams;
    std::unordered_set<std::string> words;
    std::vector<std::string> faults;
};

TEST_F(VowelsContent, TheTeamListHas184EntriesWithItsCountPerTeam) {
    // faults.front() is evaluated only when the expectation fails, that is when the list has an
    // entry, so it is never called on an empty vector.
    EXPECT_TRUE(faults.empty()) << faults.front();
    ASSERT_EQ(teams.size(), 184u);
    std::map<std::string, int> perTeam, perWord;
    for (const auto& t : teams) {
        ++perTeam[t.team];
        ++perWord[t.word];
        EXPECT_GE(t.word.size(), 3u) << t.word;
        EXPECT_LE(t.word.size(), 6u) << t.word;
        // One run of vowels is what lets a single team fill the whole gap. Two runs, as in
        // "beaten", would need two separate fillings.
        EXPECT_TRUE(vow::oneRun(t.word)) << t.word;
        EXPECT_EQ(vow::vowelsOf(t.word), t.team);
    }
    // Comparing whole maps also catches a team that is not named here. The counts add up to the
    // total: 55 + 45 + 40 + 26 + 12 + 3 + 1 + 1 + 1 = 184.
    EXPECT_EQ(perTeam, (std::map<std::string, int>{{"ea", 55},
                                                   {"ai", 45},
                                                   {"ee", 40},
                                                   {"oa", 26},
                                                   {"ie", 12},
                                                   {"ue", 3},
                                                   {"oe", 1},
                                                   {"uee", 1},
                                                   {"uea", 1}}));
    EXPECT_EQ(perWord.size(), 172u) << "172 different words";
    int twice = 0;
    for (const auto& [word, n] : perWord) {
        EXPECT_LE(n, 2) << word;
        twice += n == 2;
    }
    // The 172 different words and the 12 second rows make the 184 entries. A row added for a word
    // already listed changes this count and the total, but not the 172.
    EXPECT_EQ(twice, 12);
}

TEST_F(VowelsContent, EveryTeamWordFillsItsOwnGapToAWordOfTheList) {
    for (const auto& t : teams) {
        // A round trip: "beach" becomes "b__ch", and filling that with "ea" must give "beach"
        // back. A vowel left in the gap would show part of the answer.
        const std::string gap = vow::gapped(t.word);
        EXPECT_EQ(gap.find_first_of("aeiou"), std::string::npos);
        EXPECT_EQ(vow::fill(gap, t.team), t.word);
        EXPECT_TRUE(words.count(t.word)) << t.word << " is not in the word list";
    }
}

TEST_F(VowelsContent, TheWordListIsPlainAndCleanedOfWordsUnfitForChildren) {
    // Lower bounds rather than exact sizes, so words can be added or dropped without touching the
    // test, while a truncated or empty file still fails.
    EXPECT_GT(words.size(), 30000u);
    const std::string text = resourceText("activities/vowels/words.txt");
    EXPECT_GT(text.size(), 250000u) << "about a quarter of a megabyte or more";
    for (const auto& w : words)
        ASSERT_EQ(w.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << w;
    // Every entry of the drop list is gone: whole words, and every word of a beginning "x*".
    auto drop = eng::Files::readText(std::filesystem::path(TILLOWBY_SOURCE_DIR) /
                                     "assets/activities/vowels/unfit.txt");
    ASSERT_TRUE(drop);
    int entries = 0;
    app::activities::shooter::forEachLine(*drop, [&](int, std::string_view line) {
        // The emptiness check must stand first, since front() on an empty line is undefined.
        // Comment lines are not counted as entries.
        if (line.empty() || line.front() == '#') return;
        ++entries;
        if (line.back() == '*') {
            const std::string start(line.substr(0, line.size() - 1));
            // rfind with position 0 looks at the start of the word only, so it gives 0 exactly
            // when the word begins with that text. A line holding nothing but "*" would leave an
            // empty beginning, which matches every word and fails for each.
            for (const auto& w : words) EXPECT_NE(w.rfind(start, 0), 0u) << w;
        } else {
            EXPECT_FALSE(words.count(std::string(line))) << line;
        }
    });
    // Without this count, an empty drop list would pass, because the loop above would have checked
    // nothing.
    EXPECT_GT(entries, 50);
    // Everyday words that only share letters with them stay.
    for (const char* kept : {"assemble", "cockpit", "shell", "scrape", "sturdy", "button",
                             "heroine", "spice", "analog", "grape"})
        EXPECT_TRUE(words.count(kept)) << kept;
}

TEST_F(VowelsContent, AGapIsFilledAtItsFirstBlankAndLookedUpExactly) {
    struct Case {
        std::string gap, team, filled;
        bool word;
    } cases[] = {
        {"b__ch", "ea", "beach", true},  {"b__ch", "ee", "beech", true},
        {"b__ch", "ai", "baich", false}, {"q___n", "uee", "queen", true},
        {"q___n", "ee", "qeen", false},  // a three-letter gap with a two-letter team
        {"t__", "oe", "toe", true},      {"t__", "ie", "tie", true},
        {"s__", "uea", "suea", false},  // a two-letter gap with a three-letter team
        {"gl__", "ee", "glee", true},    {"m__t", "oa", "moat", true},
    };
    for (const auto& c : cases) {
        // The team replaces the whole run of blanks whatever its length: "q___n" with "ee" gives
        // "qeen", and "s__" with "uea" gives "suea". Lengths are not compared, so it is the
        // look-up in the word list that rejects such a filling.
        EXPECT_EQ(vow::fill(c.gap, c.team), c.filled);
        EXPECT_EQ(words.count(c.filled) > 0, c.word) << c.filled;
    }
    // A space goes between neighbouring blanks only, so three blanks stay countable on the label
    // and a single one is left as it is.
    EXPECT_EQ(vow::shownGap("q___n"), "q_ _ _n");
    EXPECT_EQ(vow::shownGap("b__ch"), "b_ _ch");
    EXPECT_EQ(vow::shownGap("t_p"), "t_p");
}

TEST_F(VowelsContent, AMalformedRowIsToldAndLeftOut) {
    app::activities::shooter::Faults f{"teams.tsv", {}};
    const auto rows = vow::parseTeams(
        "# word\tteam\nbeach\tea\nBeach\tea\nbeat\tee\nbeaten\tea\nrain\n\xEF\xBB\xBFtoe\toe\n", f);
    EXPECT_EQ(f.list, (std::vector<std::string>{
                          "teams.tsv: line 3: \"Beach\" is not a word of lower-case letters a to z",
                          "teams.tsv: line 4: the team of \"beat\" is \"ea\", not \"ee\"",
                          "teams.tsv: line 5: the vowels of \"beaten\" do not stand in one run",
                          "teams.tsv: line 6: expected 2 tab-separated cells (word, team), found 1",
                          "teams.tsv: line 7: \"\xEF\xBB\xBFtoe\" is not a word of lower-case "
                          "letters a to z"}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].word, "beach");
}

// ---- In play -----------------------------------------------------------------------------------

class VowelsTest : public testing_support::ShooterTest {};

TEST_F(VowelsTest, EachDealGivesFourGappedWordsAndSaysTheTeamOfOneOfThem) {
    // Cleared before entering, so the count of one team clip below covers just what entering the
    // activity plays.
    e().audio().clearPlayed();
    auto s = enter<vow::Vowels>("vowels", "easy");
    ASSERT_TRUE(s);
    EXPECT_TRUE(vow::lexicon().faults.empty());
    const std::string team = s->promptTeam();
    ASSERT_FALSE(team.empty());
    EXPECT_EQ(vow::vowelsOf(s->answerWord()), team);
    EXPECT_EQ(app::gx::mainText(*s->prompt())->text(), team);
    EXPECT_EQ(played("voices/vowels/" + team + ".mp3"), 1);
    int right = 0;
    for (int i = 1; i <= 4; ++i) {
        const Target& t = *s->lane(i);
        EXPECT_EQ(t.value.find_first_of("aeiou"), std::string::npos) << t.value;
        EXPECT_EQ(app::gx::mainText(*t.text)->text(), vow::shownGap(t.value));
        // More than one ship can be right: with the team "ee", a ship cut from "beach" shows
        // "b__ch" and fills to "beech", which is also a word.
        right += s->fillsToWord(t.value);
        if (t.value == vow::gapped(s->answerWord())) {
            EXPECT_TRUE(s->fillsToWord(t.value));
        }
    }
    EXPECT_GE(right, 1) << "the answer's own ship is right";
}

TEST_F(VowelsTest, AHitShowsTheFilledWordAndANewDealFollows) {
    auto s = enter<vow::Vowels>("vowels", "easy");
    ASSERT_TRUE(s);
    for (int hit = 0; hit < 3; ++hit) {
        // The team is read before the shot, because the deal that follows the hit chooses a new
        // one.
        const std::string team = s->promptTeam();
        const int lane = laneWhere(*s, [&](const Target& t) { return s->fillsToWord(t.value); });
        ASSERT_GT(lane, 0);
        // The target is held here because the lane gets another one after the hit, and the filled
        // label has to be read from the ship that was shot.
        auto target = s->lane(lane);
        untilInView(*s, lane);
        e().audio().clearPlayed();
        tapLane(*s, lane);
        ASSERT_TRUE(untilLanded("vowels"));
        const std::string shown = app::gx::mainText(*target->text)->text();
        EXPECT_EQ(shown, vow::fill(target->value, team));
        EXPECT_TRUE(vow::lexicon().words.count(shown)) << shown << " is a word of the list";
        EXPECT_EQ(played("voices/general/"), 0) << "no praise voice";
        // 890 ms in all, enough for the new deal to have replaced the ship. The label and the
        // sounds are checked before this step, while the hit is still on show.
        advance(500 + 100 + 250 + 40);
        EXPECT_NE(s->lane(lane), target);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_FALSE(s->lane(i)->value.empty()) << "dealt anew";
            // The ships' lanes end beside the team, which stays above them (the new one too).
            EXPECT_TRUE(beneath(*s, *s->lane(i)->group, *s->prompt())) << "lane " << i;
        }
    }
    EXPECT_EQ(correct("vowels"), 3);
}

TEST_F(VowelsTest, TheLossSinksThePlayersShipAndThePiratesCheer) {
    auto s = enter<vow::Vowels>("vowels", "hard");
    ASSERT_TRUE(s);
    EXPECT_GT(e().tweens().countFor(s->base().get()), 0u) << "the player's ship wobbles";
    // Nothing is tapped in these 30 seconds, so the round is lost by the pirates' advance alone.
    advance(30000);
    ASSERT_TRUE(s->roundOver());
    EXPECT_FALSE(s->base()->isVisible);
    EXPECT_EQ(e().tweens().countFor(s->base().get()), 0u) << "the wobble ends with the loss";
    // The log is emptied after the loss, so the cheer must come within the next 800 ms to be
    // counted.
    e().audio().clearPlayed();
    advance(800);
    EXPECT_EQ(played("sounds/pirate_win"), 1);
    advance(5000);
    EXPECT_EQ(s->round(), 2);
    EXPECT_TRUE(s->base()->isVisible) << "shown again for the next round";
}

TEST_F(VowelsTest, TheInstructionsCardComesBeforeTheFirstRoundOfEachVisit) {
    auto s = go<vow::Vowels>("vowels");
    ASSERT_TRUE(s);
    e().audio().clearPlayed();
    advance(150);
    ASSERT_TRUE(s->card());
    EXPECT_EQ(played("voices/vowels/instructions.mp3"), 1);
    EXPECT_FALSE(s->lane(1));
    const float water = s->water(0)->x;
    // With the 150 ms already run this reaches 5560 ms, 40 short of the 5600 at which the card is
    // due to go. The 80 ms that follow end at 5640, so the two checks bracket the moment the card
    // leaves and the ships are dealt.
    advance(100 + 5500 - 150 - 40);
    EXPECT_FLOAT_EQ(s->water(0)->x, water) << "the water stands still under the card";
    advance(80);
    EXPECT_FALSE(s->card());
    EXPECT_TRUE(s->lane(1));
    advance(100);
    EXPECT_LT(s->water(0)->x, water);
    // Leaving for another scene ends the visit. The sound log is not cleared in between, so the
    // instructions must have been counted twice by the end.
    e().scenes().gotoScene("selectLevel");
    auto again = go<vow::Vowels>("vowels");
    advance(150);
    EXPECT_TRUE(again->card());
    EXPECT_EQ(played("voices/vowels/instructions.mp3"), 2);
}

}  // namespace
