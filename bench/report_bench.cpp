// The progress report of one child over 100,000 session rows of three years, in what it costs:
// - Screen: what the report screen builds as it opens and at each switch of the child, every
//   figure of the eighteen activities without their histories;
// - LessonHistory: what a lesson's detail reads as it opens, the history of one activity (about
//   5,500 of the sessions);
// - FullRecord: the report with the histories of all eighteen activities;
// - BareScan: SQLite stepping through the rows of the slot without reading them, the least any
//   report can cost on this machine at this moment (a gauge of its load).
// Sessions are stored as they are played, so their ids follow their dates; the cases named
// StoredOutOfDateOrder store the same sessions in a random order, which makes a history's order
// cost a sort.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/report.h"
#include "core/stats.h"
#include "engine/engine.h"

namespace {

constexpr int kRows = 100000;

struct Session {
    std::string lesson, date;
    int right, wrong, minutes;
};

std::vector<Session> sessions(bool inDateOrder) {
    std::mt19937 gen(42);
    std::vector<Session> out;
    for (int i = 0; i < kRows; ++i) {
        const int day = static_cast<int>(gen() % 1095);  // 2022-01-01 and on
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", 2022 + day / 365, 1 + day % 365 / 31,
                      1 + day % 365 % 31 % 28);
        out.push_back({std::string(app::core::stats::reportLessons[gen() % 18]), date,
                       static_cast<int>(gen() % 12), static_cast<int>(gen() % 4),
                       1 + static_cast<int>(gen() % 9)});
    }
    if (inDateOrder)
        std::stable_sort(out.begin(), out.end(),
                         [](const Session& a, const Session& b) { return a.date < b.date; });
    return out;
}

// A documents folder whose database holds the sessions, all of slot 1.
std::filesystem::path seededDocuments(bool inDateOrder) {
    auto dir = std::filesystem::temp_directory_path() / "tillowby-report-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    sqlite3* db = nullptr;
    sqlite3_open((dir / "data.db").c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE stats (id INTEGER PRIMARY KEY, uid INTEGER, lesson TEXT, date TEXT, "
                 "\"right\" INTEGER, wrong INTEGER, min_played INTEGER);"
                 "CREATE TABLE stickers (id INTEGER PRIMARY KEY, uid INTEGER, image TEXT, x TEXT, "
                 "y INTEGER, sprite INTEGER, ord INTEGER);BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO stats (uid, lesson, date, \"right\", wrong, min_played) "
                       "VALUES (1, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    for (const Session& s : sessions(inDateOrder)) {
        sqlite3_bind_text(insert, 1, s.lesson.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, s.date.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 3, s.right);
        sqlite3_bind_int(insert, 4, s.wrong);
        sqlite3_bind_int(insert, 5, s.minutes);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return dir;
}

enum class Build { Screen, LessonHistory, FullRecord, BareScan };

void BM_Report100kSessions(benchmark::State& state, Build build, bool inDateOrder) {
    namespace stats = app::core::stats;
    eng::EngineConfig c;
    c.backend = eng::Backend::Null;
    c.resourceDir = TILLOWBY_RESOURCES;
    c.documentsDir = seededDocuments(inDateOrder);
    auto engine = std::make_unique<eng::Engine>(c);
    app::resetState();
    app::core::load();
    sqlite3* db = nullptr;
    sqlite3_open((c.documentsDir / "data.db").c_str(), &db);
    std::int64_t answered = 0;
    for (auto _ : state) {
        switch (build) {
            case Build::Screen: {
                auto report = stats::buildUserReport(1, stats::Histories::Omitted);
                answered = report.totalAnswered;
                benchmark::DoNotOptimize(report);
                break;
            }
            case Build::LessonHistory: {
                auto history = stats::readHistory(1, "moon");
                answered = static_cast<std::int64_t>(history.size());
                benchmark::DoNotOptimize(history);
                break;
            }
            case Build::FullRecord: {
                auto report = stats::buildUserReport(1);
                answered = report.totalAnswered;
                benchmark::DoNotOptimize(report);
                break;
            }
            case Build::BareScan: {
                sqlite3_stmt* q = nullptr;
                sqlite3_prepare_v2(db, "SELECT count(*) FROM stats WHERE uid = ?", -1, &q, nullptr);
                sqlite3_bind_int(q, 1, 1);
                if (sqlite3_step(q) == SQLITE_ROW) answered = sqlite3_column_int64(q, 0);
                sqlite3_finalize(q);
                break;
            }
        }
    }
    // Answers in the report; sessions in the history or the scan.
    state.counters["count"] = static_cast<double>(answered);
    sqlite3_close(db);
    app::resetState();
    engine.reset();
    std::filesystem::remove_all(c.documentsDir);
}

BENCHMARK_CAPTURE(BM_Report100kSessions, Screen, Build::Screen, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report100kSessions, ScreenStoredOutOfDateOrder, Build::Screen, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report100kSessions, LessonHistory, Build::LessonHistory, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report100kSessions, LessonHistoryStoredOutOfDateOrder, Build::LessonHistory,
                  false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report100kSessions, FullRecord, Build::FullRecord, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report100kSessions, FullRecordStoredOutOfDateOrder, Build::FullRecord, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report100kSessions, BareScan, Build::BareScan, true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
