// The review and promotion counters of the menu's shows: the four cases of external links and the
// platform's own review prompt, the prompt's cadence, the review button with its one-time hint,
// the promotion after the review page, the builds that never promote, and stored counts that are
// not numbers; and which systems count as offering the prompt.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "config.h"
#include "core/core.h"
#include "engine/os.h"
#include "menu_counters.h"
#include "support/parents_fixture.h"

namespace {

using testing_support::tagged;

// Plays the menu's shows one by one, by leaving for an activity and coming back, and watches what
// each show brings: a prompt request, the review button, its hint or the promotion screen. start()
// makes the first show itself, so loops that count shows begin returning from the second. Counts
// live in stored values, which tests set with put() before the start to skip ahead, or clear with
// freshInstall().
class CountersTest : public testing_support::ParentsFixture {
  protected:
    // Starts on a build, with or without the platform's review prompt and external links.
    void start(const std::string& build, bool native, bool linksOff = false) {
        if (native) {
            // The prompt and the platform must be in place before startUp, because the menu's
            // first show at the end of the splash chain already counts.
            auto prompt = std::make_unique<eng::RecordingReviewPrompt>(true);
            // The engine takes ownership on the next line; this plain pointer only reads the
            // request count and is good only while the engine keeps that prompt.
            prompt_ = prompt.get();
            e().os().setReviewPrompt(std::move(prompt));
            e().os().setPlatform("iOS", "10.3.1");
        } else {
            // One test may start several times, so a pointer left from an earlier start is cleared
            // and requests() then reports 0.
            prompt_ = nullptr;
        }
        app::Options o;
        o.seed = 5;
        o.build = build;
        app::startUp(o);
        app::g().disableExternalLinking = linksOff;  // before the menu's first show
        advance(app::splash::kChainMs + 100);
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_EQ(e().scenes().currentName(), "selectLevel");
    }
    // The menu shown once more: away to an activity and back.
    void showAgain() {
        e().scenes().gotoScene("fractions");
        advance(100);
        e().scenes().gotoScene("selectLevel");
        advance(100);
    }
    int requests() const { return prompt_ ? prompt_->requests : 0; }
    bool reviewShown() { return inMenu("review")->isVisible; }
    bool hintShown() {
        // The field is missing if no hint was ever made, and its handle is dead once the hint is
        // removed; both count as not shown.
        auto* h = inMenu("review")->fields.ptr<eng::Handle<eng::Group>>("reviewGroup");
        return h && h->alive();
    }

    eng::RecordingReviewPrompt* prompt_ = nullptr;
};

TEST_F(CountersTest, TheFourCasesOfLinksAndPrompt) {
    struct Case {
        const char* what;
        bool linksOff, native;
        std::vector<int> requestsAt;  // shows on which the prompt is asked for
        int buttonFrom;               // first show with the review button, 0 for never
        int promoAt;                  // show that brings the promotion, 0 for never
    };
    // In the first row the promotion comes four shows after the prompt, 12 + 4 = 16. The second
    // row has none because the review button is never tapped here.
    const Case cases[] = {
        {"links, prompt", false, true, {12}, 0, 16},
        {"links, no prompt", false, false, {}, 12, 0},
        {"no links, prompt", true, true, {12}, 0, 0},
        {"no links, no prompt", true, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the counts of the row before; otherwise the 12th show would come too early.
        freshInstall();
        start("ios", c.native, c.linksOff);
        std::vector<int> requestsAt;
        int buttonFrom = 0, promoAt = 0, last = 0;
        for (int show = 1; show <= 20; ++show) {
            if (show > 1) showAgain();
            // The request count only grows, so a rise since the last show means that this show
            // asked.
            if (requests() > last) requestsAt.push_back(show);
            last = requests();
            if (reviewShown() && !buttonFrom) buttonFrom = show;
            if (screen("promo") && !promoAt) {
                promoAt = show;
                // Closes the promotion so that the next round starts from the menu again.
                back();
            }
        }
        EXPECT_EQ(requestsAt, c.requestsAt);
        EXPECT_EQ(buttonFrom, c.buttonFrom);
        EXPECT_EQ(promoAt, c.promoAt);
        if (c.linksOff && !c.native) {
            for (const char* key : {"timesopened", "review_prompted_once", "promo"})
                EXPECT_FALSE(stored(key)) << key << " is neither read nor written";
        }
    }
}

TEST_F(CountersTest, ThePromptComesBackEveryElevenShows) {
    start("ios", true);
    std::vector<int> at;
    for (int show = 1; show <= 35; ++show) {
        if (show > 1) showAgain();
        // Records one show per request, which is enough as long as a show asks at most once.
        if (static_cast<int>(at.size()) < requests()) at.push_back(show);
        if (screen("promo")) back();
    }
    // The show that asks sets the count back to 1, so the next 12 is eleven shows away: 12, 23,
    // 34.
    EXPECT_EQ(at, (std::vector<int>{12, 23, 34}));
    EXPECT_EQ(stored("promo"), "-1") << "shown once";
}

TEST_F(CountersTest, TheReviewButtonItsHintOnceAndThePromotionFourShowsAfterTheReview) {
    start("android", false);
    // start() was the first show, so ten more bring the count to 11, one short of the button.
    for (int show = 2; show <= 11; ++show) showAgain();
    EXPECT_FALSE(reviewShown());
    showAgain();  // the 12th
    EXPECT_TRUE(reviewShown());
    ASSERT_TRUE(hintShown());
    // A touch that begins on the veil and ends off it removes the hint; the button stays.
    const app::Metrics& m = app::g().metrics;
    e().touch(0, eng::Phase::Began, m.screenMiddleX, m.screenMiddleY);
    // Moving 50 units past the right edge before the release keeps the touch from ending as a tap
    // on anything in the menu.
    e().touch(0, eng::Phase::Moved, m.screenRight + 50, m.screenMiddleY);
    e().touch(0, eng::Phase::Ended, m.screenRight + 50, m.screenMiddleY);
    EXPECT_FALSE(hintShown());
    EXPECT_TRUE(reviewShown());
    EXPECT_EQ(e().scenes().currentName(), "selectLevel") << "nothing beneath the veil reacted";
    showAgain();  // the 13th: the button, no second hint
    EXPECT_TRUE(reviewShown());
    EXPECT_FALSE(hintShown());

    tapObject(*inMenu("review"));
    // Comparing the whole list also proves that the earlier touch on the veil opened no link.
    EXPECT_EQ(opened(), (std::vector<std::string>{app::g().reviewLink}));
    EXPECT_FALSE(reviewShown());
    // Three shows must pass with neither button nor promotion, so that the fourth is shown to be
    // the first to promote.
    for (int n = 1; n <= 3; ++n) {
        showAgain();
        EXPECT_FALSE(reviewShown());
        EXPECT_FALSE(screen("promo")) << n;
    }
    showAgain();
    EXPECT_TRUE(screen("promo")) << "the 4th show after the review page";
    back();
    for (int n = 0; n < 5; ++n) showAgain();
    EXPECT_FALSE(screen("promo")) << "once";
}

TEST_F(CountersTest, ATapOnTheButtonsCaptionClosesTheHintWithoutTheReview) {
    // Eleven stored shows make the first menu of this start the 12th, the one that brings the
    // button and its hint.
    put("timesopened", "11");
    start("android", false);
    ASSERT_TRUE(hintShown());
    auto* label = inMenu("review")->fields.ptr<std::shared_ptr<eng::Image>>("txt");
    ASSERT_TRUE(label);
    // The field holds a pointer to a shared pointer, hence the two dereferences to reach the
    // image.
    tapObject(**label);
    EXPECT_FALSE(hintShown());
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(reviewShown());
}

TEST_F(CountersTest, TheGenericBuildNeverPromotes) {
    put("timesopened", "-1");
    start("generic", false);
    // Ten shows in all, well beyond the four after which a promoting build shows its promotion.
    for (int show = 2; show <= 10; ++show) showAgain();
    EXPECT_FALSE(screen("promo"));
    EXPECT_FALSE(stored("promo")) << "not even counted";
}

TEST_F(CountersTest, StoredCountsCarryOverARestartAndATextThatIsNoNumberCountsAsNought) {
    struct Case {
        const char* stored;
        bool linksOff, native;
        const char* after;
        bool button;
    };
    // A stored "20" becomes 21, which is past 12 and shows the button; "lots" counts as 0 and
    // becomes 1. In the third row the text stays as stored.
    const Case cases[] = {
        {"20", false, false, "21", true},
        {"lots", false, false, "1", false},
        {"lots", true, true, "lots", false},
        {"11", true, true, "1", false},  // the 12th show asks and starts again at 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.linksOff ? ", links off" : ""));
        freshInstall();
        put("timesopened", c.stored);
        start("kindle", c.native, c.linksOff);
        EXPECT_EQ(stored("timesopened"), c.after);
        EXPECT_EQ(reviewShown(), c.button);
    }
}

TEST_F(CountersTest, OnlyIosFrom10Point3OffersItsOwnPrompt) {
    struct Case {
        const char* name;
        const char* version;
        bool available, present;
    };
    // Three conditions must hold together: the name is iOS, the version is at least 10.3 and the
    // prompt reports itself available. The last row meets the first two and still fails.
    const Case cases[] = {
        {"iOS", "10.3", true, true},  {"iOS", "10.3.1", true, true},  {"iOS", "10.10", true, true},
        {"iOS", "11", true, true},    {"iOS", "10.2.9", true, false}, {"iOS", "9.9", true, false},
        {"iOS", "beta", true, false}, {"Linux", "10.3", true, false}, {"iOS", "12.0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.version);
        e().os().setReviewPrompt(std::make_unique<eng::RecordingReviewPrompt>(c.available));
        e().os().setPlatform(c.name, c.version);
        EXPECT_EQ(app::selectLevel::nativeReviewPromptPresent(), c.present);
    }
}

TEST(VersionTest, VersionsCompareNumberByNumber) {
    struct Case {
        const char *version, *minimum;
        bool atLeast;
    };
    // Parts are compared as numbers from the left, and the first difference decides: 10.10 beats
    // 10.3 because 10 > 3, and 10.2.9 loses at 2 < 3 whatever follows. Text after a number is
    // ignored, as in "10.3beta", but a version that does not begin with a number is below the
    // minimum.
    const Case cases[] = {
        {"10.10", "10.3", true},   {"10.3", "10.3", true},     {"10.3.1", "10.3", true},
        {"10.2.9", "10.3", false}, {"9", "10.3", false},       {"11.4", "11.4", true},
        {"11.3.9", "11.4", false}, {"12", "11.4", true},       {"", "10.3", false},
        {"v10", "10.3", false},    {"10.3beta", "10.3", true}, {"6.1.0-18-amd64", "10.3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::config::versionAtLeast(c.version, c.minimum), c.atLeast)
            << c.version << " against " << c.minimum;
}

}  // namespace
