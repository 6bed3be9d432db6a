// Synonyms and Antonyms: its word groups and antonym pairs (the content rules), which words
// answer a prompt through every group, the prompt rule with its redraw bound and closeness
// override, and in play: the spoken prompt, a hit on any word that answers, and the override
// after a hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/synonyms/words.h"
#include "app.h"
#include "engine/engine.h"
#include "gx/text.h"
#include "support/engine_fixture.h"
#include "support/shooter_fixture.h"

namespace {

namespace syn = app::activities::synonyms;
using syn::Kind;
using Target = app::activities::shooter::ShooterTarget;

syn::Words realWords(std::vector<std::string>* faults = nullptr) {
    app::activities::shooter::Faults f{"words.json", {}};
    auto text = eng::Files::readText(std::filesystem::path(TILLOWBY_RESOURCES) /
                                     "activities/synonyms/words.json");
    EXPECT_TRUE(text);
    auto words = syn::parseWords(text ? *text : "", f);
    if (faults) *faults = f.list;
    return words;
}

// ---- The content -------------------------------------------------------------------------------

class SynonymsContent : public testing_support::EngineTest {};

TEST_F(SynonymsContent, FiftyOneGroupsOfThreeWordsAndTwelveAntonymPairs) {
    std::vector<std::string> faults;
    const syn::Words w = realWords(&faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
    ASSERT_EQ(w.groupCount(), 51);
    std::map<std::string, int> uses;
    for (const auto& g : w.groups)
        for (const auto& word : g) ++uses[word];
    EXPECT_EQ(uses.size(), 153u) << "153 different words";
    // A word in two groups would be marked right for one group's words and wrong for the other's,
    // though a child could take both as its synonyms.
    for (const auto& [word, n] : uses) EXPECT_EQ(n, 1) << word << " stands in " << n << " groups";
    ASSERT_EQ(w.antonyms.size(), 12u);
    std::set<int> paired;
    for (const auto& [a, b] : w.antonyms) {
        EXPECT_NE(a, b);
        paired.insert(a);
        paired.insert(b);
    }
    EXPECT_EQ(paired.size(), 24u) << "24 groups in exactly one pair, 27 in none";
}

TEST_F(SynonymsContent, NoWordCanBeReadAloudTwoWays) {
    // Words a speech engine (and a child) reads two ways, by meaning or by part of speech.
    const std::set<std::string> twoWays = {
        "read",     "wind",     "tear",    "live",     "lead",    "bow",       "close",
        "wound",    "minute",   "object",  "present",  "record",  "content",   "desert",
        "dove",     "row",      "bass",    "sow",      "use",     "refuse",    "house",
        "excuse",   "produce",  "project", "polish",   "does",    "number",    "subject",
        "permit",   "contract", "conduct", "upset",    "perfect", "protest",   "rebel",
        "separate", "moped",    "invalid", "entrance", "console", "construct", "insult",
        "progress", "suspect",  "aged",    "learned",  "blessed", "resume"};
    for (const auto& g : realWords().groups)
        for (const auto& word : g) EXPECT_FALSE(twoWays.count(word)) << word;
}

TEST_F(SynonymsContent, EveryWordHasItsClipAndFitsItsLane) {
    const std::filesystem::path res(TILLOWBY_RESOURCES);
    for (const auto& g : realWords().groups)
        for (const auto& word : g) {
            EXPECT_TRUE(std::filesystem::exists(res / ("voices/spelling/" + word + ".mp3")))
                << word;
            // The label fits between two lanes, shrunk to no less than 70 % of its half size.
            for (bool tablet : {false, true}) {
                auto label = app::gx::makeCustomText(
                    word, app::gx::kFont, tablet ? syn::kTabletLabelSize : syn::kLabelSize, -6);
                const float w = static_cast<float>(label->fields.number("textWidth"));
                const float scale = syn::labelScale(w, tablet);
                EXPECT_GE(scale, 0.5f * 0.7f) << word;
                EXPECT_LE(w * scale, (tablet ? 310 : 350) - syn::kLabelGap) << word;
                label->removeSelf();
            }
        }
}

// ---- Which words answer a prompt ---------------------------------------------------------------

TEST_F(SynonymsContent, AWordAnswersThroughAnyOfThePromptsGroupsAndNeverIsThePrompt) {
    const syn::Words w = realWords();
    struct Case {
        std::string prompt;
        Kind kind;
        std::string word;
        bool answers;
    } cases[] = {
        {"big", Kind::Synonym, "huge", true},
        {"big", Kind::Synonym, "big", false},  // the prompt itself
        {"big", Kind::Synonym, "tiny", false},
        {"big", Kind::Antonym, "tiny", true},
        {"tiny", Kind::Antonym, "large", true},
        {"big", Kind::Antonym, "huge", false},
        {"cheerful", Kind::Synonym, "happy", true},
        {"happy", Kind::Synonym, "cheerful", true},
        {"sad", Kind::Antonym, "happy", true},
        {"sad", Kind::Antonym, "glad", true},
        {"happy", Kind::Antonym, "gloomy", true},
        {"start", Kind::Antonym, "stop", true},
        {"quick", Kind::Antonym, "slow", false},  // fast has no partner group
    };
    for (const auto& c : cases)
        EXPECT_EQ(w.answers(c.prompt, c.kind, c.word), c.answers)
            << (c.kind == Kind::Synonym ? "synonym" : "antonym") << " of " << c.prompt << ": "
            << c.word;

    // A word that stands in two groups answers through either of them.
    app::activities::shooter::Faults f{"words.json", {}};
    const auto two = syn::parseWords(
        R"({"groups": [["light", "bright", "sunny"], ["dark", "dim", "gloomy"],
                       ["light", "airy", "weightless"], ["heavy", "weighty", "hefty"]],
            "antonyms": [[1, 2], [3, 4]]})",
        f);
    EXPECT_TRUE(f.list.empty());
    for (const auto& c : std::vector<Case>{{"light", Kind::Synonym, "bright", true},
                                           {"light", Kind::Synonym, "airy", true},
                                           {"airy", Kind::Synonym, "light", true},
                                           {"airy", Kind::Synonym, "bright", false},
                                           {"light", Kind::Antonym, "dim", true},
                                           {"light", Kind::Antonym, "hefty", true},
                                           {"airy", Kind::Antonym, "dim", false}})
        EXPECT_EQ(two.answers(c.prompt, c.kind, c.word), c.answers)
            << (c.kind == Kind::Synonym ? "synonym" : "antonym") << " of " << c.prompt << ": "
            << c.word;
}

TEST_F(SynonymsContent, AMalformedFileIsToldByPlaceAndItsSoundGroupsKept) {
    app::activities::shooter::Faults f{"words.json", {}};
    const auto w = syn::parseWords(
        R"({"groups": [["big", "large", "huge"], ["small", "Little", "tiny"], ["hot", "hot", "warm"],
                       ["cold", "icy", "freezing"]],
            "antonyms": [[1, 2], [1, 4], [4, 1], [4, 9], [3, 3], "x"]})",
        f);
    EXPECT_EQ(f.list, (std::vector<std::string>{
                          "words.json: group 2: a word is written in lower-case letters a to z",
                          "words.json: group 3: its three words must differ",
                          "words.json: antonym pair 1: it names a group that is not sound",
                          "words.json: antonym pair 3: a group stands in one pair at most",
                          "words.json: antonym pair 4: a group number is 1 to 4",
                          "words.json: antonym pair 5: a group cannot be its own opposite",
                          "words.json: antonym pair 6: two group numbers are wanted"}));
    ASSERT_EQ(w.groupCount(), 2);
    EXPECT_EQ(w.group(2)[0], "cold");
    ASSERT_EQ(w.antonyms.size(), 1u);
    EXPECT_EQ(w.antonyms[0], (std::array<int, 2>{1, 2})) << "renumbered to the groups kept";
    app::activities::shooter::Faults g{"words.json", {}};
    EXPECT_EQ(syn::parseWords("[1, 2]", g).groupCount(), 0);
    EXPECT_EQ(g.list, (std::vector<std::string>{"words.json: the file: not a JSON object"}));
}

// ---- The prompt rule ---------------------------------------------------------------------------

class SynonymsPrompt : public testing_support::EngineTest {
  protected:
    const syn::Words words = realWords();
    // Four lanes of distinct groups, drawn as the activity draws them, far from the bottom.
    std::array<std::optional<syn::LaneWord>, 4> lanes(float fromBottom = 700) {
        std::array<std::optional<syn::LaneWord>, 4> out;
        std::set<int> taken;
        for (auto& lane : out) {
            int g;
            do g = eng::random().upTo(words.groupCount());
            while (taken.count(g));
            taken.insert(g);
            lane = syn::LaneWord{words.group(g)[eng::random().upTo(3) - 1], g, fromBottom};
        }
        return out;
    }
};

TEST_F(SynonymsPrompt, AntonymsComeOnlyWithTheOptionAndForAboutHalfOfThePairedLanes) {
    int paired = 0, antonyms = 0, maxDraws = 0;
    std::string previous;
    for (int i = 0; i < 4000; ++i) {
        const bool option = i % 2 == 0;
        const auto l = lanes();
        const syn::Prompt p = syn::choosePrompt(words, l, previous, option, 350, 100);
        ASSERT_GE(p.lane, 1);
        const auto& lane = *l[static_cast<std::size_t>(p.lane - 1)];
        EXPECT_EQ(p.lookingFor, lane.word);
        EXPECT_NE(p.word, lane.word) << "the prompt is never the looked-for word";
        EXPECT_NE(p.word, previous) << "nor the previous prompt";
        EXPECT_TRUE(words.answers(p.word, p.kind, lane.word)) << "the looked-for word answers";
        if (!option) {
            EXPECT_EQ(p.kind, Kind::Synonym);
        }
        if (option && words.partner(lane.group)) {
            ++paired;
            antonyms += p.kind == Kind::Antonym;
        }
        if (!words.partner(lane.group)) {
            EXPECT_EQ(p.kind, Kind::Synonym);
        }
        maxDraws = std::max(maxDraws, p.draws);
        previous = p.word;
    }
    ASSERT_GT(paired, 300);
    EXPECT_NEAR(static_cast<double>(antonyms) / paired, 0.5, 0.06);
    EXPECT_LT(maxDraws, 10) << "the data never comes near the bound of 100 draws";
}

TEST_F(SynonymsPrompt, EveryWordLeavesTwoPromptsEachWaySoTheRedrawAlwaysEnds) {
    // From every word two different synonyms (and, in a paired group, two antonyms) can be
    // drawn: one of them always differs from the previous prompt.
    for (int g = 1; g <= words.groupCount(); ++g)
        for (const auto& word : words.group(g)) {
            std::set<std::string> synonyms, antonyms;
            for (int i = 0; i < 60; ++i) {
                synonyms.insert(syn::synonymOf(words, g, word));
                if (auto a = syn::antonymOf(words, g, word)) antonyms.insert(*a);
            }
            EXPECT_EQ(synonyms.size(), 2u) << word;
            EXPECT_EQ(antonyms.size(), words.partner(g) ? 3u : 0u) << word;
        }
}

TEST_F(SynonymsPrompt, TheRedrawIsBoundedWhenNothingElseCanBeDrawn) {
    // A hand-made table whose only prompt is the previous one: the 100th draw is taken.
    syn::Words one;
    one.groups = {{"a", "b", "a"}};
    std::array<std::optional<syn::LaneWord>, 4> l;
    l[2] = syn::LaneWord{"a", 1, 700};
    const syn::Prompt p = syn::choosePrompt(one, l, "b", true, 350, 100);
    EXPECT_EQ(p.word, "b");
    EXPECT_EQ(p.draws, 100);
    EXPECT_EQ(p.lane, 3);
    EXPECT_EQ(syn::choosePrompt(one, {}, "b", true, 350, 100).word, "") << "no lanes, no prompt";
}

TEST_F(SynonymsPrompt, ATargetNearTheBottomIsAskedForBySynonymWhateverWasDrawn) {
    for (int i = 0; i < 500; ++i) {
        auto l = lanes();
        l[0]->fromBottom = 300;  // near
        l[1]->fromBottom = 349;  // near: the higher lane wins
        l[3]->fromBottom = 350;  // not below the threshold
        const syn::Prompt p = syn::choosePrompt(words, l, "", true, 350, 100);
        EXPECT_EQ(p.lane, 2);
        EXPECT_EQ(p.kind, Kind::Synonym);
        EXPECT_EQ(p.lookingFor, l[1]->word);
        const auto& g = words.group(l[1]->group);
        EXPECT_NE(std::find(g.begin(), g.end(), p.word), g.end());
        EXPECT_NE(p.word, l[1]->word);
    }
}

// ---- In play -----------------------------------------------------------------------------------

class SynonymsTest : public testing_support::ShooterTest {};

TEST_F(SynonymsTest, TheFirstPromptOfAVisitIsIntroducedAndEveryPromptIsSpoken) {
    setOption("synonyms", "type1", "false");  // no antonyms
    e().audio().clearPlayed();
    auto s = enter<syn::Synonyms>("synonyms", "easy");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->contentFaults().empty());
    std::vector<std::string> heard;
    for (auto& p : e().audio().played())
        if (p.path.rfind("voices/", 0) == 0) heard.push_back(p.path);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "voices/synonyms/shootthe.mp3");
    EXPECT_EQ(s->promptKind(), Kind::Synonym);
    EXPECT_EQ(app::gx::mainText(*s->caption())->text(), "Synonym of");
    EXPECT_EQ(app::gx::mainText(*s->prompt())->text(), s->promptWord());
    // The queue says the rest one after another.
    advance(8000);
    heard.clear();
    for (auto& p : e().audio().played())
        if (p.path.rfind("voices/", 0) == 0) heard.push_back(p.path);
    EXPECT_EQ(heard, (std::vector<std::string>{"voices/synonyms/shootthe.mp3",
                                               "voices/synonyms/synonyms.mp3",
                                               "voices/spelling/" + s->promptWord() + ".mp3"}));
    // The next prompt (after a hit) is not introduced again.
    const int lane = laneWhere(*s, [&](const Target& t) {
        return s->words().answers(s->promptWord(), s->promptKind(), t.value);
    });
    ASSERT_GT(lane, 0);
    untilInView(*s, lane);
    e().audio().clearPlayed();
    tapLane(*s, lane);
    ASSERT_TRUE(untilLanded("synonyms"));
    advance(1000);
    EXPECT_EQ(played("voices/synonyms/shootthe.mp3"), 0);
    EXPECT_EQ(played("voices/synonyms/synonyms.mp3"), 1);
}

TEST_F(SynonymsTest, TheLookedForWordCountsOnAnyLaneAndThePromptWordNever) {
    auto s = enter<syn::Synonyms>("synonyms", "easy");
    ASSERT_TRUE(s);
    auto other = [&](int not1) {
        for (int i = 1; i <= 4; ++i)
            if (s->lane(i)->value != s->lookingForValue() && i != not1) return i;
        return 0;
    };
    // A lane showing the prompt word itself (happy and glad can fall twice): a miss.
    int lane = other(0);
    ASSERT_GT(lane, 0);
    s->lane(lane)->value = s->promptWord();
    untilInView(*s, lane);
    tapLane(*s, lane);
    ASSERT_TRUE(untilLanded("synonyms"));
    EXPECT_EQ(wrong("synonyms"), 1);
    EXPECT_EQ(correct("synonyms"), 0);
    // Another lane showing the looked-for word too: a hit, though it is not the looked-for lane.
    lane = other(lane);
    ASSERT_GT(lane, 0);
    s->lane(lane)->value = s->lookingForValue();
    untilInView(*s, lane);
    tapLane(*s, lane);
    ASSERT_TRUE(untilLanded("synonyms"));
    EXPECT_EQ(correct("synonyms"), 1);
}

TEST_F(SynonymsTest, AfterAHitATargetNearTheBottomIsAskedFor) {
    setOption("synonyms", "type1", "true");
    auto s = enter<syn::Synonyms>("synonyms", "easy");
    ASSERT_TRUE(s);
    const auto& m = app::g().metrics;
    // Wait until the targets (which fell together) are nearer the bottom than 350 units.
    while (m.screenBottom - s->lane(1)->group->y >= 345) advance(1000.0 / 30);
    const int lane = laneWhere(*s, [&](const Target& t) {
        return s->words().answers(s->promptWord(), s->promptKind(), t.value);
    });
    ASSERT_GT(lane, 0);
    tapLane(*s, lane);
    ASSERT_TRUE(untilLanded("synonyms"));
    advance(900);  // the hit show, then the new prompt
    ASSERT_FALSE(s->roundOver());
    const int expected = lane == 4 ? 3 : 4;  // the highest lane still near the bottom
    EXPECT_EQ(s->lookingForValue(), s->lane(expected)->value);
    EXPECT_EQ(s->promptKind(), Kind::Synonym);
    EXPECT_EQ(app::gx::mainText(*s->caption())->text(), "Synonym of");
    // The targets near the bottom (and the new one in the hit lane) are drawn beneath the prompt,
    // its caption and the score, which share the bottom corners with the outer lanes.
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const auto& target = *s->lane(i)->group;
        EXPECT_TRUE(beneath(*s, target, *s->prompt()));
        EXPECT_TRUE(beneath(*s, target, *s->caption()));
        EXPECT_TRUE(beneath(*s, target, *s->scoreText()));
    }
}

}  // namespace
