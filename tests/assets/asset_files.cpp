/*
 * Reads the asset manifests and the raw bytes of pictures and MP3 files, using nothing beyond the
 * standard library. manifest() ties the first half together: it loads the .tsv files with
 * readFile, splits them with parseManifest, and derives the set of expected output paths with
 * isPicture and at2x. The picture and MP3 readers take a whole file as bytes and walk its headers,
 * reading big-endian numbers with be32 and be16. assetLiterals filters what the small C++ scanner
 * in stringLiterals finds. Malformed input comes back as an empty optional or a fault text, and
 * the manifest is the one result kept between calls.
 */
#include "assets/asset_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace assets_test {

std::vector<ManifestLine> parseManifest(std::string_view text, const std::string& name,
                                        std::vector<std::string>& faults) {
    std::vector<ManifestLine> lines;
    int n = 0;
    std::size_t pos = 0;
    // With <= a last line without a newline is still read; a text that ends in a newline yields
    // one more, empty line, which is passed over below.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(pos, end - pos));
        pos = end + 1;
        // Counted before comments and blank lines are passed over, so `where` matches the line
        // number an editor shows.
        ++n;
        // A CRLF file would otherwise leave '\r' at the end of the size column, and parseSize
        // would reject it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<std::string> cols;
        std::size_t start = 0;
        for (;;) {
            std::size_t tab = line.find('\t', start);
            cols.push_back(
                line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        std::string where = name + ":" + std::to_string(n);
        if (cols.size() != 4) {
            faults.push_back(where + ": " + std::to_string(cols.size()) + " columns, not 4");
            continue;
        }
        // Trimmed after the count, so an empty or blank column still counts as one of the four and
        // becomes "".
        for (auto& c : cols) {
            auto b = c.find_first_not_of(' '), e = c.find_last_not_of(' ');
            c = b == std::string::npos ? "" : c.substr(b, e - b + 1);
        }
        lines.push_back({where, cols[0], cols[1], cols[2], cols[3]});
    }
    return lines;
}

std::string readFile(const std::filesystem::path& p) {
    // Binary mode keeps the bytes as they are on disk; newline translation would shift the offsets
    // the header readers rely on.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool isPicture(const ManifestLine& l) {
    return l.recipe == "svg" || l.recipe == "icon";
}

const Manifest& manifest() {
    static const Manifest m = [] {
        namespace fs = std::filesystem;
        Manifest m;
        std::vector<fs::path> files;
        for (auto& e :
             fs::directory_iterator(fs::path(TILLOWBY_SOURCE_DIR) / "assets" / "manifest"))
            if (e.path().extension() == ".tsv") files.push_back(e.path());
        // Directory order is unspecified; sorting gives the lines and faults the same order on
        // each run.
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            auto more = parseManifest(readFile(f), f.filename().string(), m.faults);
            m.lines.insert(m.lines.end(), more.begin(), more.end());
        }
        for (auto& l : m.lines) {
            m.outputs.insert(l.output);
            if (isPicture(l)) m.outputs.insert(at2x(l.output));
            // A sheet also has a description beside it: "sprites/lion/sprites.png" adds
            // "sprites/lion/sprites.json". The length check keeps the subtraction from wrapping
            // around.
            if (l.recipe == "sprite" && l.output.size() > 4)
                m.outputs.insert(l.output.substr(0, l.output.size() - 4) + ".json");
        }
        return m;
    }();
    return m;
}

std::optional<Size> parseSize(std::string_view text) {
    static const std::regex re(R"((\d+(?:\.\d+)?)x(\d+(?:\.\d+)?))");
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(text.begin(), text.end(), m, re)) return std::nullopt;
    Size s{std::strtod(m[1].str().c_str(), nullptr), std::strtod(m[2].str().c_str(), nullptr)};
    // The pattern admits zero, so "0x10" matches and is turned down here.
    if (s.w <= 0 || s.h <= 0) return std::nullopt;
    return s;
}

namespace {
// The caller checks that four bytes exist at `at`. Each goes through uint8_t first because char
// may be signed, and a byte such as 0xCC would then spread its sign bit over the higher ones.
std::uint32_t be32(std::string_view b, std::size_t at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) |
           (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}
unsigned be16(std::string_view b, std::size_t at) {
    return (unsigned(std::uint8_t(b[at])) << 8) | unsigned(std::uint8_t(b[at + 1]));
}
}  // namespace

std::optional<Pixels> pictureSize(std::string_view b) {
    static const std::string_view png("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes cover the signature (8), the chunk length (4), "IHDR" (4), the width at 16 and the
    // height at 20.
    if (b.size() >= 24 && b.substr(0, 8) == png && b.substr(12, 4) == "IHDR")
        return Pixels{int(be32(b, 16)), int(be32(b, 20))};
    if (b.size() < 4 || std::uint8_t(b[0]) != 0xFF || std::uint8_t(b[1]) != 0xD8)
        return std::nullopt;
    // Past the two-byte start marker, the loop goes from segment to segment until it meets a frame
    // header.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (std::uint8_t(b[at]) != 0xFF) return std::nullopt;
        unsigned marker = std::uint8_t(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone with no length field, so the two bytes after them must not be
        // read as one.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        unsigned length = be16(b, at + 2);
        // Frame headers lie in 0xC0 to 0xCF, but 0xC4, 0xC8 and 0xCC in that range are not frame
        // headers.
        bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            // After marker (2), length (2) and precision (1) come the height at 5 and the width at
            // 7, height first, so nine bytes are needed.
            if (at + 9 > b.size()) return std::nullopt;
            return Pixels{int(be16(b, at + 7)), int(be16(b, at + 5))};
        }
        if (marker == 0xD9 || marker == 0xDA || length < 2)
            return std::nullopt;  // no frame header before data
        // The length counts its own two bytes but not the marker's two.
        at += 2 + length;
    }
    return std::nullopt;
}

Mp3Info readMp3(std::string_view b) {
    Mp3Info info;
    std::size_t at = 0, end = b.size();
    if (b.size() >= 10 && b.substr(0, 3) == "ID3") {
        // The tag size holds 7 bits per byte: 0, 0, 2, 44 means 2 * 128 + 44 = 300. It leaves out
        // the 10-byte header and the optional 10-byte footer, which the next line adds.
        std::size_t size = (std::size_t(b[6] & 0x7F) << 21) | (std::size_t(b[7] & 0x7F) << 14) |
                           (std::size_t(b[8] & 0x7F) << 7) | std::size_t(b[9] & 0x7F);
        at = 10 + size + ((b[5] & 0x10) ? 10 : 0);
    }
    if (end >= 128 && b.substr(end - 128, 3) == "TAG") end -= 128;
    // Row 0 is for MPEG-1, row 1 for MPEG-2 and 2.5. Indexes 0 and 15 are rejected before the
    // lookup.
    static const int kbps[2][16] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1}};
    static const int rates[3] = {44100, 48000, 32000};
    bool first = true;
    while (at < end) {
        if (at + 4 > end) {
            info.fault = "the file ends inside a frame header at byte " + std::to_string(at);
            return info;
        }
        std::uint32_t h = be32(b, at);
        unsigned version = (h >> 19) & 3, layer = (h >> 17) & 3, bitrate = (h >> 12) & 15,
                 rate = (h >> 10) & 3;
        if ((h >> 21) != 0x7FF || version == 1 || layer != 1 || bitrate == 0 || bitrate == 15 ||
            rate == 3) {
            info.fault = "no MPEG layer III frame header at byte " + std::to_string(at);
            return info;
        }
        bool mpeg1 = version == 3;
        // MPEG-2 halves the MPEG-1 rate and MPEG-2.5 quarters it: 44100 becomes 22050 or 11025.
        int sampleRate = rates[rate] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
        int samples = mpeg1 ? 1152 : 576;
        // For 128 kbit/s at 44100 Hz: 144 * 128000 / 44100 gives 417 in whole numbers, and the
        // padding bit makes it 418. A wrong length would put the next header check in the middle
        // of a frame.
        std::size_t length =
            std::size_t(samples / 8 * kbps[mpeg1 ? 0 : 1][bitrate] * 1000 / sampleRate) +
            ((h >> 9) & 1);
        if (at + length > end) {
            info.fault = "the last frame, at byte " + std::to_string(at) + ", is cut short";
            return info;
        }
        if (info.sampleRate && info.sampleRate != sampleRate) {
            info.fault = "the sample rate changes at byte " + std::to_string(at);
            return info;
        }
        info.sampleRate = sampleRate;
        std::string_view frame = b.substr(at, length);
        bool mono = ((h >> 6) & 3) == 3;
        // The tag follows the 4-byte header and the side information, whose size depends on
        // version and channel mode.
        std::size_t tagAt = 4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
        bool tag = first && frame.size() >= tagAt + 4 &&
                   (frame.substr(tagAt, 4) == "Xing" || frame.substr(tagAt, 4) == "Info");
        if (!tag) {
            ++info.frames;
            info.samples += samples;
        }
        first = false;
        at += length;
    }
    // Reached by empty input and by a file with nothing but its tag frame; the latter still has
    // its sample rate set.
    if (info.frames == 0 && info.fault.empty()) info.fault = "no audio frame";
    return info;
}

namespace {

// src[i] is the "#" of an #include directive: only blanks before it on its line.
bool includeDirective(std::string_view src, std::size_t i) {
    for (std::size_t k = i; k-- > 0 && src[k] != '\n';)
        if (src[k] != ' ' && src[k] != '\t') return false;
    std::size_t k = i + 1;
    while (k < src.size() && (src[k] == ' ' || src[k] == '\t')) ++k;
    return src.substr(k, 7) == "include";
}

}  // namespace

std::vector<std::string> stringLiterals(std::string_view src) {
    std::vector<std::string> out;
    std::size_t i = 0, n = src.size();
    while (i < n) {
        char c = src[i];
        if (c == '#' && includeDirective(src, i)) {
            // A header's name is no string the program loads.
            i = src.find('\n', i);
            if (i == std::string_view::npos) break;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            i = src.find('\n', i);
            if (i == std::string_view::npos) break;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            i = src.find("*/", i + 2);
            if (i == std::string_view::npos) break;
            i += 2;
        } else if (c == 'R' && i + 1 < n && src[i + 1] == '"' &&
                   (i == 0 ||
                    !(std::isalnum(static_cast<unsigned char>(src[i - 1])) || src[i - 1] == '_'))) {
            std::size_t open = src.find('(', i + 2);
            if (open == std::string_view::npos) break;
            // The delimiter between the quote and the parenthesis must come back at the end:
            // R"x(a)x" ends at )x", and a plain )" inside it is content.
            std::string close = ")" + std::string(src.substr(i + 2, open - i - 2)) + "\"";
            std::size_t end = src.find(close, open + 1);
            if (end == std::string_view::npos) break;
            out.emplace_back(src.substr(open + 1, end - open - 1));
            i = end + close.size();
        } else if (c == '"' || c == '\'') {
            std::string text;
            ++i;
            while (i < n && src[i] != c && src[i] != '\n') {
                // A backslash is copied together with the character after it, so an escaped quote
                // does not end the literal.
                if (src[i] == '\\' && i + 1 < n) {
                    text += src[i];
                    ++i;
                }
                text += src[i++];
            }
            ++i;
            // Character literals are scanned too, since the quote in '"' would otherwise open a
            // string, but their text is dropped.
            if (c == '"') out.push_back(text);
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<std::string> assetLiterals(std::string_view source) {
    // The whole literal must match, so a piece such as "images/bg/" or ".jpg" that is joined at
    // run time is left out.
    static const std::regex re(
        R"((?:images|sounds|voices|sprites|fonts)/[^"\\\n<>*]*\.[A-Za-z0-9]+)");
    std::vector<std::string> out;
    for (auto& s : stringLiterals(source))
        if (std::regex_match(s, re)) out.push_back(s);
    return out;
}

std::string at2x(const std::string& path) {
    auto dot = path.rfind('.');
    auto slash = path.rfind('/');
    // A dot before the last slash belongs to a folder name, so "v1.2/a" becomes "v1.2/a@2x".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

}  // namespace assets_test
