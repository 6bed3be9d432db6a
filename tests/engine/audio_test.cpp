// Audio: clip lengths read from the files, channels, completions, reservations, volumes and
// release, on the null backend and on SDL_mixer with SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio.h"
#include "support/engine_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;
using testing_support::EngineTest;

eng::PlayOptions on(int channel, int loops = 0,
                    std::function<void(const eng::AudioDone&)> done = {}) {
    eng::PlayOptions o;
    o.channel = channel;
    o.loops = loops;
    o.onComplete = std::move(done);
    return o;
}

void put16(Bytes& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
void put64(Bytes& b, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
void putText(Bytes& b, const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
}

// A 16-bit mono PCM WAV of ms milliseconds (a soft tone, so that it is real audio), with an
// optional chunk before the data, as some writers put there.
Bytes wav(double ms, int rate = 8000, bool extraChunk = false) {
    std::uint32_t frames = static_cast<std::uint32_t>(rate * ms / 1000.0);
    Bytes data;
    for (std::uint32_t i = 0; i < frames; ++i)
        put16(data, static_cast<unsigned>(((i / 8) % 2) ? 3000 : -3000) & 0xFFFF);
    Bytes b;
    putText(b, "RIFF");
    put32(b, 0);  // patched below
    putText(b, "WAVE");
    putText(b, "fmt ");
    put32(b, 16);
    put16(b, 1);         // PCM
    put16(b, 1);         // mono
    put32(b, rate);      // sample rate
    put32(b, rate * 2);  // bytes per second
    put16(b, 2);         // block align
    put16(b, 16);        // bits
    if (extraChunk) {
        putText(b, "LIST");
        put32(b, 5);
        putText(b, "abcde");
        b.push_back(0);  // pad to even
    }
    putText(b, "data");
    put32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    std::uint32_t riff = static_cast<std::uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + i] = (riff >> (8 * i)) & 0xFF;
    return b;
}

// MPEG-1 layer III frames at 128 kbit/s and 44.1 kHz: 417 bytes and 1152 samples each.
Bytes mp3(int frames, bool id3 = false, long xingCount = -1) {
    Bytes b;
    if (id3) {
        putText(b, "ID3");
        b.insert(b.end(), {3, 0, 0, 0, 0, 1, 0});  // version 3, no flags, size 128 (syncsafe)
        b.insert(b.end(), 128, 0);
    }
    for (int f = 0; f < frames; ++f) {
        std::size_t start = b.size();
        b.insert(b.end(), {0xFF, 0xFB, 0x90, 0x00});
        b.resize(start + 417, 0);
        if (f == 0 && xingCount >= 0) {
            std::size_t at = start + 4 + 32;
            const char* tag = "Xing";
            for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(tag[i]);
            b[at + 7] = 1;  // flags: frame count present
            for (int i = 0; i < 4; ++i) b[at + 8 + i] = (xingCount >> (8 * (3 - i))) & 0xFF;
        }
    }
    return b;
}

void oggPage(Bytes& b, int type, std::uint64_t granule, std::uint32_t serial, std::uint32_t seq,
             const Bytes& body) {
    putText(b, "OggS");
    b.push_back(0);
    b.push_back(static_cast<unsigned char>(type));
    put64(b, granule);
    put32(b, serial);
    put32(b, seq);
    put32(b, 0);  // checksum: not read for the length
    b.push_back(1);
    b.push_back(static_cast<unsigned char>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
}

// An OGG stream whose last page ends at granule `last`: Vorbis at 44.1 kHz or Opus (48 kHz,
// pre-skip 312).
Bytes ogg(bool opus, std::uint64_t last) {
    Bytes head;
    if (opus) {
        putText(head, "OpusHead");
        head.push_back(1);
        head.push_back(1);
        put16(head, 312);
        put32(head, 44100);
        put16(head, 0);
        head.push_back(0);
    } else {
        head.push_back(1);
        putText(head, "vorbis");
        put32(head, 0);
        head.push_back(1);
        put32(head, 44100);
        head.resize(30, 0);
    }
    Bytes b, audio(40, 0x55);
    oggPage(b, 2, 0, 7, 0, head);
    oggPage(b, 0, last / 2, 7, 1, audio);
    oggPage(b, 0, 12345678, 9, 0, audio);  // another stream's page: not ours
    oggPage(b, 4, last, 7, 2, audio);
    return b;
}

struct LengthCase {
    const char* name;
    Bytes bytes;
    double ms;  // negative: must be refused
};

TEST(ClipLength, ReadsEachFormatFromItsHeaders) {
    Bytes cutWav = wav(500), headerOnly = wav(100);
    headerOnly.resize(36);
    cutWav.resize(cutWav.size() - 4000);  // the data chunk claims more than the file holds
    const std::vector<LengthCase> cases = {
        {"wav", wav(250), 250},
        {"wav at 22050 Hz with a chunk before the data", wav(1000, 22050, true), 1000},
        {"wav cut short", cutWav, 250},
        {"mp3 frames", mp3(100), 100 * 1152 * 1000.0 / 44100},
        {"mp3 behind an ID3 tag", mp3(50, true), 50 * 1152 * 1000.0 / 44100},
        {"mp3 with a Xing frame count", mp3(3, false, 200), 200 * 1152 * 1000.0 / 44100},
        {"ogg vorbis", ogg(false, 44100 * 3 / 2), 1500},
        {"ogg opus", ogg(true, 48000 + 312), 1000},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, -1},
        {"empty", Bytes{}, -1},
        {"wav without data", headerOnly, -1},
    };
    for (const auto& c : cases) {
        std::string error;
        double ms = eng::clipLengthMs(c.bytes.data(), c.bytes.size(), &error);
        if (c.ms < 0) {
            EXPECT_LT(ms, 0) << c.name;
            EXPECT_FALSE(error.empty()) << c.name;
        } else {
            EXPECT_NEAR(ms, c.ms, 0.5) << c.name << ": " << error;
        }
    }
}

// The null engine's audio with clips written to a folder of the test's own.
class AudioTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir_ = testing_support::freshDir("clips");
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string write(const std::string& name, const Bytes& bytes) {
        auto p = dir_ / name;
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return p.string();
    }
    eng::SoundPtr clip(const std::string& name, double ms) {
        return e().audio().loadSound(write(name, wav(ms)));
    }

    // Plays with a completion that logs "channel:completed|stopped@time".
    int playLogged(const eng::SoundPtr& s, int channel = 0, int loops = 0) {
        eng::PlayOptions o;
        o.channel = channel;
        o.loops = loops;
        o.onComplete = [this](const eng::AudioDone& d) {
            log.push_back(std::to_string(d.channel) + (d.completed ? ":completed@" : ":stopped@") +
                          std::to_string(static_cast<long>(eng::now())));
        };
        return e().audio().play(s, o);
    }

    std::filesystem::path dir_;
    std::vector<std::string> log;
};

TEST_F(AudioTest, AClipThatPlaysOutCompletesAfterItsLengthAndLoopsCountExtraPasses) {
    auto a = clip("a.wav", 400), b = clip("b.wav", 300);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(e().audio().duration(a), 400, 0.5);
    int ca = playLogged(a);
    int cb = playLogged(b, 0, 2);  // three passes: 900 ms
    EXPECT_NE(ca, cb);
    advance(380);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(e().audio().isPlaying(ca));
    advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{std::to_string(ca) + ":completed@400"}));
    EXPECT_FALSE(e().audio().isPlaying(ca));
    advance(500);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], std::to_string(cb) + ":completed@900");
}

TEST_F(AudioTest, AStoppedClipReportsStoppedAtOnceAndNeverCompletesLater) {
    auto a = clip("a.wav", 400);
    int ch = playLogged(a);
    advance(100);
    e().audio().stop(ch);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(0, log[0].find('@')), std::to_string(ch) + ":stopped");
    advance(1000);
    EXPECT_EQ(log.size(), 1u);
    // Stopping a silent channel reports nothing.
    e().audio().stop(ch);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(AudioTest, APlayOnABusyChannelStopsWhatPlayedThere) {
    auto a = clip("a.wav", 400), b = clip("b.wav", 200);
    playLogged(a, 5);
    advance(100);
    EXPECT_EQ(playLogged(b, 5), 5);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(0, 9), "5:stopped");
    advance(250);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].substr(0, 11), "5:completed");
}

TEST_F(AudioTest, APlayWithoutAChannelNeverTakesTheReservedOnesNorTheMusic) {
    auto& au = e().audio();
    auto a = clip("a.wav", 1000);
    // Without reservations channel 1 still belongs to the music.
    EXPECT_EQ(au.play(a), 2);
    au.stop(0);
    au.reserveChannels(3);
    std::vector<int> got;
    for (int i = 0; i < 29; ++i) got.push_back(au.play(a));
    for (int i = 0; i < 29; ++i) EXPECT_EQ(got[i], 4 + i);
    // Every channel above the reserved ones is busy.
    EXPECT_EQ(au.play(a), 0);
    // A named channel may still be a reserved one.
    EXPECT_EQ(au.play(a, on(2)), 2);
    EXPECT_EQ(au.play(a, on(33)), 0);
    EXPECT_EQ(au.play(a, on(-1)), 0);
    for (const auto& r : au.played()) {
        if (r.channel != 2) {
            EXPECT_GE(r.channel, 4);
        }
    }
}

TEST_F(AudioTest, TheMusicOnChannelOneKeepsItsOwnVolume) {
    auto& au = e().audio();
    auto music = au.loadStream(write("music.wav", wav(500)));
    auto fx = clip("fx.wav", 100);
    ASSERT_TRUE(music);
    au.setVolume(0.35f, 1);
    EXPECT_EQ(au.play(music, on(1, -1)), 1);
    au.play(fx);
    EXPECT_FLOAT_EQ(au.volume(1), 0.35f);
    EXPECT_FLOAT_EQ(au.volume(2), 1.f);
    // The music loops without end and outlives every stop of the effects.
    advance(3000);
    au.stopChannels(2);
    EXPECT_TRUE(au.isPlaying(1));
    // A new music play keeps the volume the channel has.
    au.play(music, on(1, -1));
    EXPECT_FLOAT_EQ(au.volume(1), 0.35f);
    au.setVolume(1.5f, 1);
    EXPECT_FLOAT_EQ(au.volume(1), 1.f);
}

TEST_F(AudioTest, StoppingARangeLetsWhatACompletionStartsPlayOn) {
    auto& au = e().audio();
    auto a = clip("a.wav", 1000);
    au.reserveChannels(3);
    au.play(a, on(1));
    int first = au.play(a, on(0, 0, [&](const eng::AudioDone& d) {
                            if (!d.completed) playLogged(a);  // lands on a channel just freed
                        }));
    au.play(a);
    au.play(a);
    au.stopChannels(2);
    EXPECT_TRUE(au.isPlaying(1));
    EXPECT_TRUE(au.isPlaying(first));  // the new clip, started after every stop was done
    EXPECT_EQ(au.played().back().channel, first);
}

TEST_F(AudioTest, AVoiceQueueChainsClipsFromTheMomentEachOneEnded) {
    auto& au = e().audio();
    std::vector<eng::SoundPtr> clips = {clip("1.wav", 250), clip("2.wav", 400), clip("3.wav", 100)};
    std::size_t next = 0;
    std::function<void()> say = [&] {
        if (next == clips.size()) return;
        au.play(clips[next++], on(0, 0, [&](const eng::AudioDone& d) {
                    if (d.completed) say();
                }));
    };
    say();
    advance(1000);
    ASSERT_EQ(au.played().size(), 3u);
    EXPECT_DOUBLE_EQ(au.played()[0].time, 0);
    EXPECT_DOUBLE_EQ(au.played()[1].time, 250);
    EXPECT_DOUBLE_EQ(au.played()[2].time, 650);
    EXPECT_NE(au.played()[0].path.find("1.wav"), std::string::npos);
}

TEST_F(AudioTest, APausedClipCompletesLaterByThePause) {
    auto a = clip("a.wav", 300);
    int ch = playLogged(a);
    advance(100);
    e().audio().pause(ch);
    EXPECT_FALSE(e().audio().isPlaying(ch));
    EXPECT_TRUE(e().audio().isActive(ch));
    advance(500);
    EXPECT_TRUE(log.empty());
    e().audio().resume(ch);
    advance(300);
    ASSERT_EQ(log.size(), 1u);
    // Paused from 100 to 600 (frames fall on thirds of a tenth): 200 ms left after that.
    long at = std::stol(log[0].substr(log[0].find('@') + 1));
    EXPECT_NEAR(at, 800, 34);
}

TEST_F(AudioTest, ReleasingAPlayingSoundStopsItAndLaterPlaysDoNothing) {
    auto& au = e().audio();
    auto a = clip("a.wav", 500);
    int ch = playLogged(a);
    au.dispose(a);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(0, log[0].find('@')), std::to_string(ch) + ":stopped");
    EXPECT_FALSE(au.isActive(ch));
    EXPECT_EQ(au.play(a), 0);
    au.dispose(a);  // twice is harmless
    // Dropping the last handle of a playing sound: the clip plays on and completes.
    auto b = clip("b.wav", 200);
    int cb = playLogged(b);
    b.reset();
    advance(300);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].substr(0, log[1].find('@')), std::to_string(cb) + ":completed");
}

TEST_F(AudioTest, MissingOrUnreadableFilesGiveNoSound) {
    auto& au = e().audio();
    EXPECT_EQ(au.loadSound((dir_ / "none.mp3").string()), nullptr);
    EXPECT_EQ(au.loadSound(write("junk.mp3", Bytes(2000, 0x42))), nullptr);
    EXPECT_EQ(au.loadSound(""), nullptr);
    EXPECT_EQ(au.play(nullptr), 0);
    EXPECT_TRUE(au.played().empty());
}

// SDL_mixer itself, on SDL's dummy driver, which consumes the mix in real time on SDL's audio
// thread.
class MixerTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Pumps the backend until log has n entries or seconds have passed; returns the real ms.
    double waitFor(eng::Audio& au, std::size_t n, double seconds = 5) {
        auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                .count();
        };
        while (log.size() < n && elapsed() < seconds * 1000) {
            au.pump(e().now());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return elapsed();
    }
    int play(eng::Audio& au, const eng::SoundPtr& s, int channel, int loops = 0) {
        eng::PlayOptions o;
        o.channel = channel;
        o.loops = loops;
        o.onComplete = [this](const eng::AudioDone& d) {
            log.push_back(std::to_string(d.channel) + (d.completed ? ":completed" : ":stopped"));
        };
        return au.play(s, o);
    }
};

TEST_F(MixerTest, ClipsPlayOutOnTheMixerAndStopsAreToldApart) {
    auto au = eng::Audio::createSdl(dir_.string());
    ASSERT_TRUE(au->audible());
    auto a = au->loadSound(write("a.wav", wav(150, 22050)));
    auto b = au->loadSound(write("b.wav", wav(2000, 22050)));
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(au->duration(a), 150, 1);
    int ca = play(*au, a, 0);
    int cb = play(*au, b, 0);
    double ms = waitFor(*au, 1);
    ASSERT_EQ(log, (std::vector<std::string>{std::to_string(ca) + ":completed"}));
    EXPECT_GE(ms, 100);
    EXPECT_TRUE(au->isPlaying(cb));
    au->stop(cb);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], std::to_string(cb) + ":stopped");
    // The mixer's report of the halt must not complete the next clip on that channel.
    int again = play(*au, a, cb);
    EXPECT_EQ(again, cb);
    waitFor(*au, 3);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2], std::to_string(cb) + ":completed");
    // Releasing a sound while it plays on the mixer.
    play(*au, b, 7);
    au->dispose(b);
    EXPECT_EQ(log.back(), "7:stopped");
    EXPECT_FALSE(au->isActive(7));
}

TEST_F(MixerTest, TheMusicStreamPlaysItsPassesOnChannelOne) {
    auto au = eng::Audio::createSdl(dir_.string());
    ASSERT_TRUE(au->audible());
    auto music = au->loadStream(write("m.wav", wav(300, 22050)));
    ASSERT_TRUE(music);
    au->setVolume(0.35f, 1);
    EXPECT_EQ(play(*au, music, 1, 1), 1);  // two passes: about 600 ms
    double ms = waitFor(*au, 1);
    ASSERT_EQ(log, (std::vector<std::string>{"1:completed"}));
    EXPECT_GT(ms, 450);
    EXPECT_LT(ms, 2000);  // ended, not looping on (a loaded machine may be slow)
    EXPECT_FLOAT_EQ(au->volume(1), 0.35f);
    play(*au, music, 1, -1);
    au->stopChannels(2);
    EXPECT_TRUE(au->isPlaying(1));
    au->stop(1);
    EXPECT_EQ(log.back(), "1:stopped");
}

TEST_F(MixerTest, WithoutADeviceTheProgramRunsOnSilently) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    std::string keep = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto au = eng::Audio::createSdl(dir_.string());
    if (saved) {
        setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_FALSE(au->audible());
    auto a = au->loadSound(write("a.wav", wav(200)));
    ASSERT_TRUE(a);
    int ch = play(*au, a, 0);
    EXPECT_GE(ch, 2);
    au->pump(e().now() + 100);
    EXPECT_TRUE(log.empty());
    au->pump(e().now() + 250);
    EXPECT_EQ(log, (std::vector<std::string>{std::to_string(ch) + ":completed"}));
}

}  // namespace
