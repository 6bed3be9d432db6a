// The voice queue (clips played out, stopped, overlapping queues), stopSFX, the praise clips and
// the reward chime, heard through the null audio backend, which completes clips after their
// real length.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app.h"
#include "config.h"
#include "engine/engine.h"
#include "gx/praise_table.h"
#include "gx/voice.h"
#include "support/app_fixture.h"

namespace {

using app::gx::sayWords;

// Plays voice clips through the audio backend and reads two results: the log of clips played and
// the channel number kept in the app's global state. A queue stores the channel of its current
// clip there, moves on when a clip ends, and clears the value after its last clip. Tests measure
// clip lengths first and advance the clock around those moments. Several tests then disturb this
// flow with a stop, a second queue or a clip that cannot be loaded. Praise and bonus sounds are
// played as well, apart from the queue.
class GxVoiceTest : public testing_support::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // Keeps the low channels out of automatic choice, which is why tests expect voices on
        // channel 4 or higher.
        e().audio().reserveChannels(app::config::kReservedChannels);
    }
    // Loads the clip just to measure it and releases it again. Nothing is played, so the log stays
    // clean; a clip that cannot be loaded counts as 0 ms.
    double lengthOf(const std::string& clip) {
        auto s = e().audio().loadSound("voices/" + clip + ".mp3");
        double d = s ? e().audio().duration(s) : 0;
        if (s) e().audio().dispose(s);
        return d;
    }
    // Returns the paths in playing order, as a copy that does not change when further clips start.
    std::vector<std::string> heard() {
        std::vector<std::string> out;
        for (const auto& p : e().audio().played()) out.push_back(p.path);
        return out;
    }
    const std::optional<int>& voiceChannel() { return app::g().voiceChannel; }

    const std::string first = "general/nice", second = "stickers/pickanewsticker";
};

TEST_F(GxVoiceTest, ClipsPlayOneAfterAnotherAndTheLastClearsTheChannel) {
    double a = lengthOf(first), b = lengthOf(second);
    // The steps of 50 and 100 ms below need clips longer than that.
    ASSERT_GT(a, 100);
    ASSERT_GT(b, 100);
    double t0 = e().now();
    sayWords({first, second});
    ASSERT_EQ(heard(), std::vector<std::string>{"voices/" + first + ".mp3"});
    int ch1 = e().audio().played()[0].channel;
    EXPECT_GE(ch1, 4) << "never on a reserved channel";
    EXPECT_EQ(voiceChannel(), ch1);

    // Looks 50 ms before the first clip's end and then 50 ms after it, which leaves more than one
    // frame for the second clip to start.
    advance(a - 50);
    EXPECT_EQ(heard().size(), 1u);
    advance(100);
    ASSERT_EQ(heard(),
              (std::vector<std::string>{"voices/" + first + ".mp3", "voices/" + second + ".mp3"}));
    const auto& next = e().audio().played()[1];
    EXPECT_NEAR(next.time - t0, a, 2 * eng::Engine::kFrameMs)
        << "the second clip follows the first's end";
    EXPECT_EQ(voiceChannel(), next.channel);
    EXPECT_GE(next.channel, 4);

    // About 50 ms before the end of the second clip, when the channel must still be set; the next
    // 150 ms carry the clock past it.
    advance(b - 100);
    EXPECT_TRUE(voiceChannel().has_value());
    advance(150);
    EXPECT_FALSE(voiceChannel().has_value());
    EXPECT_EQ(heard().size(), 2u);
}

TEST_F(GxVoiceTest, AStoppedClipEndsTheQueueAndKeepsTheChannel) {
    sayWords({first, second});
    advance(100);
    int ch = *voiceChannel();
    // Stopping a clip that has another behind it drops the rest of the queue.
    app::gx::stopSFX();
    EXPECT_EQ(voiceChannel(), ch) << "not the last clip: the channel keeps its value";
    advance(lengthOf(first) + lengthOf(second) + 500);
    EXPECT_EQ(heard().size(), 1u) << "the second clip never plays";
    // The stored number outlives the sound, so a set channel does not prove that a voice is still
    // speaking.
    EXPECT_EQ(voiceChannel(), ch);
}

TEST_F(GxVoiceTest, AStoppedLastClipClearsTheChannel) {
    sayWords({first});
    advance(100);
    ASSERT_TRUE(voiceChannel());
    // The only clip is also the last one, so stopping it clears the channel just as playing it out
    // would.
    app::gx::stopSFX();
    advance(eng::Engine::kFrameMs);
    EXPECT_FALSE(voiceChannel().has_value());
}

TEST_F(GxVoiceTest, AnOlderQueueEndingLeavesTheNewerQueuesChannel) {
    std::string shortClip = first, longClip = second;
    // Orders the two by length, so the older queue is sure to end first whichever file is longer.
    if (lengthOf(shortClip) > lengthOf(longClip)) std::swap(shortClip, longClip);
    sayWords({shortClip});
    advance(50);
    sayWords({longClip});
    int newer = *voiceChannel();
    // The first clip is still playing, so the newer queue has to take another channel.
    EXPECT_NE(newer, e().audio().played()[0].channel);
    advance(lengthOf(shortClip) + 50);
    EXPECT_EQ(voiceChannel(), newer) << "the older queue has ended; the newer one still speaks";
    advance(lengthOf(longClip));
    EXPECT_FALSE(voiceChannel().has_value());
}

TEST_F(GxVoiceTest, AnOlderQueueEndingInTheFrameANewerQueueMovesOnLeavesItsChannel) {
    // Both clips end within one frame, the newer queue's first clip a little before the older
    // queue's last: the newer queue's next clip takes the channel that the older one has just
    // left, so both queues have named the same channel number.
    std::string shortClip = first, longClip = second;
    if (lengthOf(shortClip) > lengthOf(longClip)) std::swap(shortClip, longClip);
    double lShort = lengthOf(shortClip), lLong = lengthOf(longClip);
    ASSERT_GT(lLong - lShort, 10);
    // A frame time at least 300 ms beyond the long clip's length, which keeps both start times
    // well after 0. With clips of 1990 and 1000 ms: 2290 / 33.3 rounds up to 69 frames, or 2300
    // ms.
    const double frame = std::ceil((lLong + 300) / eng::Engine::kFrameMs) * (1000.0 / 30.0);
    // Worked back from that frame: the older clip ends 1 ms before it, the newer queue's first
    // clip 5 ms before it. With the numbers above, the queues start at 309 and 1295 ms and their
    // clips end at 2299 and 2295.
    const double olderStart = frame - 1 - lLong, newerStart = frame - 5 - lShort;
    ASSERT_GT(newerStart, olderStart);
    advanceTo(olderStart - 100);
    // The callbacks capture local variables by reference, which is sound because both fire before
    // the test moves on past newerStart.
    e().timers().after(olderStart - e().now(),
                       [&](const eng::TimerEvent&) { sayWords({longClip}); });
    e().timers().after(newerStart - e().now(), [&](const eng::TimerEvent&) {
        sayWords({shortClip, longClip});
    });
    advanceTo(newerStart + 50);
    ASSERT_EQ(heard().size(), 2u);
    int olderChannel = e().audio().played()[0].channel,
        newerChannel = e().audio().played()[1].channel;
    // Both clips are sounding at this point, so they cannot share a channel yet.
    ASSERT_NE(olderChannel, newerChannel);
    EXPECT_EQ(voiceChannel(), newerChannel);

    advanceTo(frame + 40);
    ASSERT_EQ(heard().size(), 3u) << "the newer queue's second clip";
    int now = e().audio().played()[2].channel;
    // Matching the channel number alone would not be enough to decide whose value this is: the
    // ending queue has to know that a newer one has taken over.
    EXPECT_EQ(voiceChannel(), now) << "the older queue's end leaves the newer queue's channel";
    advanceTo(frame + lLong + 100);
    EXPECT_FALSE(voiceChannel().has_value());
}

TEST_F(GxVoiceTest, AnEmptyListClearsTheChannelAtOnce) {
    // A value set by hand, so that the clearing can be seen.
    app::g().voiceChannel = 7;
    sayWords({});
    EXPECT_FALSE(voiceChannel().has_value());
    EXPECT_TRUE(heard().empty());
}

TEST_F(GxVoiceTest, AClipThatCannotPlayIsPassedOver) {
    // The missing clip is skipped within the same call: the next one is heard before any time has
    // passed.
    sayWords({"general/no_such_clip", first});
    ASSERT_EQ(heard(), std::vector<std::string>{"voices/" + first + ".mp3"});
    EXPECT_TRUE(voiceChannel().has_value());
    advance(lengthOf(first) + 100);
    EXPECT_FALSE(voiceChannel().has_value());

    // A queue that plays nothing leaves the channel of a queue that does.
    sayWords({second});
    int ch = *voiceChannel();
    sayWords({"general/no_such_clip"});
    // This differs from an empty list, which clears the channel: a list whose clips all fail
    // leaves it as it was.
    EXPECT_EQ(voiceChannel(), ch);
}

TEST_F(GxVoiceTest, StopSfxSparesTheMusic) {
    auto music = e().audio().loadStream("sounds/music.mp3");
    ASSERT_TRUE(music);
    eng::PlayOptions loop;
    loop.channel = 1;
    // Loops without end, so the music can fall silent here only by being stopped.
    loop.loops = -1;
    ASSERT_EQ(e().audio().play(music, loop), 1);
    auto click = e().audio().loadSound("sounds/click.mp3");
    eng::PlayOptions onTwo;
    onTwo.channel = 2;
    e().audio().play(click, onTwo);
    // Given no channel, the engine picks a free one, so this covers a sound effect outside the
    // reserved range too.
    int other = e().audio().play(click);
    sayWords({second});
    int voice = *voiceChannel();
    app::gx::stopSFX();
    EXPECT_TRUE(e().audio().isPlaying(1));
    EXPECT_FALSE(e().audio().isActive(2));
    EXPECT_FALSE(e().audio().isActive(other));
    EXPECT_FALSE(e().audio().isActive(voice));
    // Cleared within the call to stopSFX itself; no frame has passed since.
    EXPECT_FALSE(voiceChannel().has_value());
}

TEST_F(GxVoiceTest, PraiseClipsComeFromTheirColumnAndReturnTheirCaption) {
    // Ties a play function to the flag that marks its clips in the praise table and to the number
    // of clips so marked. The pointer to member lets one loop test three columns.
    struct Column {
        std::string (*play)();
        bool app::gx::PraiseClip::*column;
        std::size_t size;
    };
    const Column columns[] = {
        {app::gx::playCongrats, &app::gx::PraiseClip::congrats, 10},
        {app::gx::playShortCongrats, &app::gx::PraiseClip::shortCongrats, 4},
        {app::gx::playTryAgain, &app::gx::PraiseClip::tryAgain, 5},
    };
    for (const auto& c : columns) {
        std::map<std::string, std::string> captionOf;  // file -> caption
        for (const auto& row : app::gx::praiseClips())
            if (row.*c.column)
                captionOf[std::string("voices/general/") + row.clip + ".mp3"] = row.caption;
        // The map is keyed by file, so a clip listed twice in a column would make it too small and
        // fail here.
        ASSERT_EQ(captionOf.size(), c.size);

        std::set<std::string> chosen;
        for (int i = 0; i < 150; ++i) {
            // Empties the log, so entry 0 is the clip of this round.
            e().audio().clearPlayed();
            std::string caption = c.play();
            ASSERT_EQ(e().audio().played().size(), 1u);
            const auto& p = e().audio().played()[0];
            ASSERT_TRUE(captionOf.count(p.path)) << p.path;
            EXPECT_EQ(caption, captionOf[p.path]);
            EXPECT_GE(p.channel, 4);
            chosen.insert(p.path);
            // Time stands still in this loop, so without a stop the 150 clips would pile up on the
            // channels.
            app::gx::stopSFX();
        }
        // With 150 draws from at most 10 clips, missing one by chance is very unlikely if the
        // choice is even.
        EXPECT_EQ(chosen.size(), c.size) << "every clip of the column is chosen";
    }
    EXPECT_FALSE(voiceChannel().has_value()) << "praise is not the voice queue";
}

TEST_F(GxVoiceTest, TheBonusChimeIsOneOfSeven) {
    for (int i = 1; i <= 7; ++i) {
        std::string key = "bonus" + std::to_string(i);
        // The chime is looked up among the app's shared sounds, so the test has to load the seven
        // under these keys itself.
        app::g().sounds[key] = e().audio().loadSound("sounds/" + key + ".mp3");
    }
    std::set<std::string> heardPaths;
    for (int i = 0; i < 120; ++i) {
        e().audio().clearPlayed();
        app::gx::playBonusSound();
        ASSERT_EQ(e().audio().played().size(), 1u);
        heardPaths.insert(e().audio().played()[0].path);
        app::gx::stopSFX();
    }
    std::set<std::string> expected;
    for (int i = 1; i <= 7; ++i) expected.insert("sounds/bonus" + std::to_string(i) + ".mp3");
    EXPECT_EQ(heardPaths, expected);

    // Without the shared sounds (before the splash loaded them) it plays nothing and does not fail.
    app::g().sounds.clear();
    e().audio().clearPlayed();
    app::gx::playBonusSound();
    EXPECT_TRUE(e().audio().played().empty());
}

}  // namespace
