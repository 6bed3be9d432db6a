#include "core/report.h"

#include <algorithm>
#include <cmath>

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
    std::int64_t y = d.year - (d.month <= 2 ? 1 : 0);
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t mp = (d.month + 9) % 12;
    std::int64_t doy = (153 * mp + 2) / 5 + d.day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::string gradeLetter(std::int64_t right, std::int64_t wrong) {
    std::int64_t n = addCounts(right, wrong);
    if (n < 10) return "--";
    static constexpr std::pair<double, const char*> kGrades[] = {
        {98, "A+"}, {93, "A"}, {90, "A-"}, {88, "B+"}, {83, "B"}, {80, "B-"},
        {78, "C+"}, {73, "C"}, {70, "C-"}, {68, "D+"}, {63, "D"}, {60, "D-"}};
    for (auto [least, grade] : kGrades)
        if (percentAtLeast(right, n, least)) return grade;
    return "F";
}

std::string masteryStatus(std::int64_t right, std::int64_t wrong) {
    std::int64_t n = addCounts(right, wrong);
    if (n <= 5) return "Not Started";
    if (n > 120 && percentAtLeast(right, n, 90)) return "Mastered";
    if (n > 50 && percentAtLeast(right, n, 80)) return "Satisfactory";
    if (n > 25 && percentAtLeast(right, n, 70)) return "Needs Improvement";
    return "Needs Practice";
}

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
    std::int64_t m = minutes - 60 * h;
    std::string text = std::to_string(m) + (m == 1 ? " minute" : " minutes");
    if (h <= 0) return text;
    return std::to_string(h) + (h == 1 ? " hour, " : " hours, ") + text;
}

std::optional<CalendarDate> parseDate(const std::string& date) {
    int parts[3] = {0, 0, 0};
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            if (i >= date.size() || date[i] != '-') return std::nullopt;
            ++i;
        }
        std::size_t start = i;
        while (i < date.size() && date[i] >= '0' && date[i] <= '9' && i - start < 9)
            parts[k] = parts[k] * 10 + (date[i++] - '0');
        if (i == start) return std::nullopt;
    }
    if (i != date.size()) return std::nullopt;
    CalendarDate d{parts[0], parts[1], parts[2]};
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

bool isRecent(const std::string& date, const CalendarDate& today) {
    auto d = parseDate(date);
    return d && dayNumber(*d) >= dayNumber(today) - 2;
}

CalendarDate today() {
    std::time_t t = static_cast<std::time_t>(eng::engine().wallTime());
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

UserReport buildUserReport(int slot) {
    UserReport report;
    for (std::size_t i = 0; i < reportLessons.size(); ++i) {
        LessonRecord rec;
        rec.key = std::string(reportLessons[i]);
        rec.pretty = std::string(reportLessonTitles[i]);
        report.lessons.emplace(rec.key, std::move(rec));
    }

    const CalendarDate now = today();
    std::string lastDate;
    bool lastRecent = false, anyDate = false;
    forEachSession(slot, [&](const SessionRow& row) {
        report.totalTime = addCounts(report.totalTime, row.minPlayed);
        report.totalAnswered = addCounts(addCounts(report.totalAnswered, row.right), row.wrong);
        auto it = report.lessons.find(row.lesson);
        if (it == report.lessons.end()) return;  // not one of the eighteen
        LessonRecord& rec = it->second;
        rec.right = addCounts(rec.right, row.right);
        rec.wrong = addCounts(rec.wrong, row.wrong);
        rec.min_played = addCounts(rec.min_played, row.minPlayed);
        rec.history.push_back({std::string(row.date), row.minPlayed, row.right, row.wrong});
        // Rows come mostly grouped by date: the recency of the last date read serves the next.
        if (!anyDate || row.date != lastDate) {
            anyDate = true;
            lastDate = row.date;
            lastRecent = isRecent(lastDate, now);
        }
        if (lastRecent) {
            rec.rightRecent = addCounts(rec.rightRecent, row.right);
            rec.wrongRecent = addCounts(rec.wrongRecent, row.wrong);
        }
    });

    // The sessions came oldest first: the history shows the newest date first, and within a date
    // the newest session first. Sessions are mostly stored in the order of their dates, so the
    // reversed list is usually in order already.
    for (auto& [key, rec] : report.lessons) {
        auto& h = rec.history;
        std::reverse(h.begin(), h.end());
        auto newer = [](const HistoryEntry& a, const HistoryEntry& b) { return a.date > b.date; };
        if (!std::is_sorted(h.begin(), h.end(), newer)) std::stable_sort(h.begin(), h.end(), newer);
        if (!h.empty()) rec.lastPlayed = h.front().date;
    }

    int mastered = 0;
    for (auto& [key, rec] : report.lessons) {
        rec.grade = gradeLetter(rec.right, rec.wrong);
        rec.mastery = masteryStatus(rec.right, rec.wrong);
        rec.trend = trendValue(rec.rightRecent, rec.wrongRecent);
        if (rec.mastery == "Mastered") ++mastered;
    }
    for (int s = 1; s <= 3; ++s)
        report.subjectScore[static_cast<std::size_t>(s - 1)] =
            computeSubjectScore(s, report.lessons);
    report.mastered = std::to_string(mastered) + " / " + std::to_string(reportLessons.size());
    return report;
}

}  // namespace app::core::stats
