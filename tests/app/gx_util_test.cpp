// The toolkit's helpers: unique random numbers (never hanging), shuffling, distance, capitals.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "gx/util.h"
#include "support/app_fixture.h"

namespace {

using app::gx::getUniqueNumbers;

// Checks the helpers for random numbers, order, distance and capitals by calling them directly.
// Random results are tested in two ways: by rules that hold for every draw, such as no repeats,
// and by counts over thousands of draws that must lie near an equal share. The engine fixture is
// needed because the shuffle draws from the engine's own generator.
class GxUtilTest : public testing_support::AppTest {};

// Takes its argument by value, so the caller's order is untouched and results can be compared
// regardless of the order drawn.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(GxUtilTest, UniqueNumbersLeaveOutTheExcludedAndRepeatNothing) {
    // Without 2, the range 1 to 4 holds exactly three numbers, so the outcome is fixed apart from
    // its order.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(sorted(getUniqueNumbers(1, 4, 3, {2})), (std::vector<int>{1, 3, 4}));

    // Three wrong answers from 1 to 10 around a right one: all within range and different.
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) {
        auto v = getUniqueNumbers(1, 10, 3, {7});
        ASSERT_EQ(v.size(), 3u);
        EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), 3u);
        for (int n : v) {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 10);
            EXPECT_NE(n, 7);
            ++seen[n];
        }
    }
    // Every admissible number turns up about equally often (6000 draws over 9 numbers).
    EXPECT_EQ(seen.size(), 9u);
    // 2000 rounds of 3 numbers make 6000 draws; 6000 / 9 is 666 in whole numbers. The tolerance is
    // several times the usual random spread of about 21.
    for (auto [n, k] : seen) EXPECT_NEAR(k, 6000 / 9, 120) << n;
}

TEST_F(GxUtilTest, UniqueNumbersComeInTheOrderDrawn) {
    // With every admissible number taken, each order is equally likely: nothing comes sorted.
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 3000; ++i) ++orders[getUniqueNumbers(1, 4, 3, {2})];
    // Three numbers have 3 * 2 * 1 = 6 orders, so 3000 rounds give about 500 for each.
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, k] : orders) EXPECT_NEAR(k, 500, 90);
}

TEST_F(GxUtilTest, TooFewAdmissibleNumbersGiveThoseThereAre) {
    struct Case {
        int min, max, count;
        std::vector<int> excluded, expected;
    };
    // When the count exceeds what is left, the result is simply shorter. A count of zero or less,
    // or a minimum above the maximum, gives an empty list, and excluded numbers outside the range,
    // like 0 and 5 in the last case, take nothing away.
    const Case cases[] = {
        {1, 4, 5, {2}, {1, 3, 4}},
        {1, 3, 2, {1, 2, 3}, {}},
        {5, 5, 3, {}, {5}},
        {1,
         100,
         4,
         [] {
             std::vector<int> v;
             // Excludes 97 of 100 numbers, leaving three where four are asked for; drawing until
             // four were found would never end.
             for (int i = 1; i <= 97; ++i) v.push_back(i);
             return v;
         }(),
         {98, 99, 100}},
        {1, 10, 0, {}, {}},
        {1, 10, -2, {}, {}},
        {10, 1, 3, {}, {}},
        {-3, -1, 3, {-2, 0, 5}, {-3, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " x" +
                     std::to_string(c.count));
        EXPECT_EQ(sorted(getUniqueNumbers(c.min, c.max, c.count, c.excluded)), c.expected);
    }
}

TEST_F(GxUtilTest, UniqueNumbersFromAHugeRange) {
    // This range holds 4,000,000,001 numbers, more than a 32-bit int can count, so the range's
    // size must not be computed in int.
    auto v = getUniqueNumbers(-2000000000, 2000000000, 50, {0});
    EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), 50u);
    // The whole of a large range, all of it asked for.
    auto all = getUniqueNumbers(1, 20000, 20000, {});
    EXPECT_EQ(all.size(), 20000u);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 20000u);
}

TEST_F(GxUtilTest, ShuffleMakesEveryOrderEquallyLikely) {
    std::map<std::vector<char>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<char> v = {'a', 'b', 'c'};
        app::gx::shuffle(v);
        ++orders[v];
    }
    EXPECT_EQ(orders.size(), 6u);
    // 6000 shuffles over 6 orders give 1000 each. A biased swap scheme would favour some orders by
    // more than 130.
    for (const auto& [order, k] : orders) EXPECT_NEAR(k, 1000, 130);

    std::vector<std::string> none, one = {"x"};
    // Lists of no or one element have nothing to swap and must come back unchanged.
    app::gx::shuffle(none);
    app::gx::shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<std::string>{"x"});
}

TEST_F(GxUtilTest, ShuffleDrawsFromTheOneGenerator) {
    std::vector<int> a = {1, 2, 3, 4, 5, 6, 7, 8};
    e().random().seed(99);
    app::gx::shuffle(a);
    std::vector<int> b = {1, 2, 3, 4, 5, 6, 7, 8};
    // The same seed gives the same order only if the shuffle takes its randomness from this
    // generator and no other.
    e().random().seed(99);
    app::gx::shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(sorted(a), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(GxUtilTest, DistanceBetweenTwoPoints) {
    EXPECT_DOUBLE_EQ(app::gx::distanceBetween(0, 0, 3, 4), 5);
    // Here both differences are negative, -3 and -4; the distance is still 5.
    EXPECT_DOUBLE_EQ(app::gx::distanceBetween(10, 10, 7, 6), 5);
    EXPECT_DOUBLE_EQ(app::gx::distanceBetween(2, 2, 2, 2), 0);
}

TEST_F(GxUtilTest, FirstToUpperChangesOnlyALowerCaseLetter) {
    // Only the first byte is considered: a leading space is not skipped, an empty string stays
    // empty, and the last case, which begins with a byte outside ASCII, is returned unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"earth", "Earth"},
        {"a", "A"},
        {"zebra crossing", "Zebra crossing"},
        {"Earth", "Earth"},
        {"9 lives", "9 lives"},
        {" earth", " earth"},
        {"", ""},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(app::gx::firstToUpper(in), out) << in;
}

}  // namespace
