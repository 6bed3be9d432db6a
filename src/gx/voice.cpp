#include "gx/voice.h"

#include <cstdint>
#include <memory>

#include "app.h"
#include "engine/engine.h"
#include "gx/praise_table.h"

namespace app::gx {

namespace {

constexpr double kReleaseDelayMs = 50;

// Releases a clip a little after it ended.
void releaseLater(const eng::SoundPtr& sound) {
    if (!sound) return;
    eng::timers().after(kReleaseDelayMs, [sound](const eng::TimerEvent&) {
        if (eng::hasEngine()) eng::audio().dispose(sound);
    });
}

// One call of sayWords: its clips, the clip it is at, and the channel that clip plays on.
struct VoiceQueue {
    std::uint64_t id = 0;
    std::vector<std::string> clips;
    std::size_t next = 0;
    int channel = 0;  // 0 until a clip of this queue plays
};

// Which queue set voiceChannel last. Channel numbers alone cannot tell: when two clips end in one
// frame, a newer queue's next clip may take the very channel that an older queue has just left.
struct VoiceState {
    std::uint64_t queues = 0;  // queues made so far
    std::uint64_t owner = 0;   // the queue that set voiceChannel last
};
VoiceState& voiceState() {
    return state<VoiceState>();
}

// voiceChannel is cleared only while it still holds what this queue set; a queue that never got
// a channel leaves it to whoever holds it.
void endQueue(const VoiceQueue& q) {
    auto& vc = g().voiceChannel;
    if (q.channel != 0 && vc && *vc == q.channel && voiceState().owner == q.id) vc.reset();
}

void playNext(const std::shared_ptr<VoiceQueue>& q) {
    while (q->next < q->clips.size()) {
        std::size_t index = q->next++;
        bool last = q->next == q->clips.size();
        auto sound = eng::audio().loadSound("voices/" + q->clips[index] + ".mp3");
        eng::PlayOptions options;
        options.onComplete = [q, sound, last](const eng::AudioDone& done) {
            releaseLater(sound);
            if (last)
                endQueue(*q);
            else if (done.completed)
                playNext(q);
            // Stopped before its end: the queue ends here and voiceChannel keeps its value.
        };
        int channel = sound ? eng::audio().play(sound, std::move(options)) : 0;
        if (channel > 0) {
            q->channel = channel;
            g().voiceChannel = channel;
            voiceState().owner = q->id;
            return;
        }
        // Missing or unplayable: go on with the next clip as if this one had played out.
        if (sound) eng::audio().dispose(sound);
        if (last) endQueue(*q);
    }
}

std::string playPraise(bool PraiseClip::*column) {
    std::vector<const PraiseClip*> rows;
    for (const auto& row : praiseClips())
        if (row.*column) rows.push_back(&row);
    const PraiseClip& pick =
        *rows[static_cast<std::size_t>(eng::random().upTo(static_cast<int>(rows.size())) - 1)];
    playClip(std::string("voices/general/") + pick.clip + ".mp3");
    return pick.caption;
}

}  // namespace

void sayWords(const std::vector<std::string>& clips) {
    if (clips.empty()) {
        g().voiceChannel.reset();
        return;
    }
    auto q = std::make_shared<VoiceQueue>();
    q->id = ++voiceState().queues;
    q->clips = clips;
    playNext(q);
}

void playClip(const std::string& path) {
    auto sound = eng::audio().loadSound(path);
    if (!sound) return;
    eng::PlayOptions options;
    options.onComplete = [sound](const eng::AudioDone&) { releaseLater(sound); };
    if (eng::audio().play(sound, std::move(options)) == 0) eng::audio().dispose(sound);
}

void stopSFX() {
    eng::audio().stopChannels(2, eng::Audio::kChannels);
}

std::string playCongrats() {
    return playPraise(&PraiseClip::congrats);
}
std::string playShortCongrats() {
    return playPraise(&PraiseClip::shortCongrats);
}
std::string playTryAgain() {
    return playPraise(&PraiseClip::tryAgain);
}

void playSound(const std::string& name) {
    auto it = g().sounds.find(name);
    if (it != g().sounds.end() && it->second) eng::audio().play(it->second);
}

void playBonusSound() {
    playSound("bonus" + std::to_string(eng::random().upTo(7)));
}

}  // namespace app::gx
