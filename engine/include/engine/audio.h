// Sound on 32 numbered channels.
//
// Channel 1 is the music stream: whatever plays on it plays as the one streamed music, and its
// volume is the music's volume. A play without a channel takes the first free channel above the
// reserved ones, and never channel 1. A clip's completion is delivered on the main loop and says
// whether the clip played to its end or was stopped: a clip that plays out completes in the frame
// after its end, a stopped clip completes inside the call that stopped it (stop, a play on its
// busy channel, dispose). Releasing a sound that is playing stops it first and is safe.
//
// Two backends: SDL_mixer (MP3, OGG and WAV), and a null backend that plays nothing but keeps
// time, completing each clip after its real length read from the file. The SDL backend falls back
// to the null behaviour when no audio device can be opened.
#pragma once

#include <filesystem>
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
    int loops = 0;    // extra passes after the first; -1 without end (never completes by itself)
    std::function<void(const AudioDone&)> onComplete;
};

// What was played: every play, in order.
struct PlayRecord {
    std::string path;
    int channel = 0;
    double time = 0;  // engine time of the play, ms
};

class Audio {
  public:
    static constexpr int kChannels = 32;
    static constexpr int kMusicChannel = 1;

    virtual ~Audio() = default;

    // Paths are relative to the resource folder (absolute paths are taken as they are). Null when
    // the file is missing or cannot be read; the reason goes to the log.
    virtual SoundPtr loadSound(const std::string& path) = 0;
    virtual SoundPtr loadStream(const std::string& path) = 0;

    // Returns the channel it plays on, or 0 when it could not play (no free channel, no sound, a
    // channel outside 1 to 32, a released sound); then no completion follows. A play on a busy
    // channel stops what played there first.
    virtual int play(const SoundPtr& sound, PlayOptions options = {}) = 0;
    // Stops one channel; 0 stops every channel.
    virtual void stop(int channel) = 0;
    // Stops every channel from first to last; the completions follow once all have stopped.
    virtual void stopChannels(int first, int last = kChannels) = 0;
    virtual void pause(int channel) = 0;   // 0: every channel
    virtual void resume(int channel) = 0;  // 0: every channel
    // A clip is on the channel and not paused (channel 0: on any channel).
    virtual bool isPlaying(int channel) const = 0;
    // A clip is on the channel, playing or paused.
    virtual bool isActive(int channel) const = 0;
    // Volume 0..1 of a channel (channel 1: the music), or of the whole mix for channel 0.
    virtual void setVolume(float volume, int channel) = 0;
    virtual float volume(int channel) const = 0;
    // Channels 1 to count are never taken by a play without a channel.
    virtual void reserveChannels(int count) = 0;
    virtual int reserved() const = 0;
    // Stops every channel that plays the sound and frees its data; later plays of it do nothing.
    virtual void dispose(const SoundPtr& sound) = 0;
    // Length of one pass in ms (0 when unknown).
    virtual double duration(const SoundPtr& sound) const = 0;
    // Path of a loaded sound, as it was given.
    virtual std::string path(const SoundPtr& sound) const = 0;

    // Every play since the start (or the last clear), in order; kept by both backends.
    virtual const std::vector<PlayRecord>& played() const = 0;
    virtual void clearPlayed() = 0;

    // Engine: delivers completions that are due (called once per frame).
    virtual void pump(double now) = 0;

    // True when sound really reaches a device (the SDL backend with an open device).
    virtual bool audible() const = 0;

    // The SDL_mixer backend (the null behaviour when no device opens), or the null backend.
    static std::unique_ptr<Audio> createSdl(const std::string& resourceDir);
    static std::unique_ptr<Audio> createNull(const std::string& resourceDir);
};

// Length in ms of a WAV, MP3 or OGG (Vorbis or Opus) clip, read from its headers: the WAV data
// size, the MP3 frame headers (or their count in a Xing/Info frame), the last OGG granule
// position. Negative when the file is missing or not one of these; error then says why.
double clipLengthMs(const std::filesystem::path& file, std::string* error = nullptr);
double clipLengthMs(const unsigned char* data, std::size_t size, std::string* error = nullptr);

}  // namespace eng
