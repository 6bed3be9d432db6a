// Reads rows of the progress database straight from its file, as "a|b|c" texts ("~" for NULL),
// so tests see what was really stored.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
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

}  // namespace testing_support
