/*
 * Reads sprite sheet descriptions from JSON and plays their frame sequences as an image. parse
 * checks the frames first and then the sequences against them, so a finished sheet holds only
 * sequences that fit. A Sprite shares the sheet and picks the frame from the engine's clock: play
 * sets a start time, and the ticker calls tick, which works out the frame and hands it to show.
 * Frames are counted from 1 in the sheet and in setFrame, but from 0 inside a Sprite.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "widgets/ticker.h"

namespace eng {

namespace {

using nlohmann::json;

void note(const std::string& line) {
    if (hasEngine()) engine().log("sprite: " + line);
}

// Reports a failure in one step: logs the reason, copies it to error if the caller gave one, and
// returns null for the caller to pass on.
std::shared_ptr<const SpriteSheet> fail(std::string* error, const std::string& why) {
    note(why);
    if (error) *error = why;
    return nullptr;
}

// A number in the object under key; dflt when it is missing; false when it is there but wrong.
bool number(const json& o, const char* key, double& out, bool required, double dflt = 0) {
    auto it = o.find(key);
    if (it == o.end()) {
        // A missing required number still gets dflt in out, but the result is false.
        out = dflt;
        return !required;
    }
    if (!it->is_number()) return false;
    out = it->get<double>();
    return std::isfinite(out);
}

// Sheet pictures are far smaller than this; numbers past it would not fit the drawing's floats.
constexpr double kMostPixels = 65536;
constexpr double kLeastScale = 0.001, kMostScale = 1000;

bool validSequence(const SpriteSequence& s, std::size_t frames) {
    // start is tested first, so the subtraction in size_t cannot wrap below zero. With 6 frames,
    // start 3 and count 4 give 2 + 4 = 6 and fit; count 5 does not.
    return s.start >= 1 && s.count >= 1 &&
           static_cast<std::size_t>(s.start) - 1 + static_cast<std::size_t>(s.count) <= frames &&
           s.time >= 0 && s.loopCount >= 0;
}

}  // namespace

// The first match wins when names repeat. The pointer leads into this sheet's own list, so it is
// good only as long as the sheet.
const SpriteSequence* SpriteSheet::sequence(const std::string& name) const {
    for (auto& s : sequences)
        if (s.name == name) return &s;
    return nullptr;
}

std::shared_ptr<const SpriteSheet> SpriteSheet::parse(const std::string& text,
                                                      const std::string& imagePath,
                                                      std::string* error) {
    const std::string where = imagePath + " description: ";
    // With exceptions turned off, bad text gives a discarded value, which the next line tests.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail(error, where + "not valid JSON");
    if (!doc.is_object()) return fail(error, where + "not a JSON object");
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->image = imagePath;
    double scale = 1;
    if (!number(doc, "scale", scale, false, 1) || !(scale >= kLeastScale && scale <= kMostScale))
        return fail(error, where + "\"scale\" must be a number from 0.001 to 1000");
    sheet->scale = static_cast<float>(scale);
    auto frames = doc.find("frames");
    if (frames == doc.end() || !frames->is_array() || frames->empty())
        return fail(error, where + "\"frames\" must be a list of at least one rectangle");
    for (std::size_t i = 0; i < frames->size(); ++i) {
        const json& f = (*frames)[i];
        std::string which = where + "frame " + std::to_string(i + 1) + ": ";
        if (!f.is_object()) return fail(error, which + "must be an object with x, y, w and h");
        // Left unset on purpose: number writes nothing when the type is wrong, and the || chains
        // below stop before an unset value is compared.
        double x, y, w, h;
        if (!number(f, "x", x, true) || !number(f, "y", y, true) || x < 0 || y < 0 ||
            x > kMostPixels || y > kMostPixels)
            return fail(error, which + "x and y must be numbers from 0 to 65536");
        if (!number(f, "w", w, true) || !number(f, "h", h, true) || !(w > 0) || !(h > 0) ||
            w > kMostPixels || h > kMostPixels)
            return fail(error, which + "w and h must be numbers above 0, at most 65536");
        // Bounds takes edges, not a size: x 10 with w 20 is stored as 10 to 30.
        sheet->frames.push_back(Bounds{static_cast<float>(x), static_cast<float>(y),
                                       static_cast<float>(x + w), static_cast<float>(y + h)});
    }
    auto seqs = doc.find("sequences");
    if (seqs != doc.end()) {
        if (!seqs->is_array()) return fail(error, where + "\"sequences\" must be a list");
        for (std::size_t i = 0; i < seqs->size(); ++i) {
            const json& s = (*seqs)[i];
            std::string which = where + "sequence " + std::to_string(i + 1) + ": ";
            if (!s.is_object()) return fail(error, which + "must be an object");
            SpriteSequence q;
            auto name = s.find("name");
            if (name == s.end() || !name->is_string() || name->get<std::string>().empty())
                return fail(error, which + "\"name\" must be a text");
            q.name = name->get<std::string>();
            double start, count, time, loops;
            if (!number(s, "start", start, false, 1) || !number(s, "count", count, true) ||
                !number(s, "time", time, false, 0) || !number(s, "loopCount", loops, false, 0))
                return fail(error, which + "start, count, time and loopCount must be numbers");
            if (start != std::floor(start) || count != std::floor(count) ||
                loops != std::floor(loops))
                return fail(error, which + "start, count and loopCount must be whole numbers");
            // The range is tested while the values are still doubles, since converting one that
            // does not fit an int is undefined.
            constexpr double kMost = std::numeric_limits<int>::max();
            if (std::fabs(start) > kMost || std::fabs(count) > kMost || std::fabs(loops) > kMost)
                return fail(error, which + "start, count and loopCount are out of range");
            q.start = static_cast<int>(start);
            q.count = static_cast<int>(count);
            q.time = time;
            q.loopCount = static_cast<int>(loops);
            if (!validSequence(q, sheet->frames.size()))
                return fail(error,
                            which + "frames " + std::to_string(q.start) + " to " +
                                std::to_string(static_cast<long long>(q.start) + q.count - 1) +
                                " are not all among the " + std::to_string(sheet->frames.size()) +
                                " frames, or a number is negative");
            sheet->sequences.push_back(q);
        }
    }
    return sheet;
}

std::shared_ptr<const SpriteSheet> SpriteSheet::load(const std::string& folder,
                                                     std::string* error) {
    // The engine is needed to find the resource folder. Only the description is read here; the
    // picture is passed on as a path.
    if (!hasEngine()) return fail(error, "no engine");
    auto file = engine().files().resource(folder + "/sprites.json");
    auto text = Files::readText(file);
    if (!text) return fail(error, "cannot read " + file.string());
    return parse(*text, folder + "/sprites.png", error);
}

// The sheet must not be null. The base class is built before sheet_, so reading sheet->image comes
// before the pointer is moved away.
Sprite::Sprite(std::shared_ptr<const SpriteSheet> sheet, std::vector<SpriteSequence> sequences)
    : Image(ObjectKind::Sprite, sheet->image, 0, 0),
      sheet_(std::move(sheet)),
      ticker_(std::make_unique<detail::Ticker>()) {
    if (sequences.empty()) sequences = sheet_->sequences;
    for (auto& s : sequences) {
        // Sequences handed in by the caller have not been through parse, so they are checked here;
        // a bad one is logged and skipped, and the others stay.
        if (validSequence(s, sheet_->frames.size()))
            sequences_.push_back(s);
        else
            note(sheet_->image + ": sequence \"" + s.name +
                 "\" is outside the sheet's frames and left out");
    }
    // At least one sequence must exist, because show and frameTime read the current one without
    // asking.
    if (sequences_.empty()) {
        SpriteSequence all;
        all.name = "all";
        all.count = static_cast<int>(sheet_->frames.size());
        sequences_.push_back(all);
    }
    show(0);
}

// Defined here, where Ticker is a complete type, as the unique_ptr needs for deleting it.
Sprite::~Sprite() = default;

double Sprite::frameTime() const {
    const auto& s = current();
    // time covers one whole pass: 600 ms over 6 frames gives 100 ms each. A time of 0 means one
    // engine frame per picture, which also keeps tick from dividing by zero.
    return s.time > 0 ? s.time / s.count : Engine::kFrameMs;
}

void Sprite::show(int f) {
    frame_ = f;
    // f counts from 0 within the sequence: with start 4, f = 2 takes index 5, the sheet's sixth
    // frame.
    const Bounds& r = sheet_->frames[static_cast<std::size_t>(current().start - 1 + f)];
    sourceRect = r;
    // Frames are measured in picture pixels; 128 pixels at scale 2 are drawn 64 wide.
    w_ = r.width() / sheet_->scale;
    h_ = r.height() / sheet_->scale;
}

void Sprite::tick(double now) {
    const auto& s = current();
    // The frame comes from the elapsed time, so late ticks skip frames instead of slowing the
    // sequence. At 100 ms a frame and 4 frames, 950 ms gives 9: two passes done, frame 1 of the
    // third. The small addition keeps a rounded 2.9999999 from showing the frame before.
    long idx = static_cast<long>(std::floor((now - startedAt_) / frameTime() + 1e-6));
    if (idx < 0) idx = 0;
    // With 4 frames and 2 loops the end is at 8, where the last frame stays on show. A loopCount
    // of 0 never ends.
    if (s.loopCount > 0 && idx >= static_cast<long>(s.count) * s.loopCount) {
        passes_ = s.loopCount;
        show(s.count - 1);
        playing_ = false;
        return;
    }
    passes_ = static_cast<int>(idx / s.count);
    show(static_cast<int>(idx % s.count));
}

void Sprite::play() {
    if (playing_ || removed() || !hasEngine()) return;
    // A sequence that has run its passes starts over.
    if (finished()) {
        passes_ = 0;
        frame_ = 0;
    }
    playing_ = true;
    // The start is set back by the frames already played, so tick arrives at the same position and
    // a paused sprite goes on where it stopped.
    startedAt_ = engine().now() - position() * frameTime();
    ticker_->start(self(), [this](double now) {
        tick(now);
        // Read after tick, which clears playing_ when the last pass is over.
        return playing_;
    });
}

void Sprite::pause() {
    if (!playing_) return;
    // Brings the frame up to the present before stopping; this may itself end the sequence.
    if (hasEngine()) tick(engine().now());
    playing_ = false;
    ticker_->stop();
}

bool Sprite::setSequence(const std::string& name) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].name != name) continue;
        // The new sequence waits at its first frame until play is called. An unknown name never
        // gets here, so the sprite goes on as it was.
        playing_ = false;
        ticker_->stop();
        seq_ = i;
        passes_ = 0;
        show(0);
        return true;
    }
    note(sheet_->image + ": no sequence \"" + name + "\"");
    return false;
}

void Sprite::setFrame(int f) {
    // Callers count from 1, and values outside are pulled in: with 8 frames, 99 becomes 7 and 0
    // becomes 0 here.
    f = std::clamp(f, 1, current().count) - 1;
    if (finished()) passes_ = 0;  // played again from this frame
    show(f);
    // Without a new start time, the next tick would jump back to the frame the old one gives.
    if (playing_ && hasEngine()) startedAt_ = engine().now() - position() * frameTime();
}

void Sprite::onRemoved() {
    playing_ = false;
    ticker_->stop();
}

std::shared_ptr<Sprite> newSprite(Parent parent, std::shared_ptr<const SpriteSheet> sheet,
                                  std::vector<SpriteSequence> sequences) {
    // A sheet that failed to load can be passed straight in; the result is null and the parent is
    // left alone.
    if (!sheet) return nullptr;
    auto s = std::make_shared<Sprite>(std::move(sheet), std::move(sequences));
    parent.group()->insert(s);
    return s;
}

}  // namespace eng
