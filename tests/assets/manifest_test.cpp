// The resource folder against the asset manifests: every line was built, pictures have the size
// they are listed with, every asset path the program's sources quote is listed, and every MP3
// decodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "assets/asset_files.h"

namespace fs = std::filesystem;
using namespace assets_test;

namespace {

// The outputs in the manifests are relative to this folder.
const fs::path kResources = TILLOWBY_RESOURCES;
const fs::path kSource = TILLOWBY_SOURCE_DIR;

// Pixel size of a file against its size in design units times `factor`: each side within half a
// pixel, and the aspect ratio within 1% plus what rounding each side to a whole pixel can shift it.
void expectSize(const std::string& where, const std::string& path, Size size, double factor) {
    auto px = pictureSize(readFile(kResources / path));
    // A fatal failure leaves this helper alone; the calling test goes on with its next line.
    ASSERT_TRUE(px) << where << ": " << path << " is neither PNG nor JPEG";
    double w = size.w * factor, h = size.h * factor;
    // A listed width of 986.67 accepts 987 at factor 1, and 1973 at factor 2, where 1973.34 is
    // wanted. The tiny extra lets an exact half pixel pass despite floating-point error.
    EXPECT_LE(std::abs(px->w - w), 0.5 + 1e-6)
        << where << ": " << path << " is " << px->w << " wide, not " << w;
    EXPECT_LE(std::abs(px->h - h), 0.5 + 1e-6)
        << where << ": " << path << " is " << px->h << " high, not " << h;
    double ratio = double(px->w) / px->h, want = w / h;
    // Small pictures need the rounding terms: 986.67x63.33 built as 987x63 is about 0.56% off in
    // ratio, and its slack is 0.01 + 0.0005 + 0.0079, about 1.8%.
    double slack = 0.01 + 0.5 / px->w + 0.5 / px->h;
    EXPECT_LE(std::abs(ratio / want - 1), slack)
        << where << ": " << path << " is " << px->w << "x" << px->h << ", not in the ratio of " << w
        << "x" << h;
}

}  // namespace

TEST(AssetManifest, EveryLineIsWellFormedAndWasBuilt) {
    const auto& m = manifest();
    // parseManifest only collects its faults; this is where they become test failures, one for
    // each bad line.
    for (auto& f : m.faults) ADD_FAILURE() << f;
    // An empty manifest would let the loops over its lines pass without checking anything.
    ASSERT_FALSE(m.lines.empty()) << "no manifest line under assets/manifest/";
    for (auto& l : m.lines) {
        EXPECT_TRUE(fs::is_regular_file(kResources / l.output))
            << l.where << ": " << l.output << " was not built";
        if (isPicture(l)) {
            EXPECT_TRUE(fs::is_regular_file(kResources / at2x(l.output)))
                << l.where << ": " << at2x(l.output) << " was not built";
        }
        // The description's name is derived the same way as in manifest(), by replacing the four
        // characters of the extension.
        if (l.recipe == "sprite") {
            EXPECT_TRUE(fs::is_regular_file(kResources /
                                            (l.output.substr(0, l.output.size() - 4) + ".json")))
                << l.where << ": the sheet description of " << l.output << " was not built";
        }
    }
}

TEST(AssetManifest, PicturesHaveTheSizeTheyAreListedWith) {
    for (auto& l : manifest().lines) {
        if (!isPicture(l)) continue;
        // A picture line has to give a size: "-" yields no value and fails here.
        auto size = parseSize(l.size);
        EXPECT_TRUE(size) << l.where << ": size " << l.size << " is not WxH";
        // EXPECT_TRUE does not stop the test, so an empty size must be caught before it is
        // dereferenced below.
        if (!size || !fs::is_regular_file(kResources / l.output))
            continue;  // the test above reports it
        expectSize(l.where, l.output, *size, 1);
        if (fs::is_regular_file(kResources / at2x(l.output))) {
            // The @2x file is held to twice the listed size, with the same half-pixel tolerance,
            // so it cannot simply be the x1 file scaled by rounding up its sides.
            expectSize(l.where, at2x(l.output), *size, 2);
        }
    }
}

TEST(AssetManifest, EveryAssetPathInTheSourcesIsListed) {
    const auto& outputs = manifest().outputs;
    int files = 0;
    for (auto& e : fs::recursive_directory_iterator(kSource / "src")) {
        auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        // Counted so that a wrong source folder or an empty tree fails at the end instead of
        // passing with nothing scanned.
        ++files;
        for (auto& path : assetLiterals(readFile(e.path())))
            EXPECT_TRUE(outputs.count(path))
                << fs::relative(e.path(), kSource).string() << " loads \"" << path
                << "\", which no manifest line makes";
    }
    EXPECT_GT(files, 0) << "no source file under src/";
}

TEST(AssetManifest, EveryMp3Decodes) {
    for (auto& l : manifest().lines) {
        // The length is tested first because size() - 4 would wrap around for a shorter name.
        if (l.output.size() < 4 || l.output.substr(l.output.size() - 4) != ".mp3") continue;
        if (!fs::is_regular_file(kResources / l.output)) continue;  // reported by the first test
        auto info = readMp3(readFile(kResources / l.output));
        // Comparing with "" rather than testing empty() prints the fault, with its byte offset,
        // when the test fails.
        EXPECT_EQ(info.fault, "") << l.where << ": " << l.output;
        EXPECT_GT(info.samples, 0) << l.where << ": " << l.output << " holds no sound";
    }
}

// The readers above decide what the manifest test passes: they are checked on files made for the
// purpose.
namespace {

// Builds a frame of `length` bytes, at least 4, whose first four are the header: the sync byte
// 0xFF and b1 to b3. The callers fill the rest with 0x55, which cannot pass for a sync byte if the
// reader lands inside a frame.
std::string mp3Frame(unsigned char b1, unsigned char b2, unsigned char b3, std::size_t length,
                     char fill = 0) {
    std::string f(length, fill);
    f[0] = char(0xFF), f[1] = char(b1), f[2] = char(b2), f[3] = char(b3);
    return f;
}
// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, stereo: 417 bytes a frame without padding, 418 with.
std::string frame128() {
    // 0xFB gives MPEG-1 layer III; 0x90 gives bitrate index 9 (128) and rate index 0 (44100); 0x00
    // is stereo.
    return mp3Frame(0xFB, 0x90, 0x00, 417, 0x55);
}
std::string frame128padded() {
    // 0x92 is 0x90 with the padding bit set, hence the extra byte.
    return mp3Frame(0xFB, 0x92, 0x00, 418, 0x55);
}
// MPEG-2 layer III, 64 kbit/s, 22.05 kHz, mono: 72 * 64000 / 22050 = 208 bytes.
std::string frame22k() {
    // 0xF3 gives MPEG-2 layer III, 0x80 bitrate index 8 (64 in the second row) and 0xC0 the mono
    // mode.
    return mp3Frame(0xF3, 0x80, 0xC0, 208, 0x55);
}

// In a stereo MPEG-1 frame the tag sits after 4 header bytes and 32 bytes of side information.
// Four bytes replace four, so the frame keeps its length of 417.
std::string infoFrame() {
    std::string f = frame128();
    f.replace(4 + 32, 4, "Info");
    return f;
}

// Writes the size in 7-bit groups, the reverse of what readMp3 does: 300 becomes 0, 0, 2, 44. The
// flags byte is 0, so no footer is expected.
std::string id3(std::size_t size) {
    std::string t = "ID3";
    t += char(4), t += char(0), t += char(0);
    t += char((size >> 21) & 0x7F), t += char((size >> 14) & 0x7F), t += char((size >> 7) & 0x7F),
        t += char(size & 0x7F);
    return t + std::string(size, 'x');
}

}  // namespace

TEST(AssetFiles, Mp3FramesAreWalkedToTheEnd) {
    struct Case {
        const char* what;
        std::string bytes;
        int frames;
        std::int64_t samples;
        int rate;
        // Whether `fault` must stay empty; its wording is not compared.
        bool clean;
    };
    // Broken files still report what came before the break: a whole frame followed by 200 of 417
    // bytes counts one frame and 1152 samples. The lone tag frame gives a rate but no samples, and
    // three MPEG-2 frames give 3 * 576 = 1728.
    const Case cases[] = {
        {"two frames", frame128() + frame128padded(), 2, 2304, 44100, true},
        {"a tag frame is not sound", infoFrame() + frame128(), 1, 1152, 44100, true},
        {"an ID3v2 tag before, an ID3v1 tag after",
         id3(300) + frame128() + "TAG" + std::string(125, ' '), 1, 1152, 44100, true},
        {"mono 22.05 kHz", frame22k() + frame22k() + frame22k(), 3, 1728, 22050, true},
        {"only the tag frame", infoFrame(), 0, 0, 44100, false},
        {"a frame cut short", frame128() + frame128().substr(0, 200), 1, 1152, 44100, false},
        {"garbage after the frames", frame128() + std::string(50, 'z'), 1, 1152, 44100, false},
        {"not an MP3", std::string("RIFF....WAVEfmt ") + std::string(100, '\0'), 0, 0, 0, false},
        {"the sample rate changes", frame128() + frame22k(), 1, 1152, 44100, false},
        {"empty", "", 0, 0, 0, false},
    };
    for (auto& c : cases) {
        auto info = readMp3(c.bytes);
        EXPECT_EQ(info.frames, c.frames) << c.what;
        EXPECT_EQ(info.samples, c.samples) << c.what;
        EXPECT_EQ(info.sampleRate, c.rate) << c.what;
        EXPECT_EQ(info.fault.empty(), c.clean) << c.what << ": " << info.fault;
    }
}

TEST(AssetFiles, PictureSizeComesFromPngAndJpegHeaders) {
    // The explicit length is needed because the bytes contain zeros, which would end a C string.
    // The width 0x01CC is 460 and the height 0x3F is 63.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\xcc\0\0\0\x3f\x08\x06\0\0\0", 29);
    // A JPEG with an APP0 segment before its baseline frame header (SOF0): 987 wide, 63 high.
    std::string jpeg(
        "\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0"
        "\xff\xc0\0\x11\x08\0\x3f\x03\xdb\x03\x01\x22\0\x02\x11\x01\x03\x11\x01",
        39);
    // A progressive JPEG (SOF2) after a Huffman table (DHT, 0xC4, which is not a frame header).
    std::string progressive(
        "\xff\xd8\xff\xc4\0\x04\0\0\xff\xc2\0\x0b\x08\x01\x00\x02\x00\x01\x01\x11\0", 21);
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<Pixels> size;
    };
    // The PNG cut to 20 bytes ends before its height, and the JPEG without a frame header goes
    // straight to its scan marker 0xDA. Frame headers store height first, so 01 00 02 00 means 512
    // wide and 256 high.
    const Case cases[] = {
        {"PNG", png, Pixels{460, 63}},
        {"JPEG", jpeg, Pixels{987, 63}},
        {"progressive JPEG", progressive, Pixels{512, 256}},
        {"PNG cut short", png.substr(0, 20), std::nullopt},
        {"JPEG without a frame header", std::string("\xff\xd8\xff\xda\0\x02", 6), std::nullopt},
        {"text", "<svg/>", std::nullopt},
    };
    for (auto& c : cases) {
        auto got = pictureSize(c.bytes);
        // Fatal, because the comparison below dereferences both optionals once `got` has a value.
        ASSERT_EQ(got.has_value(), c.size.has_value()) << c.what;
        if (got) {
            EXPECT_EQ(got->w, c.size->w) << c.what;
            EXPECT_EQ(got->h, c.size->h) << c.what;
        }
    }
}

TEST(AssetFiles, AssetLiteralsAreTheQuotedPathsWithAnExtension) {
    // The delimiter cpp lets the sample hold a raw string of its own, whose )x" does not end this
    // one.
    const std::string source = R"cpp(
#include "sprites/sprites.h"
#include "images/ui/header.h"
        show("images/ui/xpbar.png", 320, 128);  // a picture
        play("sounds/pop.mp3");
        say({"stickers/pickanewsticker"});       // a clip name is not a path
        auto bg = "images/bg/" + name + ".jpg";  // built at run time: not a literal path
        // the corner draws "images/core/avatar/<n>.png" and "images/exit.png": comments are not
        // code
        /* "sounds/old.mp3" */ char q = '"';
        font("fonts/PoetsenOne-Regular.woff");
        log("images are drawn");
        sheet("sprites/lion/sprites.json");
        voice("voices/general/tryagain.mp3");
        other("music/theme.mp3");
        auto quoted = "say \"images/x.png\"";
        auto raw = R"x(images/raw.png)x";
    )cpp";
    // In source order, which the comparison also checks. "music/theme.mp3" is outside the known
    // folders, and the literal with escaped quotes begins with "say", so neither belongs here. The
    // character literal '"' must not open a string, or the paths after it would be lost.
    std::vector<std::string> want = {"images/ui/xpbar.png",           "sounds/pop.mp3",
                                     "fonts/PoetsenOne-Regular.woff", "sprites/lion/sprites.json",
                                     "voices/general/tryagain.mp3",   "images/raw.png"};
    EXPECT_EQ(assetLiterals(source), want);
}

TEST(AssetFiles, ManifestLinesSkipCommentsAndReportBadColumns) {
    std::vector<std::string> faults;
    // Covers a comment, an empty line, a CRLF ending, a line with two tabs instead of three, an
    // indented comment and a last line without a newline.
    auto lines = parseManifest(
        "# output\trecipe\tsource\tsize\n\n"
        "images/exit.png\tsvg\timages/exit.svg\t120x120\r\n"
        "sounds/pop.mp3\tsfx sounds/pop.sox\t-\n"
        "   # indented comment\n"
        "fonts/A.woff\tfont\tnpm:x/a.woff\t-",
        "t.tsv", faults);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].where, "t.tsv:3");
    EXPECT_EQ(lines[0].size, "120x120");
    EXPECT_EQ(lines[1].output, "fonts/A.woff");
    EXPECT_EQ(faults, std::vector<std::string>{"t.tsv:4: 3 columns, not 4"});
    // Turned down for three reasons: no numbers at all, a zero width, and blanks around the x.
    EXPECT_FALSE(parseSize("-"));
    EXPECT_FALSE(parseSize("0x10"));
    EXPECT_FALSE(parseSize("10 x 10"));
    ASSERT_TRUE(parseSize("986.67x63.33"));
    EXPECT_DOUBLE_EQ(parseSize("986.67x63.33")->h, 63.33);
    // The name begins with a minus sign and a digit; the suffix still goes just before the
    // extension.
    EXPECT_EQ(at2x("images/core/trend/-2.png"), "images/core/trend/-2@2x.png");
}
