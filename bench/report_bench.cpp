// The report record of one child built from 100,000 session rows over three years: every row read
// from the database, summed per activity, its history kept newest first and its recency decided.
// Sessions are stored as they are played, so their ids follow their dates; a second case stores
// the same sessions in a random order, which makes the history's order cost a sort.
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

void buildReports(benchmark::State& state, bool inDateOrder) {
    eng::EngineConfig c;
    c.backend = eng::Backend::Null;
    c.resourceDir = TILLOWBY_RESOURCES;
    c.documentsDir = seededDocuments(inDateOrder);
    auto engine = std::make_unique<eng::Engine>(c);
    app::resetState();
    app::core::load();
    std::int64_t answered = 0;
    for (auto _ : state) {
        auto report = app::core::stats::buildUserReport(1);
        answered = report.totalAnswered;
        benchmark::DoNotOptimize(report);
    }
    state.counters["answered"] = static_cast<double>(answered);
    app::resetState();
    engine.reset();
    std::filesystem::remove_all(c.documentsDir);
}

void BM_Report100kSessions(benchmark::State& state) {
    buildReports(state, true);
}
void BM_Report100kSessionsStoredOutOfDateOrder(benchmark::State& state) {
    buildReports(state, false);
}
BENCHMARK(BM_Report100kSessions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report100kSessionsStoredOutOfDateOrder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
