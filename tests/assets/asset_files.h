// Readers of the asset files that the manifest test checks: the manifest lines themselves, the
// pixel size of PNG and JPEG files, the frames of MP3 files, and the asset paths written in the
// program's sources.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace assets_test {

struct ManifestLine {
    std::string where;  // "fonts.tsv:3"
    std::string output, recipe, source, size;
};

// The lines of one manifest text; lines that do not have four tab-separated columns go to `faults`.
std::vector<ManifestLine> parseManifest(std::string_view text, const std::string& name,
                                        std::vector<std::string>& faults);

// A file's whole content (empty when it cannot be read).
std::string readFile(const std::filesystem::path& p);

// Lines whose recipe draws a picture (an x1 file and its @2x).
bool isPicture(const ManifestLine& l);

// Every line of the manifests under the source tree's assets/manifest/.
struct Manifest {
    std::vector<ManifestLine> lines;
    std::vector<std::string> faults;
    std::set<std::string> outputs;  // every file the lines make, @2x and sprite descriptions too
};
// Read once per run.
const Manifest& manifest();

struct Size {
    double w = 0, h = 0;
};
// "986.67x63.33" -> {986.67, 63.33}; nothing for "-" or anything malformed.
std::optional<Size> parseSize(std::string_view text);

struct Pixels {
    int w = 0, h = 0;
};
// Pixel size from the header of a PNG or JPEG file's bytes; nothing when the bytes are neither.
std::optional<Pixels> pictureSize(std::string_view bytes);

struct Mp3Info {
    int frames = 0;            // audio frames, not counting a leading Xing/Info tag frame
    std::int64_t samples = 0;  // samples per channel in those frames
    int sampleRate = 0;
    std::string fault;  // empty when the whole file is a clean chain of frames
};
// Walks the MPEG audio layer III frames of a file (after an ID3v2 tag, before an ID3v1 tag).
Mp3Info readMp3(std::string_view bytes);

// The contents of the string literals of C++ source text (plain and raw; comments, character
// literals and #include directives skipped; escapes left as written).
std::vector<std::string> stringLiterals(std::string_view source);

// Asset paths quoted literally in C++ source text: string literals that are a path beginning with
// images/, sounds/, voices/, sprites/ or fonts/ and ending in a file extension.
std::vector<std::string> assetLiterals(std::string_view source);

// "images/a.png" -> "images/a@2x.png"
std::string at2x(const std::string& path);

}  // namespace assets_test
