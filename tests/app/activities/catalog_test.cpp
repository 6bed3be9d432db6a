// The catalog of the eighteen activities against every other list of their keys (menu, lesson
// plans, reports, teaching slides and options), and the registry that gives each key its scene.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "activities/catalog.h"
#include "activities/registry.h"
#include "core/lesson.h"
#include "core/stats.h"
#include "edu/option_forms.h"
#include "edu/slides.h"
#include "selectLevel.h"
#include "support/activity_fixture.h"
#include "support/standin.h"

namespace {

using app::activities::findActivity;
using app::activities::kCatalog;
using app::activities::Subject;

// A set drops repeats, so a size of eighteen means eighteen different keys. The views point into
// kCatalog and copy no text.
std::set<std::string_view> catalogKeys() {
    std::set<std::string_view> keys;
    for (const auto& e : kCatalog) keys.insert(e.key);
    return keys;
}

template <class List>
std::set<std::string_view> asSet(const List& list) {
    // Order and repeats are lost here, so comparing two such sets checks membership alone.
    return std::set<std::string_view>(list.begin(), list.end());
}

TEST(ActivityCatalog, HoldsEighteenKeysSixPerSubjectInTheMenusOrder) {
    EXPECT_EQ(catalogKeys().size(), 18u);
    // The subjects stand in the order of the rows of tileOrder, since the index r picks from both.
    const Subject subjects[] = {Subject::Math, Subject::Language, Subject::Science};
    for (std::size_t r = 0; r < 3; ++r) {
        std::vector<std::string_view> row;
        for (const auto& e : kCatalog)
            if (e.subject == subjects[r]) row.push_back(e.key);
        const auto& tiles = app::selectLevel::tileOrder[r].tiles;
        // Compared as vectors, so order and repeats count too: the math row has to begin with
        // "fractions", then "remainders". The row's label names the one that differs.
        EXPECT_EQ(row, std::vector<std::string_view>(tiles.begin(), tiles.end()))
            << app::selectLevel::tileOrder[r].label;
    }
}

TEST(ActivityCatalog, AgreesWithTheMenuThePlansAndTheReports) {
    EXPECT_EQ(asSet(app::selectLevel::games), catalogKeys());
    EXPECT_EQ(asSet(app::core::lesson::supportedLessons), catalogKeys());
    const auto& lessons = app::core::stats::reportLessons;
    EXPECT_EQ(asSet(lessons), catalogKeys());
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        const auto* entry = findActivity(lessons[i]);
        // Must stop the test on a null entry, because the next line reads through the pointer.
        ASSERT_TRUE(entry) << lessons[i];
        EXPECT_EQ(entry->title, app::core::stats::reportLessonTitles[i]) << lessons[i];
    }
    // The menu is a scene but not an activity, so its key must find nothing.
    EXPECT_FALSE(findActivity("selectLevel"));
}

TEST(ActivityCatalog, FifteenActivitiesHaveATeachingPanelAndOnlyTheyHaveOptionForms) {
    std::set<std::string_view> panels;
    for (const auto& s : app::edu::slideCounts) {
        EXPECT_TRUE(findActivity(s.key)) << s.key;
        panels.insert(s.key);
    }
    std::set<std::string_view> without;
    for (auto key : catalogKeys())
        if (!panels.count(key)) without.insert(key);
    // This also fixes the fifteen of the test's name: the panels' keys all lie in the catalog, and
    // eighteen less these three leaves fifteen.
    EXPECT_EQ(without, (std::set<std::string_view>{"punctuation", "reading", "wordprobs"}));
    // Checked in one direction: a form needs a panel, but an activity with a panel may have no
    // form.
    for (const auto& form : app::edu::optionForms())
        EXPECT_TRUE(panels.count(form.key)) << form.key;
}

class ActivityRegistry : public testing_support::ActivityTest {};

TEST_F(ActivityRegistry, EveryKeyOfTheCatalogHasItsOwnSceneOnce) {
    std::set<std::string_view> built;
    for (const auto& b : app::activities::builtActivities()) {
        EXPECT_TRUE(findActivity(b.key)) << b.key << " is not in the catalog";
        // insert reports false in second when the key is already there, which exposes a double
        // registration.
        EXPECT_TRUE(built.insert(b.key).second) << b.key << " is registered twice";
    }
    // The loop above finds registered keys that the catalog lacks; this one finds catalog keys
    // that nothing registers.
    for (const auto& entry : kCatalog) {
        const std::string key(entry.key);
        SCOPED_TRACE(key);
        EXPECT_TRUE(built.count(entry.key)) << "no scene plays it";
        ASSERT_TRUE(e().scenes().isRegistered(key));
        auto scene = go(key);
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->activityKey(), key);
        EXPECT_EQ(std::dynamic_pointer_cast<app::activities::StandIn>(scene), nullptr);
        // Returns to the menu so that the next activity is entered from there and not from the one
        // before it.
        e().scenes().gotoScene("selectLevel");
    }
}

}  // namespace
