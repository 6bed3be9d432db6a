// Sprite sheets and the sprites that play them.
//
// A sheet is a picture of frames with a description beside it, <folder>/sprites.json next to
// <folder>/sprites.png:
//
//   {"scale": 2,
//    "frames": [{"x": 0, "y": 0, "w": 256, "h": 256}, ...],
//    "sequences": [{"name": "do", "start": 1, "count": 8, "time": 800, "loopCount": 0}]}
//
// frames are pixel rectangles of sprites.png, numbered from 1, their numbers at most 65536; scale
// is sheet pixels per design unit (default 1, from 0.001 to 1000), so a frame of 256 pixels at
// scale 2 is 128 units wide. sequences are optional (code may give its own): count frames from
// start, one pass in time ms (0: one frame per engine frame), loopCount passes (0: without end).
//
// A sprite is an image that shows one frame at a time; it is scaled, mirrored, tinted and
// hit-tested like any image. Its frames advance on the engine's clock while it plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

namespace eng {
namespace detail {
class Ticker;
}

struct SpriteSequence {
    std::string name;
    int start = 1;  // first frame of the sheet, from 1
    int count = 1;
    double time = 0;    // ms for one pass; 0: one frame per engine frame
    int loopCount = 0;  // passes; 0: without end
};

class SpriteSheet {
  public:
    // Reads <folder>/sprites.json (folder relative to the resource folder). Null when it is
    // missing or wrong; error (and the log) then says what is wrong.
    static std::shared_ptr<const SpriteSheet> load(const std::string& folder,
                                                   std::string* error = nullptr);
    // From the description's text, for a sheet picture at imagePath.
    static std::shared_ptr<const SpriteSheet> parse(const std::string& json,
                                                    const std::string& imagePath,
                                                    std::string* error = nullptr);

    std::string image;  // resource path of the picture
    float scale = 1;
    std::vector<Bounds> frames;  // pixels of the picture
    std::vector<SpriteSequence> sequences;
    const SpriteSequence* sequence(const std::string& name) const;
};

class Sprite : public Image {
  public:
    // With no sequences the sheet's own are used; with none there either, one sequence "all" of
    // every frame.
    Sprite(std::shared_ptr<const SpriteSheet> sheet, std::vector<SpriteSequence> sequences = {});
    ~Sprite() override;

    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    // Selects a sequence by name at its first frame, not playing; false when there is none.
    bool setSequence(const std::string& name);
    const std::string& sequence() const { return current().name; }
    // The frame within the sequence, from 1.
    int frame() const { return frame_ + 1; }
    void setFrame(int frame);
    // The frame of the sheet being shown, from 1.
    int sheetFrame() const { return current().start + frame_; }
    const SpriteSheet& sheet() const { return *sheet_; }
    const std::vector<SpriteSequence>& sequences() const { return sequences_; }

  protected:
    void onRemoved() override;

  private:
    const SpriteSequence& current() const { return sequences_[seq_]; }
    double frameTime() const;
    // Frames shown since the sequence's first pass began: whole passes and the frame within.
    double position() const { return passes_ * current().count + frame_; }
    bool finished() const { return current().loopCount > 0 && passes_ >= current().loopCount; }
    void show(int frame);
    void tick(double now);

    std::shared_ptr<const SpriteSheet> sheet_;
    std::vector<SpriteSequence> sequences_;
    std::size_t seq_ = 0;
    int frame_ = 0;
    int passes_ = 0;  // passes of the sequence played to their end
    bool playing_ = false;
    double startedAt_ = 0;  // clock time at which the first pass would have shown frame 1
    std::unique_ptr<detail::Ticker> ticker_;
};

// A sprite in parent at (0, 0); null when the sheet is null.
std::shared_ptr<Sprite> newSprite(Parent parent, std::shared_ptr<const SpriteSheet> sheet,
                                  std::vector<SpriteSequence> sequences = {});

}  // namespace eng
