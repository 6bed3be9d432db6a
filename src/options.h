// Command-line options of the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::filesystem::path script;       // --script FILE: replay headless, then exit
    std::filesystem::path documents;    // --documents DIR
    std::filesystem::path resources;    // --resources DIR (default: res/ beside the program)
    std::optional<std::uint32_t> seed;  // --seed N
    int width = 1200, height = 800;     // --size WxH
    std::string build = "generic";      // --build NAME
    std::string link;                   // --link URL: the link the program is opened with
    // --platform NAME:VERSION: what the program takes the operating system and its version to be
    // (the platform stand-in, for trying the tablet builds on the desktop); empty: the real ones
    std::string platformName, platformVersion;
    bool verbose = false;            // --verbose
    std::filesystem::path frameLog;  // --frame-log FILE: a line of timings per frame
    bool help = false;
};

// Parses argv; on a malformed option returns false with a message in error.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
std::string usage();

}  // namespace app
