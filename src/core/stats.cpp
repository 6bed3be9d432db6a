#include "core/stats.h"

#include <sqlite3.h>

#include <cmath>
#include <exception>
#include <limits>
#include <set>
#include <utility>

#include "app.h"
#include "classkit.h"
#include "core/profile.h"
#include "engine/engine.h"

namespace app::core::stats {

namespace {

constexpr double kMinuteMs = 60000;

// The running session: the row its "played" made, and what it was made for.
struct Session {
    std::int64_t row = 0;
    int slot = 0;
    std::string lesson;
};

// How long a statement waits for another program's hold on the database (another instance on
// the same documents folder writes for a few milliseconds at a time); while the database stays
// locked past that, the waits are short, so that the program does not freeze on every statement.
constexpr int kLockWaitMs = 2000;
constexpr int kShortLockWaitMs = 50;

struct SessionVisit;

struct StatsState {
    sqlite3* db = nullptr;
    SessionVisit* visit = nullptr;  // the rows forEachSession hands over go here
    std::string path;
    bool ready = false;              // found sound, with both tables
    bool lockedOut = false;          // a statement waited the whole kLockWaitMs in vain
    std::set<std::string> told;      // the kinds of trouble the user has been told of in this run
    bool inTransaction = false;      // the writes of transaction() are running
    bool transactionFailed = false;  // one of them failed: the transaction was rolled back
    std::optional<Session> session;
    eng::TimerId minuteTimer = 0;
    eng::ListenerId exitListener = 0;
    eng::Engine* engine = nullptr;  // the engine the timer and the listener belong to
    std::vector<std::pair<ExitWriteId, std::function<void()>>> exitWrites;
    ExitWriteId nextExitWrite = 1;

    StatsState() = default;
    StatsState(const StatsState&) = delete;
    StatsState& operator=(const StatsState&) = delete;
    ~StatsState() {
        if (engine && eng::hasEngine() && &eng::engine() == engine) {
            if (minuteTimer) eng::timers().cancel(minuteTimer);
            if (exitListener) eng::runtime().removeListener(exitListener);
        }
        if (db) sqlite3_close_v2(db);
    }
};

StatsState& st() {
    return state<StatsState>();
}

// One line on standard error, once a run for each kind of trouble.
void tell(const std::string& kind, const std::string& line) {
    if (st().told.insert(kind).second) eng::engine().warn(line);
}

// Every error of SQLite ends here: it is logged; a damaged database is closed for the run (and
// so never written into); a lock that outlasted the wait and a write that failed are told.
void failed(int rc, const std::string& message) {
    auto& s = st();
    eng::engine().log("stats: " + s.path + ": " + message);
    switch (rc & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            tell("damaged", "the progress database " + s.path + " is damaged (" + message +
                                "); progress is not saved in this run and the file is left as "
                                "it is. Move it aside (or put back a copy) to start afresh.");
            closeDatabase();
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            if (s.db && !s.lockedOut) sqlite3_busy_timeout(s.db, kShortLockWaitMs);
            s.lockedOut = true;
            tell("locked", "the progress database " + s.path +
                               " is locked by another program; progress is not saved while it "
                               "stays locked. Close the other program (or the other Tillowby).");
            break;
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            tell("write", "cannot save progress in " + s.path + " (" + message +
                              "). Check that the disk has room and the file can be written to.");
            break;
        default:
            break;
    }
}

// A statement went through: waits for a lock are long again.
void succeeded() {
    auto& s = st();
    if (!s.lockedOut || !s.db) return;
    s.lockedOut = false;
    sqlite3_busy_timeout(s.db, kLockWaitMs);
}

bool ready();

// One prepared statement with its parameters bound in order. Statements run only on a database
// that was found sound and has its tables.
class Statement {
  public:
    explicit Statement(const char* sql, bool needsReady = true) {
        if (needsReady ? !ready() : !st().db) return;
        db_ = st().db;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr);
        if (rc != SQLITE_OK) fail(rc);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }

    Statement& bind(std::int64_t v) {
        if (stmt_) check(sqlite3_bind_int64(stmt_, ++param_, v));
        return *this;
    }
    Statement& bind(int v) { return bind(static_cast<std::int64_t>(v)); }
    Statement& bind(const std::string& v) {
        if (stmt_)
            check(sqlite3_bind_text(stmt_, ++param_, v.data(), static_cast<int>(v.size()),
                                    SQLITE_TRANSIENT));
        return *this;
    }

    // The next row; false at the end or on an error.
    bool row() {
        if (!stmt_) return false;
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
            succeeded();
            return rc == SQLITE_ROW;
        }
        fail(rc);
        return false;
    }
    // Runs a statement that changes rows, in a transaction of its own that takes the write lock
    // before anything is read: a write then waits for another program's lock instead of failing
    // on it (a read lock held while waiting for the write lock would be refused at once).
    //
    // Inside transaction() it is one write of that transaction instead, and once one of those
    // has failed the rest do nothing.
    bool run() {
        auto& s = st();
        if (s.inTransaction) {
            if (!stmt_ || s.transactionFailed) {
                s.transactionFailed = true;
                return false;
            }
            int rc = sqlite3_step(stmt_);
            if (rc == SQLITE_DONE) return true;
            fail(rc);
            return false;
        }
        if (!stmt_) return false;
        int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt_);
            if (rc == SQLITE_DONE) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        }
        if (rc == SQLITE_OK) {
            succeeded();
            return true;
        }
        fail(rc);
        return false;
    }

    bool isNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }
    std::int64_t integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    // The text of a column, valid until the next row.
    std::string_view view(int col) const {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)))
                 : std::string_view();
    }
    std::string text(int col) const { return std::string(view(col)); }

  private:
    void check(int rc) {
        if (rc != SQLITE_OK) fail(rc);
    }
    // Ends the statement (and a transaction it began) before the error is dealt with, since that
    // may close the database.
    void fail(int rc) {
        if (st().inTransaction) st().transactionFailed = true;
        std::string message = sqlite3_errmsg(db_);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        failed(rc, message);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    int param_ = 0;
};

const char* const kCreateStats =
    "CREATE TABLE IF NOT EXISTS stats (id INTEGER PRIMARY KEY, uid INTEGER, lesson TEXT, date "
    "TEXT, "
    "\"right\" INTEGER, wrong INTEGER, min_played INTEGER)";
const char* const kCreateStickers =
    "CREATE TABLE IF NOT EXISTS stickers (id INTEGER PRIMARY KEY, uid INTEGER, image TEXT, x TEXT, "
    "y INTEGER, sprite INTEGER, ord INTEGER)";

void prepareForReports(sqlite3* db);

// Checks the database for damage and makes its tables when they are missing, once; until that is
// done (a lock can put it off) every statement tries again first.
bool ready() {
    auto& s = st();
    if (s.ready || !s.db) return s.ready;
    {
        Statement check("PRAGMA quick_check", false);
        if (!check.row()) return false;
        if (std::string verdict = check.text(0); verdict != "ok") {
            failed(SQLITE_CORRUPT, verdict);
            return false;
        }
    }
    std::int64_t tables = 0;
    {
        // Finished before anything is written: a write lock asked for while this connection
        // still reads would be refused at once instead of waited for.
        Statement count(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('stats', "
            "'stickers')",
            false);
        if (!count.row()) return false;
        tables = count.integer(0);
    }
    if (tables < 2 &&
        !(Statement(kCreateStats, false).run() && Statement(kCreateStickers, false).run()))
        return false;
    s.ready = true;
    return true;
}

// The star rule: the ratio of right answers, held to the cap of the number of answers, read
// against the thresholds. Worked out in doubles, so that any stored counts give a defined result.
double starsFor(std::int64_t right, std::int64_t wrong) {
    double n = static_cast<double>(right) + static_cast<double>(wrong);
    if (!(n > 0)) return 0;
    double ratio = static_cast<double>(right) / n;
    double cap = n <= 25    ? 0.3
                 : n <= 45  ? 0.4
                 : n <= 65  ? 0.5
                 : n <= 75  ? 0.65
                 : n <= 80  ? 0.83
                 : n <= 100 ? 0.91
                            : 1.0;
    if (n <= 100 && ratio > cap) ratio = cap;
    static constexpr std::pair<double, double> kThresholds[] = {
        {0.95, 5},   {0.9, 4.5}, {0.82, 4},  {0.78, 3.5}, {0.72, 3},
        {0.68, 2.5}, {0.62, 2},  {0.5, 1.5}, {0.4, 1},    {0.3, 0.5}};
    for (auto [least, stars] : kThresholds)
        if (ratio >= least) return stars;
    return 0;
}

void countMinute();

void startMinuteTimer() {
    st().minuteTimer =
        eng::timers().after(kMinuteMs, [](const eng::TimerEvent&) { countMinute(); });
}

void countMinute() {
    auto& s = st();
    s.minuteTimer = 0;
    if (!s.session || !s.db) return;
    if (eng::scenes().currentName() != s.session->lesson) return;  // the session has ended
    Statement("UPDATE stats SET min_played = min_played + 1 WHERE id = ?")
        .bind(s.session->row)
        .run();
    startMinuteTimer();
}

// 1 for 1, "1", true and "true"; 0 for anything else.
int spriteFlag(const std::optional<Value>& v) {
    if (!v) return 0;
    if (const bool* b = v->asBool()) return *b ? 1 : 0;
    if (const double* d = v->asNumber()) return *d == 1 ? 1 : 0;
    const std::string* s = v->asText();
    return s && (*s == "1" || *s == "true") ? 1 : 0;
}

// To the nearest whole number, a half rounding up; none for a missing or non-numeric value.
std::optional<std::int64_t> rounded(const std::optional<Value>& v) {
    if (!v) return std::nullopt;
    auto n = v->number();
    if (!n || std::fabs(*n) > 1e15) return std::nullopt;
    return static_cast<std::int64_t>(std::floor(*n + 0.5));
}

// One sticker row; "x" holds the decimal text of the whole number, "y" the number.
void insertSticker(int slot, const std::string& image, std::int64_t x, std::int64_t y, int sprite,
                   std::int64_t ord) {
    Statement("INSERT INTO stickers (uid, image, x, y, sprite, ord) VALUES (?, ?, ?, ?, ?, ?)")
        .bind(slot)
        .bind(image)
        .bind(std::to_string(x))
        .bind(y)
        .bind(sprite)
        .bind(ord)
        .run();
}

}  // namespace

std::int64_t addCounts(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    return sum;
}

void load() {
    closeDatabase();
    auto& s = st();
    if (s.engine == &eng::engine() && s.exitListener) eng::runtime().removeListener(s.exitListener);
    s.engine = &eng::engine();
    s.exitListener = eng::runtime().addSystemListener([](const eng::SystemEvent& e) {
        if (e.type != "applicationExit") return;
        auto writes = st().exitWrites;
        for (auto& [id, write] : writes)
            if (write) write();
        closeDatabase();
    });

    s.path = eng::files().document("data.db").string();
    s.lockedOut = false;
    sqlite3* db = nullptr;
    // One thread uses the connection: no locking around every call (a fifth of a report's time).
    int rc =
        sqlite3_open_v2(s.path.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        eng::engine().log("stats: cannot open " + s.path + ": " + message);
        // SQLite keeps room for the name of its journal beside the database.
        const auto* vfs = sqlite3_vfs_find(nullptr);
        const std::size_t most = vfs ? static_cast<std::size_t>(vfs->mxPathname) - 8 : 0;
        if (vfs && s.path.size() > most)
            tell("open", "the progress database cannot be kept in " +
                             eng::files().documentsDir().string() + ": its path is too long (" +
                             std::to_string(s.path.size()) + " characters, at most " +
                             std::to_string(most) +
                             "); progress is not saved in this run. Start with a shorter "
                             "--documents DIR.");
        else
            tell("open", "cannot open the progress database " + s.path + " (" + message +
                             "); progress is not saved in this run. Check that the folder can be "
                             "written to, or start with --documents DIR.");
        return;
    }
    prepareForReports(db);
    s.db = db;
    sqlite3_busy_timeout(db, kLockWaitMs);
    ready();
}

void closeDatabase() {
    auto& s = st();
    if (s.db) sqlite3_close_v2(s.db);
    s.db = nullptr;
    s.ready = false;
}

bool isOpen() {
    return st().db != nullptr;
}

ExitWriteId addExitWrite(std::function<void()> write) {
    auto& s = st();
    s.exitWrites.emplace_back(s.nextExitWrite, std::move(write));
    return s.nextExitWrite++;
}

void removeExitWrite(ExitWriteId id) {
    std::erase_if(st().exitWrites, [id](const auto& w) { return w.first == id; });
}

void startLesson(const std::string& activityKey) {
    auto& s = st();
    if (s.minuteTimer) eng::timers().cancel(s.minuteTimer);
    s.minuteTimer = 0;
    s.session.reset();
    if (!s.db) return;

    int slot = profile::currentId();
    std::string date = eng::engine().localDate();
    Statement insert(
        "INSERT INTO stats (uid, lesson, date, \"right\", wrong, min_played) VALUES (?, ?, ?, 0, "
        "0, 1)");
    if (!insert.bind(slot).bind(activityKey).bind(date).run()) return;
    s.session = Session{sqlite3_last_insert_rowid(s.db), slot, activityKey};
    startMinuteTimer();
}

void addStat(const std::string& activityKey, const std::string& result) {
    classkit::countAnswer(result);  // a classroom plan counts every answer, whatever the activity
    auto& s = st();
    if (!s.db) return;
    const char* update = result == "correct"
                             ? "UPDATE stats SET \"right\" = \"right\" + 1 WHERE id = ?"
                         : result == "wrong" ? "UPDATE stats SET wrong = wrong + 1 WHERE id = ?"
                                             : nullptr;
    if (!update) return;

    int slot = profile::currentId();
    std::optional<std::int64_t> row;
    if (s.session && s.session->slot == slot && s.session->lesson == activityKey) {
        row = s.session->row;
    } else {
        Statement newest("SELECT MAX(id) FROM stats WHERE uid = ? AND lesson = ? AND date = ?");
        newest.bind(slot).bind(activityKey).bind(eng::engine().localDate());
        if (newest.row() && !newest.isNull(0)) row = newest.integer(0);
    }
    if (!row) return;  // no session to count it in

    Statement(update).bind(*row).run();
}

void init(int slot, const std::string& activityKey, const std::string& date, std::int64_t minutes,
          std::int64_t right, std::int64_t wrong) {
    Statement(
        "INSERT INTO stats (uid, lesson, date, \"right\", wrong, min_played) VALUES (?, ?, ?, ?, "
        "?, ?)")
        .bind(slot)
        .bind(activityKey)
        .bind(date)
        .bind(right)
        .bind(wrong)
        .bind(minutes)
        .run();
}

bool transaction(const std::function<void()>& body) {
    auto& s = st();
    if (s.inTransaction) {  // part of the transaction that runs
        body();
        return !s.transactionFailed;
    }
    if (!ready()) return false;
    int rc = sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        failed(rc, sqlite3_errmsg(s.db));
        return false;
    }
    // Whichever way body ends, nothing of it stays unless the commit below is reached.
    struct Open {
        StatsState& s;
        bool done = false;
        ~Open() {
            s.inTransaction = false;
            if (!done && s.db && !sqlite3_get_autocommit(s.db))
                sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    } open{s};
    s.inTransaction = true;
    s.transactionFailed = false;
    body();
    s.inTransaction = false;
    if (s.transactionFailed || !s.db) return false;  // the failing write rolled it back
    rc = sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = sqlite3_errmsg(s.db);
        sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
        open.done = true;
        failed(rc, message);
        return false;
    }
    open.done = true;
    succeeded();
    return true;
}

void deleteUser(int slot) {
    Statement("DELETE FROM stats WHERE uid = ?").bind(slot).run();
}

namespace {

// The rows of forEachSession reach the visitor through an aggregate function of the program's own,
// which SQLite calls once for each row the statement finds: that takes about a third less time than
// stepping through the rows as results and reading their columns one call at a time. The function
// may run only in the program's own statements, never in a view or trigger that a file brings.
struct SessionVisit {
    const std::function<void(const SessionRow&)>* fn = nullptr;
    std::exception_ptr error;  // thrown again once the statement is done, never through SQLite
};

std::string_view textOf(sqlite3_value* v) {
    auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v)))
             : std::string_view();
}

// visit_session(lesson, date, right, wrong, min_played), one call for each row.
void visitSession(sqlite3_context* ctx, int, sqlite3_value** v) {
    SessionVisit* visit = static_cast<StatsState*>(sqlite3_user_data(ctx))->visit;
    if (!visit || visit->error) return;
    try {
        SessionRow r;
        r.lesson = textOf(v[0]);
        r.date = textOf(v[1]);
        r.right = sqlite3_value_int64(v[2]);
        r.wrong = sqlite3_value_int64(v[3]);
        r.minPlayed = sqlite3_value_int64(v[4]);
        (*visit->fn)(r);
    } catch (...) {
        visit->error = std::current_exception();
        sqlite3_result_error(ctx, "the session visitor failed", -1);  // ends the statement
    }
}

void endVisit(sqlite3_context* ctx) {
    sqlite3_result_null(ctx);
}

// What a report's pass over every session row needs of a new connection: the function that hands
// the rows over, and a page cache that holds a large database whole (16 MiB at most), so that the
// pages come from memory instead of the file each time.
void prepareForReports(sqlite3* db) {
    if (sqlite3_create_function_v2(db, "visit_session", 5, SQLITE_UTF8 | SQLITE_DIRECTONLY, &st(),
                                   nullptr, visitSession, endVisit, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr) != SQLITE_OK)
        eng::engine().log(std::string("stats: ") + sqlite3_errmsg(db));
}

void visitSessions(int slot, const std::string* lesson,
                   const std::function<void(const SessionRow&)>& fn) {
    auto& s = st();
    if (!s.db) return;
    SessionVisit visit{&fn, nullptr};
    struct Visiting {  // the visit of the caller, when this one runs inside it, comes back after
        StatsState& s;
        SessionVisit* outer;
        ~Visiting() { s.visit = outer; }
    } visiting{s, std::exchange(s.visit, &visit)};
    {
        // A scan of the table itself, never of an index a file may bring, reads the rows in the
        // order of their ids.
        Statement q(lesson ? "SELECT visit_session(lesson, date, \"right\", wrong, min_played) "
                             "FROM stats NOT INDEXED WHERE uid = ? AND lesson = ?"
                           : "SELECT visit_session(lesson, date, \"right\", wrong, min_played) "
                             "FROM stats NOT INDEXED WHERE uid = ?");
        q.bind(slot);
        if (lesson) q.bind(*lesson);
        q.row();
    }
    if (visit.error) std::rethrow_exception(visit.error);
}

}  // namespace

void forEachSession(int slot, const std::function<void(const SessionRow&)>& fn) {
    visitSessions(slot, nullptr, fn);
}

void forEachSession(int slot, const std::string& lesson,
                    const std::function<void(const SessionRow&)>& fn) {
    visitSessions(slot, &lesson, fn);
}

StarTable getStars() {
    StarTable table;
    for (std::size_t i = 0; i < reportLessons.size(); ++i)
        table[std::string(reportLessons[i])].name = std::string(reportLessonTitles[i]);

    // Row by row, so that the totals are held at the largest count instead of overflowing.
    Statement q("SELECT lesson, \"right\", wrong FROM stats WHERE uid = ?");
    q.bind(profile::currentId());
    while (q.row()) {
        auto it = table.find(q.text(0));
        if (it == table.end()) continue;  // not one of ours
        it->second.right = addCounts(it->second.right, q.integer(1));
        it->second.wrong = addCounts(it->second.wrong, q.integer(2));
    }
    for (auto& [key, entry] : table) entry.stars = starsFor(entry.right, entry.wrong);
    return table;
}

double getStarsSpecificLesson(const std::string& activityKey) {
    Statement q("SELECT \"right\", wrong FROM stats WHERE uid = ? AND lesson = ?");
    q.bind(profile::currentId()).bind(activityKey);
    std::int64_t right = 0, wrong = 0;
    while (q.row()) {
        right = addCounts(right, q.integer(0));
        wrong = addCounts(wrong, q.integer(1));
    }
    return starsFor(right, wrong);
}

void writeSticker(int slot, std::vector<Sticker>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        Sticker& e = list[i];
        auto x = rounded(e.x), y = rounded(e.y);
        int sprite = spriteFlag(e.sprite);
        if (!e.name || !x || !y) continue;
        insertSticker(slot, *e.name, *x, *y, sprite, static_cast<std::int64_t>(i + 1));
    }
}

void newSticker(int slot, Sticker& sticker, int ord) {
    int sprite = spriteFlag(sticker.sprite);
    sticker.sprite = Value(sprite);
    auto x = rounded(sticker.x), y = rounded(sticker.y);
    if (x) sticker.x = Value(static_cast<double>(*x));
    if (y) sticker.y = Value(static_cast<double>(*y));
    if (!sticker.name || !x || !y) return;
    insertSticker(slot, *sticker.name, *x, *y, sprite, ord);
}

void updateSticker(int slot, std::vector<Sticker>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        Sticker& e = list[i];
        auto x = rounded(e.x);
        if (!x) continue;
        auto y = rounded(e.y);
        e.x = Value(static_cast<double>(*x));
        if (y) e.y = Value(static_cast<double>(*y));
        e.sprite = Value(spriteFlag(e.sprite));
        if (!e.name || !y || !e.id) continue;
        Statement("UPDATE stickers SET x = ?, y = ?, ord = ? WHERE id = ? AND uid = ?")
            .bind(std::to_string(*x))
            .bind(*y)
            .bind(static_cast<std::int64_t>(i + 1))
            .bind(*e.id)
            .bind(slot)
            .run();
    }
}

void clearStickers(int slot) {
    Statement("DELETE FROM stickers WHERE uid = ?").bind(slot).run();
}

std::vector<StickerRecord> getStickers(int slot) {
    std::vector<StickerRecord> out;
    Statement q(
        "SELECT image, x, y, sprite, id FROM stickers WHERE uid = ? ORDER BY ord ASC, id ASC");
    q.bind(slot);
    while (q.row()) {
        bool empty = false;
        for (int c = 0; c < 5; ++c) empty = empty || q.isNull(c);
        if (empty) continue;
        out.push_back({q.text(0), q.text(1), static_cast<int>(q.integer(2)),
                       static_cast<int>(q.integer(3)), q.integer(4)});
    }
    return out;
}

}  // namespace app::core::stats
