// The figures of a child's progress report, worked out from the child's session rows: a letter
// grade, a mastery status and a trend for each of the eighteen activities, a score for each
// subject, the number of activities mastered, the total time and the questions answered.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::core::stats {

// The three subjects in report order, each with its six activity keys.
struct Subject {
    std::string_view name;
    std::array<std::string_view, 6> lessons;
};
inline constexpr std::array<Subject, 3> subjectLessons{{
    {"Math", {"geometry", "fractions", "graphs", "patterns", "remainders", "wordprobs"}},
    {"Language", {"homophones", "vowels", "punctuation", "reading", "spelling", "synonyms"}},
    {"Science", {"electricity", "life", "magnets", "moon", "earth", "weather"}},
}};

// One session of the activity as the report's history shows it.
struct HistoryEntry {
    std::string date;  // as stored
    std::int64_t minPlayed = 0, right = 0, wrong = 0;

    bool operator==(const HistoryEntry&) const = default;
};

// One activity of a child's report; present also for an activity never played.
struct LessonRecord {
    std::string key;
    std::string pretty;  // the activity's title
    std::int64_t right = 0, wrong = 0, min_played = 0;
    std::int64_t rightRecent = 0, wrongRecent = 0;  // rows of today and the two days before
    std::string grade = "--";
    std::string mastery = "Not Started";
    int trend = 0;                      // -2 to 2
    std::vector<HistoryEntry> history;  // newest date first
    std::optional<std::string> lastPlayed;
    int uid = 0;  // the slot whose report shows the record
};

using Lessons = std::map<std::string, LessonRecord, std::less<>>;

struct UserReport {
    std::int64_t totalTime = 0;      // minutes over all the slot's rows
    std::int64_t totalAnswered = 0;  // right plus wrong over all the slot's rows
    std::string mastered;            // e.g. "3 / 18"
    std::array<double, 3> subjectScore{};
    Lessons lessons;  // every one of the eighteen activities
};

// Fewer than 10 answers: "--"; else "A+" at 98 % and up down to "F" below 60 %.
std::string gradeLetter(std::int64_t right, std::int64_t wrong);
// "Not Started", "Needs Practice", "Needs Improvement", "Satisfactory" or "Mastered".
std::string masteryStatus(std::int64_t right, std::int64_t wrong);
// -2 to 2 from the recent answers; fewer than 10 give 0.
int trendValue(std::int64_t rightRecent, std::int64_t wrongRecent);
// The score of subject 1 to 3 (Math, Language, Science), 0 to 100 with at most one decimal.
double computeSubjectScore(int subject, const Lessons& lessons);
// "0 minutes", "1 minute", "45 minutes", "1 hour, 0 minutes", "2 hours, 30 minutes".
std::string formatMinutes(std::int64_t minutes);

// The calendar date of a stored date text: three runs of digits joined by hyphens, naming a real
// day; none for anything else.
struct CalendarDate {
    int year = 0, month = 0, day = 0;
};
std::optional<CalendarDate> parseDate(std::string_view date);
// Local midnight of a stored date, with daylight saving time as it applies on that day; none when
// the text is not a date.
std::optional<std::time_t> dateToTime(const std::string& date);
// Whether a row of that date counts towards the trend on the day today: dated today, yesterday,
// the day before yesterday or later. Calendar days are compared, so a change of the clocks never
// moves a day in or out. A text that is not a date is never recent.
bool isRecent(std::string_view date, const CalendarDate& today);
// Today's local date on the program's clock.
CalendarDate today();

// Whether a report carries the session history of each activity. The report screen leaves them
// out: a lesson's detail reads its own history as it opens, which keeps the report quick to build
// over many sessions.
enum class Histories { Included, Omitted };

// The report of a slot from its session rows, in one pass over them. A database that cannot be
// read gives the report of a child without rows.
UserReport buildUserReport(int slot, Histories histories = Histories::Included);
// The history of one activity of a slot, newest date first and, within a date, the newest session
// first: the history that buildUserReport gives the activity's record.
std::vector<HistoryEntry> readHistory(int slot, const std::string& lesson);

}  // namespace app::core::stats
