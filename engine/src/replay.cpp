/*
 * Turns a text script into a list of steps and plays that list against an engine. parseReplay
 * reads one command per line, checks its word count and ranges, and stops at the first bad line.
 * Each step keeps its line number, so runReplay can name the line when a step fails. Coordinates
 * given from the middle stay offsets with a flag after parsing; pointOf adds half the design size
 * when the step is played. runReplay works through the steps in order and moves time on through
 * the engine's advance and step calls.
 */
#include "engine/replay.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "engine/engine.h"

namespace eng {

namespace {

// The longest wait, hold or drag: a day. Coordinates lie within this of their origin.
constexpr double kMaxMs = 86400000;
constexpr double kMaxCoordinate = 100000;

// A plain decimal: a sign, digits and at most one point ("12", "-3", "+4", "12.5", ".5"); no
// exponent, no hexadecimal, no inf or nan.
bool number(const std::string& s, double& out) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // The whole text is checked by hand because the extraction below would stop quietly at a stray
    // character and read "12x" as 12. A lone "+" or "." gets through the loop and is refused for
    // want of a digit.
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (!digits) return false;
    std::istringstream in(s);
    // A new stream takes the global locale; under one with a decimal comma, "12.5" would stop at
    // the point and give 12.
    in.imbue(std::locale::classic());
    in >> out;
    // More digits than a double can hold make the extraction fail, which comes back as false.
    return !in.fail() && std::isfinite(out);
}

// The next line without its line break, read at most kMaxReplayLine bytes into the stream. False
// at the end of the stream; too long is set when the line goes on past the limit.
bool nextLine(std::streambuf& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    using traits = std::char_traits<char>;
    int c = in.sbumpc();
    // Only an end of stream before the first byte means there is no line. An empty line gives true
    // with empty text, and a last line without a break is still returned.
    if (c == traits::eof()) return false;
    for (; c != traits::eof() && c != '\n'; c = in.sbumpc()) {
        // Tested before the byte is added, so a line of exactly kMaxReplayLine bytes passes. The
        // rest of a longer line stays unread, so the caller must stop there: the next call would
        // start in the middle of it.
        if (line.size() == kMaxReplayLine) {
            tooLong = true;
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    return true;
}

// A coordinate: a number, or "c" alone or followed by a signed number: that far from the middle
// of the design area.
bool coordinate(const std::string& s, double& out, bool& fromMiddle) {
    fromMiddle = !s.empty() && s[0] == 'c';
    if (!fromMiddle) return number(s, out);
    if (s.size() == 1) {
        out = 0;
        return true;
    }
    // The sign is required after the c: "c-20" gives -20 and "c20" is refused. number refuses a
    // second sign, as in "c+-20".
    return (s[1] == '+' || s[1] == '-') && number(s.substr(1), out);
}

// The points of a step in design units.
Point pointOf(const Engine& e, const ReplayStep& st, int which) {
    const float mx = e.design().width / 2, my = e.design().height / 2;
    float x = which == 0 ? st.x1 : st.x2, y = which == 0 ? st.y1 : st.y2;
    // The four flags stand in the order x1, y1, x2, y2, so the second point (which = 1) uses flags
    // 2 and 3. With a design 320 wide, "c-20" becomes 160 - 20 = 140.
    if (st.fromMiddle[static_cast<std::size_t>(2 * which)]) x += mx;
    if (st.fromMiddle[static_cast<std::size_t>(2 * which + 1)]) y += my;
    return {x, y};
}

}  // namespace

// Steps are appended to out, which is not cleared first. After an error it still holds the steps
// of the lines before the bad one.
std::optional<ReplayError> parseReplay(std::istream& in, std::vector<ReplayStep>& out) {
    std::string raw;
    int line = 0;
    bool tooLong = false;
    std::streambuf* buf = in.rdbuf();
    if (!buf) return std::nullopt;
    while (nextLine(*buf, raw, tooLong)) {
        // Blank lines and # lines count too, so the numbers match what a text editor shows.
        ++line;
        if (tooLong)
            return ReplayError{
                line, "the line is longer than " + std::to_string(kMaxReplayLine) + " characters"};
        // Left in place, the mark would stick to the first word and make it an unknown command.
        if (line == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);  // byte-order mark
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream ss(raw);
        std::vector<std::string> w;
        for (std::string t; ss >> t;) w.push_back(t);
        if (w.empty() || w[0][0] == '#') continue;
        ReplayStep st;
        st.line = line;
        const std::string& cmd = w[0];
        auto need = [&](std::size_t n, const char* usage) -> std::optional<ReplayError> {
            // w includes the command itself, hence n + 1. This check has to come before nums and
            // coords, which index w without looking at its size.
            if (w.size() != n + 1) return ReplayError{line, std::string("expected: ") + usage};
            return std::nullopt;
        };
        // Times in ms.
        auto nums = [&](std::size_t from, std::size_t n,
                        double* dst) -> std::optional<ReplayError> {
            for (std::size_t i = 0; i < n; ++i) {
                if (!number(w[from + i], dst[i]))
                    return ReplayError{line, "not a plain number: " + w[from + i]};
                // Only the upper end is tested here; the commands refuse negative times
                // themselves, each with its own message.
                if (dst[i] > kMaxMs)
                    return ReplayError{line, "too long: " + w[from + i] + " ms is more than a day"};
            }
            return std::nullopt;
        };
        // Coordinates first (from), then plain numbers.
        auto coords = [&](std::size_t from, std::size_t n,
                          double* dst) -> std::optional<ReplayError> {
            for (std::size_t i = 0; i < n; ++i) {
                bool mid = false;
                if (!coordinate(w[from + i], dst[i], mid))
                    return ReplayError{line, "not a coordinate: " + w[from + i]};
                // The limit applies to the number as written, before the middle is added.
                if (std::fabs(dst[i]) > kMaxCoordinate)
                    return ReplayError{line, "too far: " + w[from + i] + " is beyond 100000"};
                // Indexed by i and not by the word's place, so a command must read all its
                // coordinates in one call, in the order x1, y1, x2, y2.
                st.fromMiddle[i] = mid;
            }
            return std::nullopt;
        };
        double v[5] = {0, 0, 0, 0, 0};
        std::optional<ReplayError> e;
        if (cmd == "wait") {
            // Each stage stores its result in e, and || stops at the first one that holds an
            // error, so nums runs only when the word count is right.
            if ((e = need(1, "wait MS")) || (e = nums(1, 1, v))) return e;
            if (v[0] < 0) return ReplayError{line, "a wait cannot be negative"};
            st.kind = ReplayStep::Kind::Wait;
            st.ms = v[0];
        } else if (cmd == "tap") {
            if ((e = need(2, "tap X Y")) || (e = coords(1, 2, v))) return e;
            st.kind = ReplayStep::Kind::Tap;
            st.x1 = static_cast<float>(v[0]);
            st.y1 = static_cast<float>(v[1]);
            // A tap is a hold of fixed length; runReplay plays both in the same branch.
            st.ms = 80;
        } else if (cmd == "hold") {
            if ((e = need(3, "hold X Y MS")) || (e = coords(1, 2, v)) || (e = nums(3, 1, v + 2)))
                return e;
            if (v[2] < 0) return ReplayError{line, "a hold cannot be negative"};
            st.kind = ReplayStep::Kind::Hold;
            st.x1 = static_cast<float>(v[0]);
            st.y1 = static_cast<float>(v[1]);
            st.ms = v[2];
        } else if (cmd == "drag") {
            if ((e = need(5, "drag X1 Y1 X2 Y2 MS")) || (e = coords(1, 4, v)) ||
                (e = nums(5, 1, v + 4)))
                return e;
            if (v[4] < 0) return ReplayError{line, "a drag cannot take negative time"};
            st.kind = ReplayStep::Kind::Drag;
            st.x1 = static_cast<float>(v[0]);
            st.y1 = static_cast<float>(v[1]);
            st.x2 = static_cast<float>(v[2]);
            st.y2 = static_cast<float>(v[3]);
            st.ms = v[4];
        } else if (cmd == "key") {
            if ((e = need(1, "key NAME"))) return e;
            st.kind = ReplayStep::Kind::Key;
            st.text = w[1];
        } else if (cmd == "type") {
            // Everything after the command and one blank, blanks inside included.
            std::size_t at = raw.find("type") + 4;
            // Both "type" and "type " end here, as no text is left. "type  a" with two blanks
            // gives " a", because only the first blank is dropped.
            if (at + 1 >= raw.size()) return ReplayError{line, "expected: type TEXT"};
            st.kind = ReplayStep::Kind::Type;
            st.text = raw.substr(at + 1);
        } else if (cmd == "call") {
            if ((e = need(1, "call NAME"))) return e;
            st.kind = ReplayStep::Kind::Call;
            st.text = w[1];
        } else if (cmd == "link") {
            if ((e = need(1, "link URL"))) return e;
            st.kind = ReplayStep::Kind::Link;
            st.text = w[1];
        } else if (cmd == "shot") {
            if ((e = need(1, "shot FILE"))) return e;
            st.kind = ReplayStep::Kind::Shot;
            st.text = w[1];
        } else {
            return ReplayError{line, "unknown command: " + cmd};
        }
        out.push_back(st);
    }
    return std::nullopt;
}

// False means a step failed and its line was written to err; the steps after it are not run. A
// requested quit ends the replay early but counts as success.
bool runReplay(Engine& e, const std::vector<ReplayStep>& steps, std::ostream& err,
               const ReplayActions& actions) {
    using K = ReplayStep::Kind;
    for (const auto& st : steps) {
        if (e.quitRequested()) return true;
        switch (st.kind) {
            case K::Wait:
                e.advance(st.ms);
                break;
            case K::Tap:
            case K::Hold: {
                Point p = pointOf(e, st, 0);
                e.touch(0, Phase::Began, p.x, p.y);
                // The finger stays down while the engine runs for st.ms, so the frames in between
                // see a touch in progress.
                e.advance(st.ms);
                e.touch(0, Phase::Ended, p.x, p.y);
                break;
            }
            case K::Drag: {
                Point a = pointOf(e, st, 0), b = pointOf(e, st, 1);
                e.touch(0, Phase::Began, a.x, a.y);
                double start = e.frameClock();
                // The clock must move on in step for this loop to end. The small tolerance keeps a
                // rounding error from adding one more frame. With 0 ms the loop is skipped and the
                // touch goes straight from Began to Ended.
                while (e.frameClock() < start + st.ms - 1e-6 && !e.quitRequested()) {
                    e.step();
                    // The share of the way follows the clock after the step: 50 ms into a 200 ms
                    // drag from x = 100 to 300, f is 0.25 and the finger is at 150. The cap at 1
                    // keeps a frame that passes the end from overshooting b.
                    double f = st.ms > 0 ? std::min(1.0, (e.frameClock() - start) / st.ms) : 1.0;
                    e.touch(0, Phase::Moved, a.x + static_cast<float>(f) * (b.x - a.x),
                            a.y + static_cast<float>(f) * (b.y - a.y));
                }
                e.touch(0, Phase::Ended, b.x, b.y);
                break;
            }
            case K::Key:
                e.key(st.text, "down");
                // Both events are sent without running a frame between them.
                e.key(st.text, "up");
                break;
            case K::Type:
                e.input().text(st.text);
                break;
            case K::Call: {
                auto it = actions.find(st.text);
                if (it == actions.end()) {
                    err << "line " << st.line << ": no developer action named " << st.text << "\n";
                    return false;
                }
                it->second();
                break;
            }
            case K::Link:
                e.runtime().system(SystemEvent{"applicationOpen", st.text});
                break;
            case K::Shot:
                if (!e.screenshot(st.text)) {
                    err << "line " << st.line << ": cannot write the screenshot " << st.text
                        << "\n";
                    return false;
                }
                break;
        }
    }
    return true;
}

}  // namespace eng
