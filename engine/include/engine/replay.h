// The replay mode: a script of waits, taps, holds, drags, keys and screenshots run on the virtual
// clock, so that a path through the program can be walked without a display.
//
//   wait MS                  advance the clock MS milliseconds, frame by frame
//   tap X Y                  a touch that begins and ends at (X, Y) 80 ms apart
//   hold X Y MS              a touch that begins at (X, Y) and ends there MS later
//   drag X1 Y1 X2 Y2 MS      begins at the first point, moves in even steps each frame, ends at
//                            the second point after MS
//   key NAME                 a key press ("back" is the back key)
//   shot FILE                a screenshot of the frame to FILE (PNG), relative to the working
//   folder
//
// Coordinates are design units. Blank lines and lines starting with # are ignored, and so is a
// UTF-8 byte-order mark at the very start. Numbers are plain decimals (no exponent, no
// hexadecimal); times are at most a day (86400000 ms), coordinates at most 100000 from 0, and a
// line at most kMaxReplayLine bytes.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace eng {

class Engine;

// The longest line a script may have, in bytes; a longer one is refused.
inline constexpr std::size_t kMaxReplayLine = 4096;

struct ReplayStep {
    enum class Kind { Wait, Tap, Hold, Drag, Key, Shot } kind = Kind::Wait;
    int line = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double ms = 0;
    std::string text;  // key name or file
};

struct ReplayError {
    int line = 0;
    std::string message;
};

// Parses a whole script; the first malformed line is reported.
std::optional<ReplayError> parseReplay(std::istream& in, std::vector<ReplayStep>& out);

// Runs the steps on the engine's virtual clock. Returns false (with a message) when a screenshot
// cannot be written. Stops early, successfully, when the program quits.
bool runReplay(Engine& engine, const std::vector<ReplayStep>& steps, std::ostream& err);

}  // namespace eng
