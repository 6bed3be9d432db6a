/*
 * Turns a slot's session rows into the figures of a progress report. buildUserReport first creates
 * an empty record for each known activity, then adds the rows into these records in one pass, and
 * works out grades, statuses, trends and subject scores from the finished sums. The rating
 * functions are pure and depend on counts alone, so they can be called separately. Dates stay as
 * stored text, and day numbers serve to decide whether a row is recent. readHistory shares its
 * ordering step with the report, which keeps both histories in the same order.
 */
#include "core/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/stats.h"
#include "engine/engine.h"

namespace app::core::stats {

namespace {

// Whether right / n as a percent reaches least; n above 0. Compared without a division, so that
// 49 of 50 is exactly 98 %.
bool percentAtLeast(std::int64_t right, std::int64_t n, double least) {
    return static_cast<double>(right) * 100 >= least * static_cast<double>(n);
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t dayNumber(const CalendarDate& d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the very end. 1970-01-01 becomes year 1969, month 10, with doy 306, and the
    // result is 0.
    std::int64_t y = d.year - (d.month <= 2 ? 1 : 0);
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t mp = (d.month + 9) % 12;
    // (153 * mp + 2) / 5 gives the days before month mp, where March is 0: April, mp 1, gives 31.
    std::int64_t doy = (153 * mp + 2) / 5 + d.day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The date of a day number, the inverse of dayNumber.
CalendarDate dateOfDay(std::int64_t z) {
    z += 719468;
    // Division truncates towards zero, so the shift by 146096 makes days before the first era
    // round down and keeps doe within 0 to 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted with the previous March year, so they get their year back
    // here.
    return {static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), static_cast<int>(m),
            static_cast<int>(d)};
}

// The month must be 1 to 12, as it indexes the table unchecked. Century years are leap years only
// when divisible by 400: 2000 is, 1900 is not.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::string gradeLetter(std::int64_t right, std::int64_t wrong) {
    std::int64_t n = addCounts(right, wrong);
    if (n < 10) return "--";
    // The first limit reached wins, so the rows must stay in falling order. 45 of 50 is 90 % and
    // fails 98 and 93 before it gives "A-".
    static constexpr std::pair<double, const char*> kGrades[] = {
        {98, "A+"}, {93, "A"}, {90, "A-"}, {88, "B+"}, {83, "B"}, {80, "B-"},
        {78, "C+"}, {73, "C"}, {70, "C-"}, {68, "D+"}, {63, "D"}, {60, "D-"}};
    for (auto [least, grade] : kGrades)
        if (percentAtLeast(right, n, least)) return grade;
    return "F";
}

// Each status needs both enough answers and a high enough share, tested from the best down. 30
// right of 30 is still "Needs Improvement", since "Satisfactory" starts at 51 answers.
// computeSubjectScore and buildUserReport compare these texts, so a changed wording must be
// changed there too.
std::string masteryStatus(std::int64_t right, std::int64_t wrong) {
    std::int64_t n = addCounts(right, wrong);
    if (n <= 5) return "Not Started";
    if (n > 120 && percentAtLeast(right, n, 90)) return "Mastered";
    if (n > 50 && percentAtLeast(right, n, 80)) return "Satisfactory";
    if (n > 25 && percentAtLeast(right, n, 70)) return "Needs Improvement";
    return "Needs Practice";
}

// A result of 0 means either too few answers or a share from 70 % to below 80 %.
int trendValue(std::int64_t rightRecent, std::int64_t wrongRecent) {
    std::int64_t n = addCounts(rightRecent, wrongRecent);
    if (n < 10) return 0;
    if (percentAtLeast(rightRecent, n, 90)) return 2;
    if (percentAtLeast(rightRecent, n, 80)) return 1;
    if (percentAtLeast(rightRecent, n, 70)) return 0;
    if (percentAtLeast(rightRecent, n, 60)) return -1;
    return -2;
}

double computeSubjectScore(int subject, const Lessons& lessons) {
    if (subject < 1 || subject > static_cast<int>(subjectLessons.size())) return 0;
    const auto& keys = subjectLessons[static_cast<std::size_t>(subject - 1)].lessons;
    // Each of the six activities carries a sixth of the score. The divisor is the full list, so an
    // activity without a record counts as zero.
    const double weight = 100.0 / static_cast<double>(keys.size()) / 100.0;
    double sum = 0;
    for (std::string_view key : keys) {
        auto it = lessons.find(key);
        if (it == lessons.end()) continue;
        const LessonRecord& l = it->second;
        const std::int64_t n = addCounts(l.right, l.wrong);
        const std::string status = masteryStatus(l.right, l.wrong);
        if (status == "Mastered") {
            sum += 100 * weight;
        } else if (status == "Satisfactory") {
            sum += 75 * weight;
        } else if (l.right != 0 && n > 0) {
            const double share = static_cast<double>(l.right) / static_cast<double>(n);
            // Below "Satisfactory" the share right is scaled by a cap that grows with practice. 15
            // right of 30 gives 20 * 0.5 / 6, about 1.67, which adds 1.7 to the score after
            // rounding.
            const double points = n > 80 ? 50 : n > 60 ? 40 : n > 40 ? 30 : n > 20 ? 20 : 10;
            sum += points * share * weight;
        }
    }
    return std::floor(sum * 10 + 0.5) / 10;
}

std::string formatMinutes(std::int64_t minutes) {
    if (minutes == 0) return "0 minutes";
    std::int64_t h = minutes / 60;
    if (minutes % 60 != 0 && minutes < 0) --h;  // whole hours rounded down
    // Because h was rounded down, m stays within 0 to 59: 150 minutes give h 2 and m 30.
    std::int64_t m = minutes - 60 * h;
    std::string text = std::to_string(m) + (m == 1 ? " minute" : " minutes");
    if (h <= 0) return text;
    return std::to_string(h) + (h == 1 ? " hour, " : " hours, ") + text;
}

std::optional<CalendarDate> parseDate(std::string_view date) {
    int parts[3] = {0, 0, 0};
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            if (i >= date.size() || date[i] != '-') return std::nullopt;
            ++i;
        }
        std::size_t start = i;
        // At most nine digits are read, so the int cannot overflow. A tenth digit is then met
        // where a hyphen or the end is required, and the text is refused. Padding is not needed:
        // "2024-3-5" is accepted.
        while (i < date.size() && date[i] >= '0' && date[i] <= '9' && i - start < 9)
            parts[k] = parts[k] * 10 + (date[i++] - '0');
        if (i == start) return std::nullopt;
    }
    if (i != date.size()) return std::nullopt;
    CalendarDate d{parts[0], parts[1], parts[2]};
    // The month is checked before daysInMonth is called, which relies on it for its table index.
    if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > daysInMonth(d.year, d.month))
        return std::nullopt;
    return d;
}

std::optional<std::time_t> dateToTime(const std::string& date) {
    auto d = parseDate(date);
    if (!d) return std::nullopt;
    std::tm tm{};
    tm.tm_year = d->year - 1900;
    tm.tm_mon = d->month - 1;
    tm.tm_mday = d->day;
    tm.tm_isdst = -1;  // as the zone's rules give for that day
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return t;
}

bool isRecent(std::string_view date, const CalendarDate& today) {
    auto d = parseDate(date);
    // There is no upper limit, so a future date counts. With today 2024-03-01 the first recent day
    // is 2024-02-28, across the leap day.
    return d && dayNumber(*d) >= dayNumber(today) - 2;
}

CalendarDate today() {
    std::time_t t = static_cast<std::time_t>(eng::engine().wallTime());
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

namespace {

// The index of an activity key in reportLessons (-1 for a key that is none of the eighteen),
// through a small open hash table: a row's key is found with a single comparison of texts.
class LessonIndex {
  public:
    // Fills the table at compile time. -1 marks a free slot, and a key whose slot is taken moves
    // on to the next one, wrapping at the end.
    constexpr LessonIndex() {
        slots_.fill(-1);
        for (std::size_t i = 0; i < reportLessons.size(); ++i) {
            std::size_t h = hash(reportLessons[i]);
            while (slots_[h] >= 0) h = (h + 1) % kSlots;
            slots_[h] = static_cast<int>(i);
        }
    }
    int operator()(std::string_view key) const {
        // hash reads the first and last character, which an empty key does not have.
        if (key.empty()) return -1;
        for (std::size_t h = hash(key);; h = (h + 1) % kSlots) {  // a slot is always free
            const int i = slots_[h];
            // A free slot ends the search, as the constructor would have put the key there. The
            // test for it comes first, so -1 is not used as an index.
            if (i < 0 || reportLessons[static_cast<std::size_t>(i)] == key) return i;
        }
    }

  private:
    static constexpr std::size_t kSlots = 64;
    static constexpr std::size_t hash(std::string_view k) {
        return (k.size() * 5 + static_cast<unsigned char>(k.front()) * 26u +
                static_cast<unsigned char>(k.back())) %
               kSlots;
    }
    std::array<int, kSlots> slots_{};
};
constexpr LessonIndex lessonIndex;

// isRecent for the rows of one report, quick for the stored form "YYYY-MM-DD": a text of that
// shape sorts as its day does, so one that sorts before the first recent day is not recent. Any
// other text, and one that sorts from the first recent day on, is read in full.
class RecentDays {
  public:
    explicit RecentDays(const CalendarDate& today) : today_(today) {
        const CalendarDate first = dateOfDay(dayNumber(today) - 2);
        quick_ = first.year >= 1000 && first.year <= 9999;
        if (quick_)
            std::snprintf(first_, sizeof first_, "%04d-%02d-%02d", first.year, first.month,
                          first.day);
    }
    bool operator()(std::string_view date) const {
        // Any valid date of this shape has four, two and two digits, so comparing texts compares
        // days; an invalid one is not recent either way. If first_ is "2024-02-28", "2024-02-27"
        // is refused at once, while "2024-3-1" goes to the full reading.
        if (quick_ && date.size() == 10 && date[4] == '-' && date[7] == '-' &&
            date.compare(0, 10, first_, 10) < 0)
            return false;
        return isRecent(date, today_);
    }

  private:
    CalendarDate today_;
    bool quick_ = false;
    char first_[16] = {};
};

// Puts a history read oldest first into its order: newest date first, and within a date the newest
// session first. Sessions are mostly stored in the order of their dates, so the reversed list is
// usually in order already.
void orderHistory(std::vector<HistoryEntry>& h) {
    // Reversing puts later rows first within a date, and the stable sort keeps them so. An
    // unstable sort could mix sessions of the same day.
    std::reverse(h.begin(), h.end());
    auto newer = [](const HistoryEntry& a, const HistoryEntry& b) { return a.date > b.date; };
    if (!std::is_sorted(h.begin(), h.end(), newer)) std::stable_sort(h.begin(), h.end(), newer);
}

}  // namespace

UserReport buildUserReport(int slot, Histories histories) {
    UserReport report;
    std::array<LessonRecord*, reportLessons.size()> records{};
    for (std::size_t i = 0; i < reportLessons.size(); ++i) {
        LessonRecord rec;
        rec.key = std::string(reportLessons[i]);
        rec.pretty = std::string(reportLessonTitles[i]);
        // Map nodes stay in place as others are added, so these pointers remain valid. The pair
        // builds its key before its value, so rec.key is copied before rec is moved from.
        records[i] = &report.lessons.emplace(rec.key, std::move(rec)).first->second;
    }

    // The day is read once, so all rows are measured against the same one even if midnight passes
    // meanwhile.
    const RecentDays recent(today());
    const bool withHistory = histories == Histories::Included;
    forEachSession(slot, [&](const SessionRow& row) {
        // The totals come before the lookup, so rows of other activities count here too.
        report.totalTime = addCounts(report.totalTime, row.minPlayed);
        report.totalAnswered = addCounts(addCounts(report.totalAnswered, row.right), row.wrong);
        const int i = lessonIndex(row.lesson);
        if (i < 0) return;  // not one of the eighteen
        LessonRecord& rec = *records[static_cast<std::size_t>(i)];
        rec.right = addCounts(rec.right, row.right);
        rec.wrong = addCounts(rec.wrong, row.wrong);
        rec.min_played = addCounts(rec.min_played, row.minPlayed);
        if (!rec.lastPlayed || row.date > std::string_view(*rec.lastPlayed))
            rec.lastPlayed = std::string(row.date);
        if (recent(row.date)) {
            rec.rightRecent = addCounts(rec.rightRecent, row.right);
            rec.wrongRecent = addCounts(rec.wrongRecent, row.wrong);
        }
        if (withHistory)
            rec.history.push_back({std::string(row.date), row.minPlayed, row.right, row.wrong});
    });
    if (withHistory)
        for (LessonRecord* rec : records) orderHistory(rec->history);

    int mastered = 0;
    // The ratings need the complete sums, so this waits until all rows have been added.
    for (LessonRecord* rec : records) {
        rec->grade = gradeLetter(rec->right, rec->wrong);
        rec->mastery = masteryStatus(rec->right, rec->wrong);
        rec->trend = trendValue(rec->rightRecent, rec->wrongRecent);
        if (rec->mastery == "Mastered") ++mastered;
    }
    for (int s = 1; s <= 3; ++s)
        report.subjectScore[static_cast<std::size_t>(s - 1)] =
            computeSubjectScore(s, report.lessons);
    report.mastered = std::to_string(mastered) + " / " + std::to_string(reportLessons.size());
    return report;
}

std::vector<HistoryEntry> readHistory(int slot, const std::string& lesson) {
    std::vector<HistoryEntry> history;
    forEachSession(slot, lesson, [&](const SessionRow& row) {
        history.push_back({std::string(row.date), row.minPlayed, row.right, row.wrong});
    });
    orderHistory(history);
    return history;
}

}  // namespace app::core::stats
