// The classroom-progress link: the gate by build, screen shape and system; the content list; links
// at launch and later, before the menu, during an overlay, for unknown keys and for the running
// plan's own key; progress after each round, the score, completion and stop at the end; a plan
// that replaces another; the Lesson Builder's plan ending the classroom state; and every call the
// recording classroom heard, in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "classkit.h"
#include "core/core.h"
#include "core/lesson.h"
#include "core/parents.h"
#include "core/stats.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "main.h"
#include "splash.h"
#include "support/parents_fixture.h"
#include "support/standin.h"

namespace {

namespace classkit = app::classkit;
namespace lesson = app::core::lesson;
using Calls = std::vector<std::string>;

TEST(ClassroomRules, TheGateNeedsTheIosBuildATabletShapeAndIos11Point4OrLater) {
    // Build, shape and system must all pass for the gate to open. The shape limit is tested from
    // both sides: 1459 by 1000 is 1.459 and opens, while 1460 by 1000 is exactly 1.46 and does
    // not. The system's name is matched in either case, and a version that holds no number keeps
    // the gate shut.
    struct Case {
        const char* build;
        float w, h;
        const char* system;
        const char* version;
        bool opens;
    } cases[] = {
        {"ios", 1200, 900, "iOS", "11.4", true},
        {"ios", 1200, 900, "iOS", "12.4.1", true},
        {"ios", 1200, 900, "iOS", "11.10", true},  // read as "11.1" by its first four characters
        {"ios", 1200, 900, "ios", "13", true},
        {"ios", 1200, 900, "iOS", "11.3.9", false},
        {"ios", 1200, 900, "iOS", "9.9", false},
        {"ios", 1200, 900, "iOS", "beta", false},
        {"ios", 1200, 900, "iOS", "", false},
        {"ios", 1200, 900, "Linux", "12.0", false},  // a kernel's version is no iOS version
        {"ios", 1200, 900, "Mac OS X", "13.1", false},
        {"android", 1200, 900, "iOS", "12.4", false},
        {"generic", 1200, 900, "iOS", "12.4", false},
        {"mac", 1200, 900, "iOS", "12.4", false},
        {"ios", 1200, 800, "iOS", "12.4", false},   // 1.5: a phone's shape
        {"ios", 1460, 1000, "iOS", "12.4", false},  // exactly 1.46
        {"ios", 1459, 1000, "iOS", "12.4", true},
        {"ios", 1777, 800, "iOS", "12.4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.build) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) +
                     " " + c.system + " " + c.version);
        EXPECT_EQ(classkit::gateOpens(c.build, c.w, c.h, c.system, c.version), c.opens);
    }
}

TEST(ClassroomRules, OnlyQuenlarkLinksOfAtMost200CharactersAreTaken) {
    struct Case {
        std::string link;
        bool taken;
        std::string id;
    } cases[] = {
        {"quenlark://fractions", true, "fractions"},
        {"QuenLark://moon", true, "moon"},
        {"quenlark://fractions/2?x=1", true, "fractions/2?x=1"},  // not a key: ignored later
        {"quenlark://", true, ""},
        {"quenlark:/fractions", false, ""},
        {"quenlarks://fractions", false, ""},
        {"https://fractions", false, ""},
        {"file:///etc/passwd", false, ""},
        {" quenlark://fractions", false, ""},
        {"quenlark", false, ""},
        {"", false, ""},
        {"quenlark://" + std::string(189, 'a'), true, std::string(189, 'a')},  // 200 in all
        {"quenlark://" + std::string(190, 'a'), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.substr(0, 40));
        EXPECT_EQ(classkit::acceptLink(c.link), c.taken);
        // The id is asked for on accepted links alone; for the others the table's id means
        // nothing.
        if (c.taken) {
            EXPECT_EQ(classkit::linkId(c.link), c.id);
        }
    }
}

TEST(ClassroomRules, TheScoreRoundsHalvesUpAndIsLeftOutWithoutAnswers) {
    // 1 right of 8 is 12.5 and becomes 13, and 1 of 200 is 0.5 and becomes 1. Five wrong answers
    // score a real 0, whereas no answers at all give no value, which keeps the two apart and
    // avoids dividing by zero.
    struct Case {
        int right, wrong;
        std::optional<std::int64_t> score;
    } cases[] = {{7, 3, 70}, {1, 7, 13},  {1, 2, 33},  {2, 1, 67},
                 {0, 5, 0},  {5, 0, 100}, {1, 199, 1}, {0, 0, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.right) + "/" + std::to_string(c.wrong));
        EXPECT_EQ(classkit::score(c.right, c.wrong), c.score);
    }
}

TEST(ClassroomRules, TheContentListOffersEachActivityWithItsTitleIdentifierAndLink) {
    // The prefix is joined to the key as it stands, so its final dot belongs to the caller.
    auto items = classkit::classKitContent("org.example.");
    ASSERT_EQ(items.size(), lesson::supportedLessons.size());
    for (auto key : lesson::supportedLessons) {
        SCOPED_TRACE(std::string(key));
        const classkit::LessonData* d = classkit::lessonData(key);
        ASSERT_TRUE(d);
        // Matches are counted instead of stopping at the first, so a doubled entry fails. Together
        // with the equal sizes this leaves no room for an item that belongs to no key.
        int found = 0;
        for (const auto& item : items)
            if (item.identifier == "org.example." + std::string(key)) {
                ++found;
                EXPECT_EQ(item.title, d->title);
                EXPECT_EQ(item.type, "exercise");
                EXPECT_EQ(item.link, "quenlark://" + std::string(key));
            }
        EXPECT_EQ(found, 1);
    }
    // The round count is how many rounds a plan for that activity asks for: the tests below end
    // fractions after 2 and moon after 10.
    struct Rounds {
        const char* key;
        const char* title;
        int rounds;
    } expected[] = {{"geometry", "Angles & Geometry", 10}, {"fractions", "Fractions", 2},
                    {"patterns", "Patterns", 2},           {"vowels", "Missing Vowels", 5},
                    {"remainders", "Remainders", 5},       {"reading", "Reading", 4},
                    {"synonyms", "Synonyms & Ants.", 4},   {"earth", "The Earth", 10}};
    for (const auto& r : expected) {
        // This has to stop the test on null, because the next lines read through the pointer.
        ASSERT_TRUE(classkit::lessonData(r.key));
        EXPECT_EQ(classkit::lessonData(r.key)->title, r.title);
        EXPECT_EQ(classkit::lessonData(r.key)->rounds, r.rounds) << r.key;
    }
    EXPECT_FALSE(classkit::lessonData("dragons"));
}

// The program on the classroom build: an iPad-shaped window, iOS 12.4 from the platform stand-in,
// and stand-in activities, so that every round is one tap.
class ClassroomTest : public testing_support::ParentsFixture {
  protected:
    void SetUp() override {
        ParentsFixture::SetUp();
        // 1024 by 768 is about 1.33, below the 1.46 limit. The platform is set after this line
        // because it belongs to the engine just made.
        makeEngine(1024, 768);
        e().os().setPlatform("iOS", "12.4");
        app::fileHandler::setValue("profile_setting1_1", false);  // no level-up between rounds
    }
    // Starts the program (with a launch link, or none) and runs the splash; the menu shows at
    // once after it.
    void launch(const std::string& link = "", const std::string& build = "ios") {
        app::Options o;
        // A fixed seed makes each run repeat the same choices.
        o.seed = 9;
        o.build = build;
        o.link = link;
        app::startUp(o);
        for (auto key : {"fractions", "moon", "graphs", "spelling"})
            e().scenes().registerScene(key, [k = std::string(key)] {
                return std::make_shared<app::activities::StandIn>(k);
            });
        // The extra 50 ms carries the clock past the end of the splash, so the menu can be checked
        // straight away.
        advance(app::splash::kChainMs + 50);
        ASSERT_EQ(e().scenes().currentName(), "selectLevel");
    }
    Calls& calls() {
        auto* c = e().os().recordingClassroom();
        EXPECT_TRUE(c);
        // Without a recorder the expectation above fails, and this empty list lets the test go on
        // instead of reading through null. It is static because a reference to it leaves the
        // method.
        static Calls none;
        return c ? c->calls : none;
    }
    // The calls since the last look.
    Calls fresh() {
        Calls all = calls();
        // seen_ is the index of the first call not yet looked at. This relies on the log growing
        // at its end; for a new engine, whose log is empty, seen_ has to go back to 0 first.
        Calls out(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return out;
    }
    // Takes the route of a link that reaches the program while it is running, in contrast to the
    // launch link in the options.
    void link(const std::string& url) { e().runtime().system({"applicationOpen", url}); }
    std::shared_ptr<app::activities::StandIn> activity() {
        return std::dynamic_pointer_cast<app::activities::StandIn>(e().scenes().current());
    }
    // Waits for the watcher to take a pending link and the activity to be ready and set up.
    void settle() { advance(classkit::kPollMs + classkit::kOpenDelay + 300); }
    // Answers the current round and waits for the next call of nextGame.
    void answer(bool right) {
        auto a = activity();
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(a);
        tapObject(*(right ? a->rightButton() : a->wrongButton()));
        // After this pause the next round has been asked for, so the progress call for the answer
        // is already in the log when the method returns.
        advance(app::activities::StandIn::kAnswerPause);
    }
    // Looks at the direct children of the stage, where the banners are expected, and skips those
    // already removed.
    int banners(const std::string& name) {
        int n = 0;
        for (auto& c : e().stage().children())
            if (auto img = std::dynamic_pointer_cast<eng::Image>(c))
                n += img->path() == "images/core/" + name + ".png" && !img->removed();
        return n;
    }
    std::size_t seen_ = 0;
};

TEST_F(ClassroomTest, OnlyTheOpenGateRegistersTheContentAndTakesLinks) {
    // Two version limits meet here: from 11.4 the classroom exists, and from 12.2 activities can
    // also be marked complete. So 12.1.9 registers the content but cannot complete anything.
    struct Case {
        const char* build;
        int w, h;
        const char* system;
        const char* version;
        bool classroom, canMarkComplete;
    } cases[] = {
        {"ios", 1024, 768, "iOS", "12.4", true, true},
        {"ios", 1024, 768, "iOS", "12.2", true, true},
        {"ios", 1024, 768, "iOS", "12.1.9", true, false},
        {"ios", 1024, 768, "iOS", "11.3", false, false},
        {"ios", 1024, 768, "Linux", "12.4", false, false},
        {"ios", 2436, 1125, "iOS", "12.4", false, false},  // a phone
        {"android", 1024, 768, "iOS", "12.4", false, false},
        {"generic", 1024, 768, "iOS", "12.4", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.build) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) +
                     " " + c.system + " " + c.version);
        restart(c.w, c.h);
        // The restart brings a new engine with an empty log and its own platform, so the position
        // and the platform are both set again before the launch.
        seen_ = 0;
        e().os().setPlatform(c.system, c.version);
        launch("quenlark://fractions", c.build);
        // The object exists exactly when the gate is open, which is why the next check on it sits
        // behind a condition.
        ASSERT_EQ(classkit::classKit() != nullptr, c.classroom);
        if (c.classroom) {
            EXPECT_EQ(classkit::classKit()->canMarkComplete, c.canMarkComplete);
        }
        // A second link follows closely on the launch link. With the gate open it must not
        // displace the first; with the gate shut neither may have any effect.
        link("quenlark://moon");
        settle();
        auto* rec = e().os().recordingClassroom();
        if (c.classroom) {
            // Stops the test if the log is empty, as the next line reads its first entry.
            ASSERT_FALSE(calls().empty());
            EXPECT_EQ(calls()[0], "register 18 items");
            EXPECT_EQ(rec->content.size(), 18u);
            EXPECT_EQ(rec->activity, "org.tillowby.fractions") << "the launch link was taken";
            EXPECT_EQ(e().scenes().currentName(), "fractions");
        } else {
            EXPECT_EQ(calls(), Calls{}) << "nothing reaches the service";
            EXPECT_EQ(e().scenes().currentName(), "selectLevel");
            EXPECT_FALSE(lesson::hideExitButton()) << "no plan started";
        }
        // Each row starts the program anew, so what this one left in the program's state is
        // dropped first.
        app::resetState();
    }
}

TEST_F(ClassroomTest, ALaunchLinkWaitsForTheMenuThenPlaysItsPlanAndReportsEveryStep) {
    app::Options o;
    o.seed = 9;
    o.build = "ios";
    o.link = "quenlark://fractions";
    // Started by hand, not by launch(), because launch() would already have run the splash on
    // which the link has to wait.
    app::startUp(o);
    e().scenes().registerScene(
        "fractions", [] { return std::make_shared<app::activities::StandIn>("fractions"); });
    // The content is registered during the start itself, before the splash has run, while the link
    // stays pending.
    EXPECT_EQ(fresh(), Calls{"register 18 items"});
    EXPECT_TRUE(classkit::linkPending());

    // Nothing happens on the splash, however long the watcher looks.
    advance(app::splash::kChainMs - 100);
    ASSERT_FALSE(app::core::loaded());
    EXPECT_EQ(fresh(), Calls{});
    EXPECT_TRUE(classkit::linkPending());
    // 150 ms after a point 100 ms short of the end is 50 ms past the splash.
    advance(150);
    ASSERT_TRUE(app::core::loaded());

    // The next look takes it, and 500 ms later the activity is asked for.
    const double shown = elapsed();
    while (classkit::linkPending() && elapsed() < shown + 1100) advance(eng::Engine::kFrameMs);
    // The loop above steps frame by frame, so the moment at which the link was taken is known to
    // within one frame.
    ASSERT_FALSE(classkit::linkPending());
    const double taken = elapsed();
    // The clock stops 40 ms short of the delay and then goes 40 ms past it, which pins the request
    // to its time from both sides.
    advance(classkit::kOpenDelay - 40);
    EXPECT_EQ(fresh(), Calls{});
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    advance(80);
    EXPECT_EQ(fresh(), (Calls{"create org.tillowby.fractions", "start org.tillowby.fractions"}))
        << "the service answers on the next frame";
    // At worst the link arrives just after a look, and then it waits one full polling period, plus
    // a frame.
    EXPECT_LE(taken - shown, classkit::kPollMs + eng::Engine::kFrameMs);

    // The one-activity plan: the start banner and the activity, and its first call reports 0.
    EXPECT_EQ(banners("lesson_start"), 1);
    EXPECT_EQ(e().scenes().currentName(), "fractions");
    ASSERT_EQ(lesson::plan().size(), 1u);
    EXPECT_EQ(lesson::plan()[0].activity, "fractions");
    // Two rounds, as the lesson data gives for fractions.
    EXPECT_EQ(lesson::plan()[0].wanted, 2);
    EXPECT_TRUE(lesson::fromClasskit());
    EXPECT_EQ(lesson::ckName(), "fractions");
    advance(300);
    // Progress is the share of rounds finished when a new one is asked for: 0 of 2 at the first
    // call, then 0.5 after one answer and 1 after two.
    EXPECT_EQ(fresh(), (Calls{"progress 0", "save"}));

    answer(true);
    EXPECT_EQ(fresh(), (Calls{"progress 0.5", "save"}));
    answer(false);
    // A wrong answer moves the progress on like a right one and counts only in the score, here 1
    // of 2. The end sends progress 1 a second time, and the score, completion and stop share one
    // save that must come last.
    EXPECT_EQ(fresh(), (Calls{"progress 1", "save", "score Score 50/100 org.tillowby.fractions",
                              "progress 1", "complete org.tillowby.fractions",
                              "stop org.tillowby.fractions", "save"}));
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_FALSE(lesson::fromClasskit());
    EXPECT_EQ(lesson::ckRight(), 0);
    EXPECT_EQ(lesson::ckWrong(), 0);
    EXPECT_EQ(lesson::ckName(), "fractions") << "kept after the plan";
    // A further second shows the finish banner and proves that nothing is reported after the stop.
    advance(1000);
    EXPECT_EQ(banners("lesson_finish"), 1);
    EXPECT_EQ(fresh(), Calls{});
}

TEST_F(ClassroomTest, EveryAnswerOfThePlanCountsTowardsTheScoreAndCompletionWaitsFor12Point2) {
    // Replaces the 12.4 of SetUp, and has to do so before the program starts.
    e().os().setPlatform("iOS", "12.1");
    launch();
    link("quenlark://moon");
    settle();
    ASSERT_EQ(e().scenes().currentName(), "moon");
    // Drops the calls made so far, so that the count of 18 below covers the answers alone.
    fresh();
    // 7 right and 3 wrong over the ten rounds; an answer recorded for another activity counts too.
    for (bool right : {true, false, true, true, false, true, true, true, false}) answer(right);
    // The nine answers gave 6 right and 3 wrong; this one, for an activity outside the plan, makes
    // it 7.
    app::core::stats::addStat("graphs", "correct");
    app::core::stats::addStat("moon", "played");  // no answer
    EXPECT_EQ(lesson::ckRight(), 7);
    EXPECT_EQ(lesson::ckWrong(), 3);
    Calls c = fresh();
    // Nine answers make two calls each, a progress and a save, so the ninth progress stands at
    // index 16. The two added stats send nothing by themselves.
    ASSERT_EQ(c.size(), 18u);
    EXPECT_EQ(c[16], "progress 0.9");
    answer(true);  // the tenth round's answer: 8 right and 3 wrong, score 73
    // 8 right of 11 is 72.7, rounded to 73.
    EXPECT_EQ(fresh(), (Calls{"progress 1", "save", "score Score 73/100 org.tillowby.moon",
                              "progress 1", "stop org.tillowby.moon", "save"}))
        << "no completion below 12.2";
}

TEST_F(ClassroomTest, APlanWithoutAnAnswerEndsWithoutAScore) {
    launch();
    link("quenlark://fractions");
    settle();
    fresh();
    // Rounds that end without an answer (spelling's word length does that): the round driver only.
    for (int i = 0; i < 2; ++i) {
        // Asks for the next round as an activity does, but records no answer. Both counts stay at
        // 0, so the score call is missing from the list while progress, completion and stop are
        // still sent.
        app::g().nextGame();
        advance(100);
    }
    EXPECT_EQ(fresh(),
              (Calls{"progress 0.5", "save", "progress 1", "save", "progress 1",
                     "complete org.tillowby.fractions", "stop org.tillowby.fractions", "save"}));
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
}

TEST_F(ClassroomTest, LinksWaitWhileAnOverlayIsOpenAndUnknownOnesAreIgnored) {
    launch();
    fresh();
    // The parents' area is open: the link waits, however long.
    app::core::showParentsView();
    ASSERT_TRUE(screen("parents"));
    link("quenlark://moon");
    link("quenlark://graphs");  // dropped: another is pending
    // If the watcher ignored the overlay, the request would show in the log during this wait.
    advance(6000);
    EXPECT_EQ(fresh(), Calls{});
    EXPECT_TRUE(screen("parents")) << "the grown-up's screen stays as it is";
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    app::core::back();  // as its exit picture does (this build has no back key)
    ASSERT_FALSE(screen("parents"));
    settle();
    // The plan is for moon, the first of the two links: a pending link is kept and a later one
    // does not overwrite it.
    EXPECT_EQ(fresh(),
              (Calls{"create org.tillowby.moon", "start org.tillowby.moon", "progress 0", "save"}));
    EXPECT_EQ(e().scenes().currentName(), "moon");
    advance(300);
    fresh();

    // Links this program does not take, or whose key is no activity, change nothing and do not
    // hold the next link back.
    for (const char* url : {"https://tillowby.org/moon", "quenlark://dragons",
                            "quenlark://graphs/1", "quenlark://"}) {
        SCOPED_TRACE(url);
        // The first address fails at its prefix. The other three pass that test, but "dragons",
        // "graphs/1" and an empty id are no activity keys.
        link(url);
        settle();
        EXPECT_EQ(fresh(), Calls{});
        EXPECT_EQ(lesson::ckName(), "moon");
        // The place for a pending link must be free again, because a link that stayed in it would
        // cause the next good one to be dropped.
        EXPECT_FALSE(classkit::linkPending());
    }
    link("QUENLARK://graphs");
    settle();
    // Moon's plan was still running and is replaced without a stop call of its own.
    EXPECT_EQ(fresh(), (Calls{"create org.tillowby.graphs", "start org.tillowby.graphs",
                              "progress 0", "save"}));
}

TEST_F(ClassroomTest, TheRunningPlansOwnLinkIsIgnoredAndOpensANewPlanOnceItHasEnded) {
    launch();
    link("quenlark://fractions");
    settle();
    answer(true);
    fresh();
    // The pointer is kept so that the same activity object, not merely one of the same name, can
    // be required afterwards.
    auto before = activity();
    link("quenlark://fractions");
    // Waiting twice also catches a link that was held back and taken at a later look.
    settle();
    settle();
    EXPECT_EQ(fresh(), Calls{});
    EXPECT_EQ(activity(), before) << "the activity goes on";
    // The first answer had started the second round, so 2 means that the link added no round and
    // did not reset the plan.
    EXPECT_EQ(lesson::plan()[0].started, 2);
    EXPECT_EQ(lesson::ckRight(), 1);

    answer(true);  // the plan ends
    ASSERT_EQ(e().scenes().currentName(), "selectLevel");
    // Within the guard time after a start no plan is set up, so the new link has to come later
    // than that.
    advance(3000);  // past the start guard as well
    fresh();
    link("quenlark://fractions");
    settle();
    EXPECT_EQ(fresh(), (Calls{"create org.tillowby.fractions", "start org.tillowby.fractions",
                              "progress 0", "save"}));
    EXPECT_TRUE(lesson::fromClasskit());
    EXPECT_EQ(lesson::ckRight(), 0);
}

TEST_F(ClassroomTest, ALinkToAnotherActivityReplacesThePlanAndStartsItsCountsAtZero) {
    launch();
    link("quenlark://moon");
    settle();
    answer(true);
    answer(false);
    ASSERT_EQ(lesson::ckRight(), 1);
    // Goes past the start guard of the moon plan, or the new plan would not be set up.
    advance(3000);
    fresh();
    link("quenlark://fractions");
    settle();
    EXPECT_EQ(fresh(), (Calls{"create org.tillowby.fractions", "start org.tillowby.fractions",
                              "progress 0", "save"}))
        << "the replaced activity gets no score";
    EXPECT_EQ(e().scenes().currentName(), "fractions");
    EXPECT_EQ(lesson::ckRight(), 0);
    EXPECT_EQ(lesson::ckWrong(), 0);
    advance(300);
    answer(true);
    answer(true);
    Calls c = fresh();
    ASSERT_FALSE(c.empty());
    // Moon had 1 right and 1 wrong. Had those been carried over, the two right answers here would
    // make 3 of 4 and a score of 75.
    EXPECT_NE(std::find(c.begin(), c.end(), "score Score 100/100 org.tillowby.fractions"), c.end())
        << "only the new plan's answers";
}

TEST_F(ClassroomTest, ALinkForTheActivityAlreadyShownLetsItGoOn) {
    launch();
    // Opened without a plan, so its rounds send nothing to the classroom until the link arrives.
    e().scenes().gotoScene("moon");
    advance(300);
    auto moon = activity();
    ASSERT_TRUE(moon);
    answer(true);
    ASSERT_EQ(moon->round(), 2);
    fresh();
    link("quenlark://moon");
    settle();
    // There is no progress 0 yet: that call comes when a round is asked for, and the link leaves
    // the round under way alone.
    EXPECT_EQ(fresh(), (Calls{"create org.tillowby.moon", "start org.tillowby.moon"}));
    EXPECT_EQ(activity(), moon) << "no scene change";
    EXPECT_EQ(banners("lesson_start"), 1);
    // Starting a plan sets a timer that removes a scene; after this wait it has run, and the
    // activity on show must still be loaded.
    advance(lesson::kRemoveAfter);
    EXPECT_TRUE(e().scenes().isLoaded("moon")) << "the removal timer leaves the current scene";
    EXPECT_EQ(lesson::plan()[0].started, 0) << "the round under way is not counted";
    answer(true);
    EXPECT_EQ(fresh(), (Calls{"progress 0", "save"})) << "the next round is the plan's first";
    // The activity counts its own rounds, so it is at its third while the plan is at its first.
    EXPECT_EQ(moon->round(), 3);
}

TEST_F(ClassroomTest, TheServiceAnsweringTwiceSetsThePlanUpOnce) {
    launch();
    fresh();
    // Called directly, as if the service had answered, with no link before it. No activity was
    // created, which leaves the identifier after "start " empty.
    classkit::startClassKitLesson("moon");
    advance(100);
    classkit::startClassKitLesson("moon");
    advance(300);
    // Both answers start the classroom activity, but the plan is set up by the first one alone, so
    // there is one progress and one banner.
    EXPECT_EQ(fresh(), (Calls{"start ", "start ", "progress 0", "save"}));
    EXPECT_EQ(banners("lesson_start"), 1);
    EXPECT_EQ(lesson::plan()[0].started, 1);
    // The clock is now beyond the guard counted from the first start, and the next call may
    // replace the plan.
    advance(classkit::kStartGuard);
    classkit::startClassKitLesson("graphs");
    advance(300);
    EXPECT_EQ(e().scenes().currentName(), "graphs") << "after 2000 ms a plan is set up again";
}

TEST_F(ClassroomTest, TheLessonBuildersPlanStopsTheClassroomActivityWithoutAScore) {
    launch();
    link("quenlark://moon");
    settle();
    answer(true);
    fresh();
    // The grown-up's screens are open over the plan's activity (the service's answer came while
    // they opened), and the Lesson Builder starts a plan of its own.
    app::core::showParentsView();
    // The Lesson Builder is reached from the parents' screen, so that one must be open first.
    press(open("parents"), "lesson");
    for (auto& t : testing_support::findAll<eng::ImageButton>(open("lessonBuilder")))
        if (t->fields.text("activity") == "graphs") {
            tapObject(*t);
            // One tap chooses the activity; the loop stops there and does not go on through
            // buttons found before the tap.
            break;
        }
    press(open("lessonBuilder"), "runLesson");
    // Moon had one of its ten rounds answered, so it is stopped and saved without a score or
    // completion. This has to happen before the new plan clears the classroom state.
    EXPECT_EQ(fresh(), (Calls{"stop org.tillowby.moon", "save"}));
    EXPECT_FALSE(lesson::fromClasskit());
    EXPECT_EQ(lesson::ckRight(), 0);
    ASSERT_EQ(lesson::plan().size(), 1u);
    EXPECT_EQ(lesson::plan()[0].activity, "graphs");
    advance(300);
    // A single answer is enough to end this plan.
    answer(true);
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    EXPECT_EQ(fresh(), Calls{}) << "the grown-up's plan reports nothing";
}

TEST_F(ClassroomTest, OnTheDesktopBuildALaunchLinkDoesNothing) {
    // A kernel's version, set together with a build other than "ios", so the gate has more than
    // one reason to stay shut.
    e().os().setPlatform("Linux", "6.1.0-18-amd64");
    launch("quenlark://fractions", "generic");
    advance(5000);
    EXPECT_EQ(calls(), Calls{});
    EXPECT_FALSE(classkit::classKit());
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
    // Answers are not counted either.
    e().scenes().gotoScene("fractions");
    advance(300);
    answer(true);
    // The right answers are counted for a classroom plan, and none is running here.
    EXPECT_EQ(lesson::ckRight(), 0);
}

}  // namespace
