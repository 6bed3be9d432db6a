// Sound on 32 numbered channels.
//
// Channel 1 is the music stream; channels 1 to reserved() are never taken by a play without a
// channel. A clip's completion is delivered on the main loop and says whether the clip played to
// its end or was stopped. Releasing a sound that is playing stops it first and is safe.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Sound;  // a loaded clip or a stream; owned through SoundPtr
using SoundPtr = std::shared_ptr<Sound>;

struct AudioDone {
    int channel = 0;
    bool completed = false;  // true: played to its end; false: stopped
};

struct PlayOptions {
    int channel = 0;  // 0: the first free channel above the reserved ones
    int loops = 0;    // extra passes after the first; -1 without end
    std::function<void(const AudioDone&)> onComplete;
};

// What the null backend heard: every play, in order.
struct PlayRecord {
    std::string path;
    int channel = 0;
    double time = 0;
};

class Audio {
public:
    static constexpr int kChannels = 32;
    static constexpr int kMusicChannel = 1;

    virtual ~Audio() = default;

    // Paths are relative to the resource folder. Null when the file is missing or unreadable.
    virtual SoundPtr loadSound(const std::string& path) = 0;
    virtual SoundPtr loadStream(const std::string& path) = 0;

    // Returns the channel it plays on, or 0 when it could not play (no free channel, no sound).
    virtual int play(const SoundPtr& sound, PlayOptions options = {}) = 0;
    virtual void stop(int channel) = 0;  // 0 stops every channel
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;
    // Volume 0..1 of a channel (channel 1: the music), or of the whole mix for channel 0.
    virtual void setVolume(float volume, int channel) = 0;
    virtual float volume(int channel) const = 0;
    virtual void reserveChannels(int count) = 0;
    virtual int reserved() const = 0;
    virtual void dispose(const SoundPtr& sound) = 0;
    // Length of one pass in ms (0 when unknown).
    virtual double duration(const SoundPtr& sound) const = 0;
    // Path of a loaded sound.
    virtual std::string path(const SoundPtr& sound) const = 0;

    // Every play since the start (or the last clear), in order; kept by both backends.
    virtual const std::vector<PlayRecord>& played() const = 0;
    virtual void clearPlayed() = 0;

    // Engine: delivers completions that are due (called once per frame).
    virtual void pump(double now) = 0;

    // The SDL_mixer backend, or the null backend that plays nothing but keeps time.
    static std::unique_ptr<Audio> createSdl(const std::string& resourceDir);
    static std::unique_ptr<Audio> createNull(const std::string& resourceDir);
};

}  // namespace eng
