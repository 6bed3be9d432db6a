// The replay mode: a script of waits, taps, holds, drags, keys and screenshots run on the virtual
// clock, so that a path through the program can be walked without a display.
//
//   wait MS                  advance the clock MS milliseconds, frame by frame
//   tap X Y                  a touch that begins and ends at (X, Y) 80 ms apart
//   hold X Y MS              a touch that begins at (X, Y) and ends there MS later
//   drag X1 Y1 X2 Y2 MS      begins at the first point, moves in even steps each frame, ends at
//                            the second point after MS
//   key NAME                 a key press ("back" is the back key)
//   type TEXT                the rest of the line typed through the platform's text input
//   call NAME                a developer action that the program offers under that name
//   link URL                 the program is opened by a link while it runs: a system event
//                            "applicationOpen" carrying URL
//   shot FILE                a screenshot of the frame to FILE (PNG), relative to the working
//   folder
//
// Coordinates are design units: a number, or "c", "c+N" or "c-N" for N from the middle of the
// design area on that axis, so that one script serves every window shape. Blank lines and lines
// starting with # are ignored, and so is a UTF-8 byte-order mark at the very start. Numbers are
// plain decimals (no exponent, no hexadecimal); times are at most a day (86400000 ms),
// coordinates at most 100000 from 0 (or from the middle), and a line at most kMaxReplayLine
// bytes.
#pragma once

#include <array>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace eng {

class Engine;

// The longest line a script may have, in bytes; a longer one is refused.
inline constexpr std::size_t kMaxReplayLine = 4096;

struct ReplayStep {
    enum class Kind { Wait, Tap, Hold, Drag, Key, Type, Call, Shot, Link } kind = Kind::Wait;
    int line = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::array<bool, 4> fromMiddle{};  // x1, y1, x2, y2 count from the middle of the design area
    double ms = 0;
    std::string text;  // key name, typed text, action name, file or link
};

struct ReplayError {
    int line = 0;
    std::string message;
};

// Parses a whole script; the first malformed line is reported.
std::optional<ReplayError> parseReplay(std::istream& in, std::vector<ReplayStep>& out);

// The program's developer actions, by name, for "call".
using ReplayActions = std::map<std::string, std::function<void()>>;

// Runs the steps on the engine's virtual clock. Returns false (with a message) when a screenshot
// cannot be written or a call names no action. Stops early, successfully, when the program quits.
bool runReplay(Engine& engine, const std::vector<ReplayStep>& steps, std::ostream& err,
               const ReplayActions& actions = {});

}  // namespace eng
