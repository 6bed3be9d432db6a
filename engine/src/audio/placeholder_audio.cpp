// Temporary: a silent audio service until the real backends land. It records plays only.
#include <map>

#include "engine/audio.h"

namespace eng {

// Keeps the path it was asked for and opens no file, so a path that names nothing still gives a
// sound.
class Sound {
public:
    std::string path;
};

namespace {
class SilentAudio : public Audio {
public:
    SoundPtr loadSound(const std::string& path) override {
        auto s = std::make_shared<Sound>();
        s->path = path;
        return s;
    }
    SoundPtr loadStream(const std::string& path) override { return loadSound(path); }
    int play(const SoundPtr& sound, PlayOptions o) override {
        // A null sound gives 0 and leaves no record.
        if (!sound) return 0;
        // A positive channel is taken as given; otherwise the first one past the reserved block is
        // used, so with 2 reserved the play gets 3. Busy channels are not tracked, so repeated
        // plays share that number.
        int ch = o.channel > 0 ? o.channel : reserved_ + 1;
        played_.push_back({sound->path, ch, 0});
        return ch;
    }
    void stop(int) override {}
    void pause(int) override {}
    void resume(int) override {}
    bool isPlaying(int) const override { return false; }
    void setVolume(float v, int ch) override { volumes_[ch] = v; }
    float volume(int ch) const override {
        auto it = volumes_.find(ch);
        // A channel whose volume was never set reads as 1, and the lookup adds no entry to the
        // map.
        return it == volumes_.end() ? 1.f : it->second;
    }
    void reserveChannels(int n) override { reserved_ = n; }
    int reserved() const override { return reserved_; }
    void dispose(const SoundPtr&) override {}
    double duration(const SoundPtr&) const override { return 0; }
    std::string path(const SoundPtr& s) const override { return s ? s->path : ""; }
    const std::vector<PlayRecord>& played() const override { return played_; }
    void clearPlayed() override { played_.clear(); }
    void pump(double) override {}

private:
    int reserved_ = 0;
    std::map<int, float> volumes_;
    std::vector<PlayRecord> played_;
};
}  // namespace

// Both factories ignore the directory.
std::unique_ptr<Audio> Audio::createSdl(const std::string&) { return std::make_unique<SilentAudio>(); }
std::unique_ptr<Audio> Audio::createNull(const std::string&) { return std::make_unique<SilentAudio>(); }

}  // namespace eng
