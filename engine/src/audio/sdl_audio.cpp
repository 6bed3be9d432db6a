// The SDL_mixer backend. Channel 1 is Mix_Music; channels 2 to 32 are mixer channels 1 to 31.
//
// SDL_mixer reports a finished channel from its own thread when a clip plays out, and from the
// calling thread inside Mix_HaltChannel / Mix_HaltMusic. Stops are handled by the book-keeping
// on the main loop already, so only reports from the mixer's thread are queued (under a mutex)
// and delivered by pump. Each report carries the channel's play generation, read while the mixer
// holds its lock, so a late report can never complete a newer clip on the same channel.
//
// SDL_mixer is loaded when the audio starts, not with the program: its decoders bring some forty
// libraries, and loading them at start-up would keep the window waiting.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "channels.h"
#include "engine/engine.h"

namespace eng {
namespace audio_detail {

namespace {

void note(const std::string& line) {
    if (hasEngine()) engine().log("audio: " + line);
}

// clang-format off
#define TILLOWBY_MIXER_FUNCTIONS(X)                                                  \
    X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(AllocateChannels) X(ChannelFinished) \
    X(HookMusicFinished) X(LoadWAV_RW) X(LoadMUS) X(FreeChunk) X(FreeMusic)           \
    X(PlayMusic) X(PlayChannelTimed) X(HaltChannel) X(HaltMusic) X(Pause)             \
    X(PauseMusic) X(Resume) X(ResumeMusic) X(Volume) X(VolumeMusic)
// clang-format on

// The mixer's functions, found in its library (loaded once, kept for the process's life).
struct Mixer {
#define TILLOWBY_MIXER_POINTER(name) decltype(&Mix_##name) name = nullptr;
    TILLOWBY_MIXER_FUNCTIONS(TILLOWBY_MIXER_POINTER)
#undef TILLOWBY_MIXER_POINTER
    bool loaded = false;

    // Loads the library and its functions; false (with SDL's error set) when any is missing.
    bool load() {
        if (loaded) return true;
        void* lib = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
        if (!lib) return false;
        bool all = true;
#define TILLOWBY_MIXER_FIND(name)                                                 \
    name = reinterpret_cast<decltype(name)>(SDL_LoadFunction(lib, "Mix_" #name)); \
    all = all && name != nullptr;
        TILLOWBY_MIXER_FUNCTIONS(TILLOWBY_MIXER_FIND)
#undef TILLOWBY_MIXER_FIND
        loaded = all;
        return all;
    }
};
Mixer g_mix;

// What the mixer's callbacks reach. There is one mixer per process.
struct Reports {
    std::mutex mutex;
    std::vector<ChannelAudio::Finished> finished;
    std::array<std::atomic<std::uint64_t>, Audio::kChannels + 1> generation{};
    std::thread::id mainThread;
    std::atomic<bool> open{false};
};
Reports g_reports;

void report(int channel) {
    if (!g_reports.open || std::this_thread::get_id() == g_reports.mainThread) return;
    if (channel < 1 || channel > Audio::kChannels) return;
    std::lock_guard<std::mutex> lock(g_reports.mutex);
    g_reports.finished.push_back({channel, g_reports.generation[channel].load()});
}

void SDLCALL channelFinished(int mixerChannel) {
    report(mixerChannel + 1);
}
void SDLCALL musicFinished() {
    report(Audio::kMusicChannel);
}

// Whether the mixer is still open; sounds that outlive the backend must not free into a closed
// mixer.
struct Life {
    bool open = true;
};

class MixerSound : public Sound {
  public:
    explicit MixerSound(std::shared_ptr<Life> life) : life(std::move(life)) {}
    ~MixerSound() override { release(); }
    void release() {
        if (!life->open) {
            chunk = nullptr;
            music = nullptr;
            return;
        }
        if (chunk) g_mix.FreeChunk(chunk);
        if (music) g_mix.FreeMusic(music);
        chunk = nullptr;
        music = nullptr;
    }
    bool ensureChunk() {
        if (!chunk) chunk = g_mix.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
        return chunk != nullptr;
    }
    bool ensureMusic() {
        if (!music) music = g_mix.LoadMUS(file.c_str());
        return music != nullptr;
    }

    std::shared_ptr<Life> life;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
};

class MixerAudio : public ChannelAudio {
  public:
    explicit MixerAudio(const std::string& dir)
        : ChannelAudio(dir), life_(std::make_shared<Life>()) {
        g_reports.mainThread = std::this_thread::get_id();
        {
            std::lock_guard<std::mutex> lock(g_reports.mutex);
            g_reports.finished.clear();
        }
        g_mix.AllocateChannels(kChannels);
        g_mix.ChannelFinished(channelFinished);
        g_mix.HookMusicFinished(musicFinished);
        g_reports.open = true;
    }

    ~MixerAudio() override {
        g_reports.open = false;
        g_mix.ChannelFinished(nullptr);
        g_mix.HookMusicFinished(nullptr);
        g_mix.HaltChannel(-1);
        g_mix.HaltMusic();
        dropAll();
        for (auto& w : sounds_)
            if (auto s = w.lock()) static_cast<MixerSound&>(*s).release();
        life_->open = false;
        g_mix.CloseAudio();
        g_mix.Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool audible() const override { return true; }

  protected:
    SoundPtr makeSound() override {
        std::erase_if(sounds_, [](const std::weak_ptr<Sound>& w) { return w.expired(); });
        auto s = std::make_shared<MixerSound>(life_);
        sounds_.push_back(s);
        return s;
    }

    bool openSound(Sound& sound, std::string& error) override {
        auto& s = static_cast<MixerSound&>(sound);
        bool ok = s.stream ? s.ensureMusic() : s.ensureChunk();
        if (!ok) error = Mix_GetError();
        return ok;
    }

    bool startNative(int channel, Sound& sound, int loops, std::uint64_t gen) override {
        auto& s = static_cast<MixerSound&>(sound);
        g_reports.generation[channel] = gen;
        if (channel == kMusicChannel) {
            if (!s.ensureMusic()) return failed(s);
            // Mix_PlayMusic counts plays, not repeats (0 and 1 both play once).
            return g_mix.PlayMusic(s.music, loops < 0 ? -1 : loops + 1) == 0 || failed(s);
        }
        if (!s.ensureChunk()) return failed(s);
        return g_mix.PlayChannelTimed(channel - 1, s.chunk, loops, -1) >= 0 || failed(s);
    }

    void haltNative(int channel) override {
        if (channel == kMusicChannel)
            g_mix.HaltMusic();
        else
            g_mix.HaltChannel(channel - 1);
    }

    void pauseNative(int channel) override {
        if (channel == kMusicChannel)
            g_mix.PauseMusic();
        else
            g_mix.Pause(channel - 1);
    }

    void resumeNative(int channel) override {
        if (channel == kMusicChannel)
            g_mix.ResumeMusic();
        else
            g_mix.Resume(channel - 1);
    }

    void volumeNative(int channel, float v) override {
        int level = static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
        if (channel == kMusicChannel)
            g_mix.VolumeMusic(level);
        else
            g_mix.Volume(channel - 1, level);
    }

    void releaseNative(Sound& sound) override { static_cast<MixerSound&>(sound).release(); }

    bool nativeCompletion() const override { return true; }

    std::vector<Finished> takeFinished() override {
        std::lock_guard<std::mutex> lock(g_reports.mutex);
        std::vector<Finished> out;
        out.swap(g_reports.finished);
        return out;
    }

  private:
    static bool failed(const MixerSound& s) {
        note("mixer: " + s.path + ": " + Mix_GetError());
        return false;
    }

    std::shared_ptr<Life> life_;
    std::vector<std::weak_ptr<Sound>> sounds_;
};

}  // namespace
}  // namespace audio_detail

std::unique_ptr<Audio> Audio::createSdl(const std::string& resourceDir) {
    using audio_detail::g_mix;
    using audio_detail::note;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        note(std::string("no audio device, playing silently: ") + SDL_GetError());
        return createNull(resourceDir);
    }
    if (!g_mix.load()) {
        note(std::string("no SDL_mixer, playing silently: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return createNull(resourceDir);
    }
    int want = MIX_INIT_MP3 | MIX_INIT_OGG;
    int got = g_mix.Init(want);
    if ((got & want) != want) note(std::string("some decoders are missing: ") + Mix_GetError());
    if (g_mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        note(std::string("cannot open the audio device, playing silently: ") + Mix_GetError());
        g_mix.Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return createNull(resourceDir);
    }
    return std::make_unique<audio_detail::MixerAudio>(resourceDir);
}

}  // namespace eng
