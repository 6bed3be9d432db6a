// Report figures: grades, mastery, trends, subject scores and minutes in words at their edges; the
// reading of stored dates; which rows are recent, also across a change of the clocks; and the
// report record of a child, with and without rows, over a database that cannot be opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "core/core.h"
#include "core/report.h"
#include "core/stats.h"
#include "support/app_fixture.h"
#include "support/local_time.h"

namespace stats = app::core::stats;
using stats::LessonRecord;
using stats::Lessons;
using testing_support::localTime;

namespace {

// ---- The figures' tables ---------------------------------------------------------------------

struct Answers {
    std::int64_t right, wrong;
    const char* expected;
};

TEST(ReportFigures, GradesChangeExactlyAtTheirBands) {
    const Answers cases[] = {
        {9, 0, "--"},   {0, 9, "--"},   {10, 0, "A+"},  {49, 1, "A+"},  {98, 2, "A+"},
        {97, 3, "A"},   {93, 7, "A"},   {92, 8, "A-"},  {90, 10, "A-"}, {89, 11, "B+"},
        {88, 12, "B+"}, {87, 13, "B"},  {83, 17, "B"},  {82, 18, "B-"}, {80, 20, "B-"},
        {79, 21, "C+"}, {78, 22, "C+"}, {77, 23, "C"},  {73, 27, "C"},  {72, 28, "C-"},
        {70, 30, "C-"}, {69, 31, "D+"}, {68, 32, "D+"}, {67, 33, "D"},  {63, 37, "D"},
        {62, 38, "D-"}, {60, 40, "D-"}, {59, 41, "F"},  {0, 10, "F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stats::gradeLetter(c.right, c.wrong), c.expected) << c.right << "/" << c.wrong;
}

TEST(ReportFigures, MasteryNeedsEnoughAnswersBeforeItLooksAtThePercent) {
    const Answers cases[] = {
        {5, 0, "Not Started"},        {0, 5, "Not Started"},
        {6, 0, "Needs Practice"},     {25, 0, "Needs Practice"},
        {26, 0, "Needs Improvement"}, {19, 7, "Needs Improvement"},   // 73 %
        {18, 8, "Needs Practice"},    {50, 0, "Needs Improvement"},   // 50 answers: not over 50
        {41, 10, "Satisfactory"},     {40, 11, "Needs Improvement"},  // 80.4 % and 78.4 %
        {117, 13, "Mastered"},        {120, 0, "Satisfactory"},       // 120: not over 120
        {109, 12, "Mastered"},        {108, 13, "Satisfactory"},      // 90.1 % and 89.3 %
    };
    for (const auto& c : cases)
        EXPECT_EQ(stats::masteryStatus(c.right, c.wrong), c.expected) << c.right << "/" << c.wrong;
}

TEST(ReportFigures, TrendNeedsTenRecentAnswers) {
    struct Case {
        std::int64_t right, wrong;
        int trend;
    } cases[] = {
        {17, 3, 1}, {9, 0, 0}, {0, 9, 0},  {10, 0, 2}, {9, 1, 2},
        {8, 2, 1},  {7, 3, 0}, {6, 4, -1}, {5, 5, -2}, {0, 10, -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stats::trendValue(c.right, c.wrong), c.trend) << c.right << "/" << c.wrong;
}

TEST(ReportFigures, SubjectScoresWeighEachActivityBySixthsAndRoundToOneDecimal) {
    auto score = [](int subject, std::initializer_list<std::tuple<const char*, int, int>> rows) {
        Lessons lessons;
        for (auto [key, right, wrong] : rows) {
            LessonRecord r;
            r.right = right;
            r.wrong = wrong;
            lessons[key] = r;
        }
        return stats::computeSubjectScore(subject, lessons);
    };
    EXPECT_DOUBLE_EQ(score(1, {{"geometry", 90, 10}}), 12.5) << "Satisfactory: 75 points";
    EXPECT_DOUBLE_EQ(score(1, {{"geometry", 117, 13}}), 16.7) << "Mastered: 100 points";
    EXPECT_DOUBLE_EQ(score(1, {{"geometry", 3, 0}}), 1.7) << "10 x 1 x 1/6";
    EXPECT_DOUBLE_EQ(score(1, {{"geometry", 0, 30}}), 0);
    EXPECT_DOUBLE_EQ(score(1, {{"geometry", 50, 40}}), 4.6) << "over 80: 50 x 5/9 / 6";
    EXPECT_DOUBLE_EQ(score(1, {{"geometry", 40, 25}}), 4.1) << "over 60: 40 x 8/13 / 6";
    EXPECT_DOUBLE_EQ(score(1, {{"geometry", 30, 15}}), 3.3) << "over 40: 30 x 2/3 / 6";
    EXPECT_DOUBLE_EQ(score(1, {{"geometry", 15, 10}}), 2) << "over 20: 20 x 3/5 / 6";
    EXPECT_DOUBLE_EQ(score(1, {{"geometry", 10, 10}}), 0.8) << "up to 20: 10 x 1/2 / 6";
    EXPECT_DOUBLE_EQ(score(1, {{"geometry", 117, 13}, {"fractions", 90, 10}}), 29.2);
    EXPECT_DOUBLE_EQ(score(1, {{"geometry", 121, 0},
                               {"fractions", 121, 0},
                               {"graphs", 121, 0},
                               {"patterns", 121, 0},
                               {"remainders", 121, 0},
                               {"wordprobs", 121, 0}}),
                     100);
    // Only the subject's own activities count.
    EXPECT_DOUBLE_EQ(score(2, {{"geometry", 121, 0}}), 0);
    EXPECT_DOUBLE_EQ(score(3, {{"moon", 121, 0}, {"vowels", 121, 0}}), 16.7);
    EXPECT_DOUBLE_EQ(score(0, {{"geometry", 121, 0}}), 0);
    EXPECT_DOUBLE_EQ(score(4, {{"geometry", 121, 0}}), 0);
}

TEST(ReportFigures, MinutesInWords) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 minutes"},
        {1, "1 minute"},
        {2, "2 minutes"},
        {45, "45 minutes"},
        {59, "59 minutes"},
        {60, "1 hour, 0 minutes"},
        {61, "1 hour, 1 minute"},
        {119, "1 hour, 59 minutes"},
        {120, "2 hours, 0 minutes"},
        {150, "2 hours, 30 minutes"},
        {1501, "25 hours, 1 minute"},
    };
    for (auto [minutes, text] : cases) EXPECT_EQ(stats::formatMinutes(minutes), text) << minutes;
}

TEST(ReportFigures, StoredDatesAreReadAsThreeRunsOfDigitsNamingARealDay) {
    auto read = [](const std::string& s) {
        auto d = stats::parseDate(s);
        return d ? std::to_string(d->year) + "/" + std::to_string(d->month) + "/" +
                       std::to_string(d->day)
                 : std::string("none");
    };
    EXPECT_EQ(read("2024-03-07"), "2024/3/7");
    EXPECT_EQ(read("2024-3-7"), "2024/3/7");
    EXPECT_EQ(read("2024-02-29"), "2024/2/29");
    for (const char* bad :
         {"", "2024-03", "2024/03/07", "2024-03-07 ", " 2024-03-07", "x2024-03-07", "2024--03-07",
          "2024-02-30", "2023-02-29", "2024-13-01", "2024-00-10", "0-01-01", "2024-03-0",
          "99999999999-01-01", "yesterday"}) {
        EXPECT_EQ(read(bad), "none") << '"' << bad << '"';
        EXPECT_FALSE(stats::dateToTime(bad)) << '"' << bad << '"';
    }
}

// ---- Time zones -------------------------------------------------------------------------------

// Runs the test in a time zone of its own, and puts the earlier one back.
class InTimeZone {
  public:
    explicit InTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~InTimeZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> saved_;
};

// US Eastern time without the zone database: clocks go forward on the second Sunday of March
// and back on the first Sunday of November.
constexpr const char* kEastern = "EST5EDT,M3.2.0,M11.1.0";

TEST(ReportFigures, ADateIsLocalMidnightWithTheDaylightSavingOfThatDay) {
    InTimeZone tz(kEastern);
    // 2024-03-10 begins in standard time (UTC-5), 2024-03-11 in summer time (UTC-4).
    EXPECT_EQ(stats::dateToTime("2024-03-10"), std::time_t{1710046800});
    EXPECT_EQ(stats::dateToTime("2024-03-11"), std::time_t{1710129600});
    EXPECT_EQ(*stats::dateToTime("2024-03-11") - *stats::dateToTime("2024-03-10"), 23 * 3600);
}

TEST(ReportFigures, RecentMeansTodayTheTwoDaysBeforeOrLater) {
    const stats::CalendarDate today{2024, 3, 1};
    EXPECT_TRUE(stats::isRecent("2024-03-01", today));
    EXPECT_TRUE(stats::isRecent("2024-02-29", today));
    EXPECT_TRUE(stats::isRecent("2024-02-28", today));
    EXPECT_FALSE(stats::isRecent("2024-02-27", today));
    EXPECT_TRUE(stats::isRecent("2024-03-02", today)) << "a row dated in the future";
    EXPECT_TRUE(stats::isRecent("2025-01-01", today));
    EXPECT_TRUE(stats::isRecent("2024-01-01", {2024, 1, 3}));
    EXPECT_TRUE(stats::isRecent("2023-12-31", {2024, 1, 2})) << "across a year";
    EXPECT_FALSE(stats::isRecent("2023-12-30", {2024, 1, 2}));
    EXPECT_FALSE(stats::isRecent("not a date", today));
}

// ---- The report record -------------------------------------------------------------------------

class ReportRecord : public testing_support::AppTest {
  protected:
    void start(std::time_t now) {
        e().setWallTime(now);
        app::core::load();
    }
    void row(int slot, const char* lesson, const char* date, int right, int wrong, int minutes) {
        stats::init(slot, lesson, date, minutes, right, wrong);
    }
};

void expectNoRows(const stats::UserReport& r) {
    EXPECT_EQ(r.totalTime, 0);
    EXPECT_EQ(r.totalAnswered, 0);
    EXPECT_EQ(r.mastered, "0 / 18");
    EXPECT_EQ(r.subjectScore, (std::array<double, 3>{0, 0, 0}));
    ASSERT_EQ(r.lessons.size(), 18u);
    for (std::size_t i = 0; i < stats::reportLessons.size(); ++i) {
        const LessonRecord& l = r.lessons.at(std::string(stats::reportLessons[i]));
        EXPECT_EQ(l.pretty, stats::reportLessonTitles[i]);
        EXPECT_EQ(l.grade, "--");
        EXPECT_EQ(l.mastery, "Not Started");
        EXPECT_EQ(l.trend, 0);
        EXPECT_TRUE(l.history.empty());
        EXPECT_FALSE(l.lastPlayed);
    }
}

TEST_F(ReportRecord, AChildWithoutRowsHasEighteenUnstartedActivities) {
    start(localTime(2024, 3, 14, 10, 0));
    row(2, "geometry", "2024-03-14", 50, 0, 5);  // another child's
    expectNoRows(stats::buildUserReport(1));
}

TEST_F(ReportRecord, TotalsHistoryAndFiguresComeFromTheChildsRows) {
    start(localTime(2024, 3, 14, 10, 0));
    row(1, "geometry", "2024-03-01", 60, 5, 20);
    row(1, "geometry", "2024-03-14", 57, 8, 30);  // 117 / 13 in all: Mastered
    row(1, "geometry", "2024-03-10", 0, 0, 1);
    row(1, "geometry", "2024-03-10", 0, 0, 2);    // a later session of the same day
    row(1, "fractions", "2024-03-13", 17, 3, 4);  // recent: trend 1
    row(1, "fractions", "2024-02-01", 0, 40, 4);  // old: counts in the totals, not the trend
    row(1, "chess", "2024-03-14", 7, 2, 9);       // none of the eighteen
    row(3, "geometry", "2024-03-14", 1, 1, 1);    // another child's

    stats::UserReport r = stats::buildUserReport(1);
    EXPECT_EQ(r.totalTime, 20 + 30 + 1 + 2 + 4 + 4 + 9);
    EXPECT_EQ(r.totalAnswered, 65 + 65 + 20 + 40 + 9);
    EXPECT_EQ(r.mastered, "1 / 18");

    const LessonRecord& g = r.lessons.at("geometry");
    EXPECT_EQ(g.right, 117);
    EXPECT_EQ(g.wrong, 13);
    EXPECT_EQ(g.min_played, 53);
    EXPECT_EQ(g.grade, "A-") << "exactly 90 %";
    EXPECT_EQ(g.mastery, "Mastered");
    EXPECT_EQ(g.lastPlayed, "2024-03-14");
    ASSERT_EQ(g.history.size(), 4u);
    EXPECT_EQ(g.history[0].date, "2024-03-14") << "newest date first";
    EXPECT_EQ(g.history[0].right, 57);
    EXPECT_EQ(g.history[0].minPlayed, 30);
    EXPECT_EQ(g.history[1].date, "2024-03-10");
    EXPECT_EQ(g.history[1].minPlayed, 2) << "within a day, the newest session first";
    EXPECT_EQ(g.history[2].minPlayed, 1);
    EXPECT_EQ(g.history[3].date, "2024-03-01");
    EXPECT_EQ(g.rightRecent, 57);
    EXPECT_EQ(g.wrongRecent, 8);
    EXPECT_EQ(g.trend, 1) << "57 of 65 recent answers: 87.7 %";

    const LessonRecord& f = r.lessons.at("fractions");
    EXPECT_EQ(f.rightRecent, 17);
    EXPECT_EQ(f.wrongRecent, 3);
    EXPECT_EQ(f.trend, 1);
    EXPECT_EQ(f.mastery, "Needs Practice") << "17 of 60";
    EXPECT_EQ(r.lessons.count("chess"), 0u);
    // Math: geometry 100 x 1/6 and fractions (60 answers: not over 60) 30 x 17/60 x 1/6.
    EXPECT_DOUBLE_EQ(r.subjectScore[0], 18.1);
    EXPECT_DOUBLE_EQ(r.subjectScore[1], 0);
}

TEST_F(ReportRecord, RecentRowsAreCountedByCalendarDayAcrossTheEndOfSummerTime) {
    InTimeZone tz(kEastern);
    // The clocks went back at 02:00 today: 71 hours and a half of the calendar are 72.5 hours
    // of the clock. The day before yesterday is recent all day long.
    start(localTime(2024, 11, 3, 23, 30));
    row(1, "moon", "2024-11-01", 20, 0, 3);   // the day before yesterday
    row(1, "moon", "2024-10-31", 0, 30, 3);   // three days ago
    row(1, "earth", "2024-11-04", 12, 0, 3);  // tomorrow
    stats::UserReport r = stats::buildUserReport(1);
    EXPECT_EQ(r.lessons.at("moon").rightRecent, 20);
    EXPECT_EQ(r.lessons.at("moon").wrongRecent, 0);
    EXPECT_EQ(r.lessons.at("moon").trend, 2);
    EXPECT_EQ(r.lessons.at("earth").trend, 2);
}

TEST_F(ReportRecord, ARowWhoseDateDoesNotParseCountsButIsNeverRecent) {
    start(localTime(2024, 3, 14, 10, 0));
    row(1, "reading", "14/03/2024", 10, 0, 2);
    const stats::UserReport r = stats::buildUserReport(1);
    const LessonRecord& l = r.lessons.at("reading");
    EXPECT_EQ(l.right, 10);
    EXPECT_EQ(l.rightRecent, 0);
    EXPECT_EQ(l.trend, 0);
    EXPECT_EQ(l.lastPlayed, "14/03/2024");
    ASSERT_EQ(l.history.size(), 1u);
    EXPECT_EQ(l.history[0].date, "14/03/2024");
}

TEST_F(ReportRecord, HugeStoredNumbersStopAtTheLargestSumInsteadOfOverflowing) {
    start(localTime(2024, 3, 14, 10, 0));
    const auto big = std::numeric_limits<std::int64_t>::max() / 2 + 1;
    for (int i = 0; i < 3; ++i) row(1, "spelling", "2024-03-14", 0, 0, 1);
    // Numbers beyond what init takes, written through a connection of the test's own.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((docs_ / "data.db").c_str(), &db), SQLITE_OK);
    const std::string sql = "UPDATE stats SET \"right\" = " + std::to_string(big) +
                            ", min_played = " + std::to_string(big);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    stats::UserReport r = stats::buildUserReport(1);
    EXPECT_EQ(r.totalTime, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(r.totalAnswered, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(r.lessons.at("spelling").grade, "A+");
}

// ---- The report's one pass against a plain reading of the rows -------------------------------

// A session row as the test stores it; a date of none is stored as NULL.
struct StoredRow {
    int slot;
    std::string lesson;
    std::optional<std::string> date;
    std::int64_t right, wrong, minutes;
};

// Rows of three children, their dates in a random order so that the ids do not follow them: days
// from 15 February to 20 March 2024, around each run's today; activity keys that are none of the
// eighteen (some close to one); and dates that are damaged, written otherwise than the program
// writes them (some of them recent days), or missing. Each child has an accuracy of its own in each
// activity, so that every grade and status comes up.
std::vector<StoredRow> randomRows(std::uint32_t seed) {
    std::mt19937 gen(seed);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(gen() % n); };
    const char* const unknown[] = {"chess", "", "Moon", "moon ", "spellings", "old-geometry"};
    const char* const odd[] = {"14/03/2024",  "someday",    "",           "2024-02-30",
                               "2024-3-13",   "02024-3-14", "2024-03-1x", "02024-03-14",
                               "2024-003-12", "9999-12-31", "2024-03-12 "};
    int errorRate[4][18];
    for (auto& slot : errorRate)
        for (int& rate : slot) rate = std::array{1, 8, 15, 25, 35, 45}[pick(6)];
    std::vector<StoredRow> rows;
    for (int n = 0; n < 1500; ++n) {
        StoredRow r;
        const std::size_t who = pick(10);
        r.slot = who < 5 ? 1 : who < 9 ? 2 : 3;  // the third child plays little
        const std::size_t lesson = pick(19);
        r.lesson = lesson < 18 ? std::string(stats::reportLessons[lesson]) : unknown[pick(6)];
        const std::size_t kind = pick(40);
        if (kind == 0) {
            r.date = std::nullopt;
        } else if (kind <= 3) {
            r.date = odd[pick(std::size(odd))];
        } else {
            char date[32];
            const int day = static_cast<int>(pick(35));  // 2024-02-15 to 2024-03-20
            std::snprintf(date, sizeof date, "2024-%02d-%02d", day < 15 ? 2 : 3,
                          day < 15 ? 15 + day : day - 14);
            r.date = date;
        }
        const int rate = errorRate[r.slot][lesson < 18 ? lesson : 0];
        r.right = r.wrong = 0;
        for (std::size_t a = pick(13); a > 0; --a)
            (static_cast<int>(pick(100)) < rate ? r.wrong : r.right)++;
        r.minutes = 1 + static_cast<std::int64_t>(pick(9));
        rows.push_back(std::move(r));
    }
    return rows;
}

// The report of a slot read the plain way from the rows in the order they were stored: every row
// summed as it comes, each history sorted by date and then by the order stored, newest first.
stats::UserReport plainReport(const std::vector<StoredRow>& rows, int slot,
                              const stats::CalendarDate& today) {
    stats::UserReport r;
    for (std::size_t i = 0; i < stats::reportLessons.size(); ++i) {
        LessonRecord& l = r.lessons[std::string(stats::reportLessons[i])];
        l.key = stats::reportLessons[i];
        l.pretty = stats::reportLessonTitles[i];
    }
    std::map<std::string, std::vector<std::pair<std::size_t, stats::HistoryEntry>>> sessions;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const StoredRow& row = rows[n];
        if (row.slot != slot) continue;
        const std::string date = row.date.value_or("");  // NULL reads as an empty text
        r.totalTime += row.minutes;
        r.totalAnswered += row.right + row.wrong;
        auto it = r.lessons.find(row.lesson);
        if (it == r.lessons.end()) continue;
        LessonRecord& l = it->second;
        l.right += row.right;
        l.wrong += row.wrong;
        l.min_played += row.minutes;
        if (stats::isRecent(date, today)) {
            l.rightRecent += row.right;
            l.wrongRecent += row.wrong;
        }
        sessions[row.lesson].push_back({n, {date, row.minutes, row.right, row.wrong}});
    }
    for (auto& [key, list] : sessions) {
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return a.second.date != b.second.date ? a.second.date > b.second.date
                                                  : a.first > b.first;
        });
        LessonRecord& l = r.lessons.at(key);
        for (auto& [n, entry] : list) l.history.push_back(entry);
        l.lastPlayed = l.history.front().date;
    }
    int mastered = 0;
    for (auto& [key, l] : r.lessons) {
        l.grade = stats::gradeLetter(l.right, l.wrong);
        l.mastery = stats::masteryStatus(l.right, l.wrong);
        l.trend = stats::trendValue(l.rightRecent, l.wrongRecent);
        mastered += l.mastery == "Mastered";
    }
    for (int s = 0; s < 3; ++s) r.subjectScore[s] = stats::computeSubjectScore(s + 1, r.lessons);
    r.mastered = std::to_string(mastered) + " / 18";
    return r;
}

void expectSameReport(const stats::UserReport& got, const stats::UserReport& want,
                      bool withHistories) {
    EXPECT_EQ(got.totalTime, want.totalTime);
    EXPECT_EQ(got.totalAnswered, want.totalAnswered);
    EXPECT_EQ(got.mastered, want.mastered);
    EXPECT_EQ(got.subjectScore, want.subjectScore);
    ASSERT_EQ(got.lessons.size(), want.lessons.size());
    for (const auto& [key, w] : want.lessons) {
        SCOPED_TRACE(key);
        const LessonRecord& g = got.lessons.at(key);
        EXPECT_EQ(g.key, w.key);
        EXPECT_EQ(g.pretty, w.pretty);
        EXPECT_EQ(g.right, w.right);
        EXPECT_EQ(g.wrong, w.wrong);
        EXPECT_EQ(g.min_played, w.min_played);
        EXPECT_EQ(g.rightRecent, w.rightRecent);
        EXPECT_EQ(g.wrongRecent, w.wrongRecent);
        EXPECT_EQ(g.grade, w.grade);
        EXPECT_EQ(g.mastery, w.mastery);
        EXPECT_EQ(g.trend, w.trend);
        EXPECT_EQ(g.lastPlayed, w.lastPlayed);
        EXPECT_EQ(g.uid, w.uid);
        if (withHistories)
            EXPECT_TRUE(g.history == w.history);
        else
            EXPECT_TRUE(g.history.empty());
    }
}

TEST_F(ReportRecord, TheOnePassGivesWhatAPlainReadingOfRandomRowsGives) {
    start(localTime(2024, 3, 14, 10, 0));
    // Each seed on another day: the first recent day is then in the same month, the day before a
    // month's first (in a leap year), and a leap day.
    const std::pair<std::uint32_t, stats::CalendarDate> runs[] = {
        {1, {2024, 3, 14}}, {2, {2024, 3, 1}}, {3, {2024, 3, 2}}};
    for (const auto& [seed, today] : runs) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        e().setWallTime(localTime(today.year, today.month, today.day, 10, 0));
        std::vector<StoredRow> rows = randomRows(seed);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((docs_ / "data.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "DELETE FROM stats; BEGIN", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO stats (uid, lesson, date, \"right\", wrong, min_played) "
                           "VALUES (?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr);
        for (const StoredRow& r : rows) {
            sqlite3_bind_int(insert, 1, r.slot);
            sqlite3_bind_text(insert, 2, r.lesson.c_str(), -1, SQLITE_TRANSIENT);
            if (r.date)
                sqlite3_bind_text(insert, 3, r.date->c_str(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(insert, 3);
            sqlite3_bind_int64(insert, 4, r.right);
            sqlite3_bind_int64(insert, 5, r.wrong);
            sqlite3_bind_int64(insert, 6, r.minutes);
            ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        std::map<std::string, int> statuses, trends;
        for (int slot = 1; slot <= 4; ++slot) {  // the fourth child has no rows
            SCOPED_TRACE("slot " + std::to_string(slot));
            const stats::UserReport want = plainReport(rows, slot, today);
            expectSameReport(stats::buildUserReport(slot), want, true);
            expectSameReport(stats::buildUserReport(slot, stats::Histories::Omitted), want, false);
            for (const auto& [key, w] : want.lessons) {
                EXPECT_TRUE(stats::readHistory(slot, key) == w.history) << key;
                ++statuses[w.mastery];
                ++trends[std::to_string(w.trend)];
            }
        }
        // The rows reach every status and trend, so that the comparison covers them all.
        EXPECT_EQ(statuses.size(), 5u);
        EXPECT_EQ(trends.size(), 5u);
    }
}

TEST_F(ReportRecord, ADatabaseThatCannotBeOpenedGivesAChildWithoutRows) {
    std::filesystem::create_directories(docs_ / "data.db");  // a folder where the file should be
    start(localTime(2024, 3, 14, 10, 0));
    ASSERT_FALSE(stats::isOpen());
    row(1, "geometry", "2024-03-14", 50, 0, 5);
    expectNoRows(stats::buildUserReport(1));
}

}  // namespace
