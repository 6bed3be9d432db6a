// Reads rows of the progress database straight from its file, as "a|b|c" texts ("~" for NULL),
// so tests see what was really stored.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_support {

using Rows = std::vector<std::string>;

inline Rows queryRows(const std::filesystem::path& db, const std::string& sql) {
    Rows rows;
    sqlite3* h = nullptr;
    EXPECT_EQ(sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(h, sql.c_str(), -1, &q, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    while (q && sqlite3_step(q) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(q); ++c) {
            if (c) row += "|";
            auto* t = sqlite3_column_text(q, c);
            row += t ? reinterpret_cast<const char*>(t) : "~";
        }
        rows.push_back(row);
    }
    sqlite3_finalize(q);
    sqlite3_close(h);
    return rows;
}

// Runs statements on the database file through a connection of its own.
inline void execSql(const std::filesystem::path& db, const std::string& sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(h);
}

// A progress database of a thousand sessions whose middle page is overwritten, as a failing disk
// leaves one. Returns the damaged file's bytes.
inline std::string writeDamagedDatabase(const std::filesystem::path& db) {
    execSql(db,
            "CREATE TABLE IF NOT EXISTS stats (id INTEGER PRIMARY KEY, uid INTEGER, lesson TEXT, "
            "date TEXT, \"right\" INTEGER, wrong INTEGER, min_played INTEGER);"
            "CREATE TABLE IF NOT EXISTS stickers (id INTEGER PRIMARY KEY, uid INTEGER, image TEXT, "
            "x TEXT, y INTEGER, sprite INTEGER, ord INTEGER);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
            "INSERT INTO stats (uid, lesson, date, \"right\", wrong, min_played) SELECT 1, "
            "'geometry', '2024-03-01', 3, 1, 1 FROM n");
    std::string bytes;
    {
        std::ifstream in(db, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::size_t pages = bytes.size() / 4096;
    EXPECT_GE(pages, 8u);
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(pages / 2 * 4096), 4096, '\x55');
    std::ofstream(db, std::ios::binary | std::ios::trunc) << bytes;
    return bytes;
}

}  // namespace testing_support
