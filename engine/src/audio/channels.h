// The channel book-keeping that both audio backends share: which clip is on which channel, its
// completion, volumes, reservations and the record of plays. A backend adds the sound itself
// through the native hooks; the null backend has none and completes clips by the clock.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace eng {

class Sound {
  public:
    virtual ~Sound() = default;
    std::string path;            // as given to load
    std::filesystem::path file;  // where it was read
    bool stream = false;
    double lengthMs = 0;  // one pass
    bool disposed = false;
};

namespace audio_detail {

class ChannelAudio : public Audio {
  public:
    explicit ChannelAudio(std::filesystem::path resourceDir) : dir_(std::move(resourceDir)) {}
    ~ChannelAudio() override = default;

    SoundPtr loadSound(const std::string& path) override { return load(path, false); }
    SoundPtr loadStream(const std::string& path) override { return load(path, true); }
    int play(const SoundPtr& sound, PlayOptions options) override;
    void stop(int channel) override;
    void stopChannels(int first, int last) override;
    void pause(int channel) override;
    void resume(int channel) override;
    bool isPlaying(int channel) const override;
    bool isActive(int channel) const override;
    void setVolume(float volume, int channel) override;
    float volume(int channel) const override;
    void reserveChannels(int count) override;
    int reserved() const override { return reserved_; }
    void dispose(const SoundPtr& sound) override;
    double duration(const SoundPtr& sound) const override;
    std::string path(const SoundPtr& sound) const override;
    const std::vector<PlayRecord>& played() const override { return played_; }
    void clearPlayed() override { played_.clear(); }
    void pump(double now) override;
    bool audible() const override { return false; }

    // A native completion: the clip of this generation played out on this channel.
    struct Finished {
        int channel = 0;
        std::uint64_t generation = 0;
    };

  protected:
    // A clip on a channel.
    struct Voice {
        SoundPtr sound;
        std::function<void(const AudioDone&)> onComplete;
        int loops = 0;
        std::uint64_t generation = 0;
        double due = 0;  // clock backends: when it plays out
        bool paused = false;
        double pausedAt = 0;
    };

    // Native hooks; the defaults (the null backend) do nothing and succeed.
    virtual SoundPtr makeSound() { return std::make_shared<Sound>(); }
    // Decodes or opens the file once it is known to exist and have a length. False: unusable.
    virtual bool openSound(Sound&, std::string& error) { return true; }
    virtual bool startNative(int channel, Sound&, int loops, std::uint64_t generation) {
        return true;
    }
    virtual void haltNative(int channel) {}
    virtual void pauseNative(int channel) {}
    virtual void resumeNative(int channel) {}
    virtual void volumeNative(int channel, float effective) {}
    virtual void releaseNative(Sound&) {}
    // Completions that the device reported since the last call. Clock backends: none; their
    // clips complete when their time is up.
    virtual bool nativeCompletion() const { return false; }
    virtual std::vector<Finished> takeFinished() { return {}; }

    double clock() const;
    float effectiveVolume(int channel) const;
    // Takes the voices of the channels off and halts them; the caller delivers the completions.
    std::vector<std::pair<int, Voice>> halt(int first, int last);
    static void deliver(std::vector<std::pair<int, Voice>>& voices, bool completed);
    // Drops every voice without a completion (shutting down).
    void dropAll();

    std::array<std::optional<Voice>, kChannels + 1> voices_;  // index: the channel
    std::array<std::uint64_t, kChannels + 1> generation_{};

  private:
    SoundPtr load(const std::string& path, bool stream);
    int freeChannel() const;

    std::filesystem::path dir_;
    std::array<float, kChannels + 1> volumes_ = [] {
        std::array<float, kChannels + 1> v{};
        v.fill(1.f);
        return v;
    }();  // index 0: the whole mix
    int reserved_ = 0;
    std::vector<PlayRecord> played_;
};

}  // namespace audio_detail
}  // namespace eng
