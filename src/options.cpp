/*
 * Turns the command-line words into an Options record and supplies the help text. parseOptions
 * walks the arguments once from left to right, lets an option take the following word as its
 * value, and stops at the first mistake with a message in error. Options set before the mistake
 * keep their values, so the record is meant for use only after a true result. When an option is
 * repeated, its last value counts.
 */
#include "options.h"

#include <charconv>

namespace app {

namespace {

// Accepts decimal digits that fill the whole string: "12a" stops before the end, "-1" and "+1" do
// not start with a digit, and a number too large for v sets ec.
bool parseUint(const std::string& s, unsigned long long& v) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::string usage() {
    return "usage: tillowby [options]\n"
           "  --script FILE     run a replay script headless on the virtual clock, then exit\n"
           "  --documents DIR   the folder for settings and progress (default: "
           "$XDG_DATA_HOME/tillowby\n"
           "                    or ~/.local/share/tillowby)\n"
           "  --resources DIR   the resource folder (default: res/ beside the program)\n"
           "  --seed N          seed of the random generator (default: the clock)\n"
           "  --size WxH        window size in pixels (default 1200x800)\n"
           "  --build NAME      build settings: generic, android, ios, kindle or mac (default "
           "generic)\n"
           "  --link URL        open with this link (quenlark://KEY starts a classroom lesson on\n"
           "                    the classroom build)\n"
           "  --platform NAME:VERSION\n"
           "                    take the operating system to be NAME at VERSION (iOS:12.4 tries\n"
           "                    the tablet builds; default: the real system)\n"
           "  --verbose         log to standard error\n"
           "  --frame-log FILE  write the time and cost of every frame to FILE (for tools/perf)\n";
}

bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word whatever it looks like, even one starting with dashes, and moves i
        // so that the loop does not read it again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a malformed option further along still makes the call
            // fail.
            o.help = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--frame-log") {
            if (!value(v)) return false;
            o.frameLog = v;
        } else if (a == "--script") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--script needs a file name";
                return false;
            }
            o.script = v;
        } else if (a == "--documents") {
            if (!value(v)) return false;
            o.documents = v;
        } else if (a == "--resources") {
            if (!value(v)) return false;
            o.resources = v;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            unsigned long long n = 0;
            // The range is checked before the cast below, which would turn 4294967296 into seed 0.
            if (!parseUint(v, n) || n > 0xFFFFFFFFull) {
                error = "--seed takes a whole number from 0 to 4294967295, not " + v;
                return false;
            }
            o.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--size") {
            if (!value(v)) return false;
            // For 1200x800 the x is at index 4, giving "1200" and "800". A missing side fails as
            // an empty number, and a second x fails as a stray character in the height.
            auto x = v.find('x');
            unsigned long long w = 0, h = 0;
            if (x == std::string::npos || !parseUint(v.substr(0, x), w) ||
                !parseUint(v.substr(x + 1), h) || w < 100 || h < 100 || w > 10000 || h > 10000) {
                error = "--size takes WIDTHxHEIGHT in pixels (100 to 10000 each), not " + v;
                return false;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--build") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--build needs a name";
                return false;
            }
            o.build = v;
        } else if (a == "--link") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--link needs a link";
                return false;
            }
            o.link = v;
        } else if (a == "--platform") {
            if (!value(v)) return false;
            auto colon = v.find(':');
            // The first colon divides name and version, so iOS:12.4 gives iOS and 12.4. The name
            // must not be empty, while an empty version is accepted.
            if (colon == std::string::npos || colon == 0) {
                error = "--platform takes NAME:VERSION (for example iOS:12.4), not " + v;
                return false;
            }
            o.platformName = v.substr(0, colon);
            o.platformVersion = v.substr(colon + 1);
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

}  // namespace app
