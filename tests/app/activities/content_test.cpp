// The frame's reading of content files: a file that is missing or too large is not read and is
// named in a warning; colours are read only as #RRGGBB; a plain text loses its byte-order mark and
// its Windows line ends, and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "activities/frame/content.h"
#include "support/engine_fixture.h"

namespace {

namespace act = app::activities;

class ContentFiles : public testing_support::EngineTest {};

TEST_F(ContentFiles, AFileThatIsMissingOrTooLargeIsNotReadAndIsNamed) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(act::readContent("activities/none/missing.json"));
    std::string warned = testing::internal::GetCapturedStderr();
    EXPECT_NE(warned.find("activities/none/missing.json"), std::string::npos) << warned;

    // A resource path that is absolute names that file itself.
    const auto big = docs_ / "content.json";
    std::ofstream(big) << std::string(act::kMaxContentBytes + 1, ' ');
    testing::internal::CaptureStderr();
    EXPECT_FALSE(act::readContent(big.string()));
    warned = testing::internal::GetCapturedStderr();
    EXPECT_NE(warned.find(big.string()), std::string::npos);
    std::ofstream(big) << "{}";
    EXPECT_EQ(act::readContent(big.string()), "{}");

    struct Table {
        std::vector<std::string> rows, faults;
    };
    int parsed = 0;
    auto parse = [&](std::string_view text, std::string_view file) {
        ++parsed;
        return Table{{std::string(text)}, {std::string(file) + ": row 1: bad"}};
    };
    testing::internal::CaptureStderr();
    const Table t = act::loadContentFile<Table>(big.string(), parse);
    warned = testing::internal::GetCapturedStderr();
    EXPECT_EQ(t.rows, (std::vector<std::string>{"{}"}));
    EXPECT_NE(warned.find(": row 1: bad"), std::string::npos) << "its faults are warned of";
    testing::internal::CaptureStderr();
    EXPECT_TRUE(act::loadContentFile<Table>("activities/none/missing.json", parse).rows.empty());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(parsed, 1) << "nothing to parse";
}

TEST_F(ContentFiles, ColoursAreReadAsSixHexadecimalDigits) {
    struct Case {
        const char* text;
        bool ok;
        int r, g, b;
    } cases[] = {{"#E24949", true, 0xE2, 0x49, 0x49},
                 {"#61c0eb", true, 0x61, 0xC0, 0xEB},
                 {"#000000", true, 0, 0, 0},
                 {"#FFFFFF", true, 255, 255, 255},
                 {"E24949", false, 0, 0, 0},
                 {"#E2494", false, 0, 0, 0},
                 {"#E249490", false, 0, 0, 0},
                 {"#E2494G", false, 0, 0, 0},
                 {"red", false, 0, 0, 0},
                 {"", false, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto colour = act::parseHexColour(c.text);
        ASSERT_EQ(colour.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*colour, eng::Color::rgb255(static_cast<float>(c.r), static_cast<float>(c.g),
                                                  static_cast<float>(c.b)));
        }
    }
}

TEST_F(ContentFiles, APlainTextLosesItsByteOrderMarkAndWindowsLineEndsOnly) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"\xEF\xBB\xBFTitle\r\nLine two\r\n", "Title\nLine two\n"},
        {"a\r\n\r\nb", "a\n\nb"},
        {"a\rb\r", "a\rb\r"},                    // a lone carriage return stays
        {"a\xEF\xBB\xBF b", "a\xEF\xBB\xBF b"},  // only a mark at the start goes
        {"\xEF\xBB", "\xEF\xBB"},                // half a mark is text
        {"caf\xC3\xA9\n", "caf\xC3\xA9\n"},      // UTF-8 passes unchanged
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(act::plainText(c.in), c.out) << c.in;
}

}  // namespace
