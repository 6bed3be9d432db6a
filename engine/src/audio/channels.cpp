/*
 * Keeps at most one voice for each channel and turns calls into changes of that table and calls of
 * the native hooks. A voice is taken off the table before its completion runs, so a completion may
 * start or stop clips itself. Stopped voices go through halt and then deliver, which reports them
 * as not completed; clips that play out are gathered by pump, from the device's reports or by the
 * clock. Each start takes a new generation of its channel, by which pump knows a report that has
 * come too late.
 */
#include "channels.h"

#include <algorithm>

#include "engine/engine.h"

namespace eng {
namespace audio_detail {

namespace {
void note(const std::string& line) {
    if (hasEngine()) engine().log("audio: " + line);
}
}  // namespace

double ChannelAudio::clock() const {
    return hasEngine() ? engine().now() : 0;
}

SoundPtr ChannelAudio::load(const std::string& path, bool stream) {
    std::filesystem::path file = dir_ / path;
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(file, ec)) {
        note("missing " + (path.empty() ? std::string("(no path)") : path));
        return nullptr;
    }
    std::string why;
    double ms = clipLengthMs(file, &why);
    if (ms < 0) {
        note("cannot use " + path + ": " + why);
        return nullptr;
    }
    SoundPtr s = makeSound();
    s->path = path;
    s->file = file;
    s->stream = stream;
    s->lengthMs = ms;
    if (!openSound(*s, why)) {
        note("cannot decode " + path + ": " + why);
        return nullptr;
    }
    return s;
}

int ChannelAudio::freeChannel() const {
    // Channel 1 is never chosen here, only given when asked for by number. With 4 channels
    // reserved the search begins at 5; with all of them reserved it finds none and gives 0.
    for (int c = std::max(2, reserved_ + 1); c <= kChannels; ++c)
        if (!voices_[c]) return c;
    return 0;
}

int ChannelAudio::play(const SoundPtr& sound, PlayOptions o) {
    if (!sound || sound->disposed) return 0;
    int ch = o.channel;
    if (ch == 0) {
        ch = freeChannel();
        if (ch == 0) {
            note("no free channel for " + sound->path);
            return 0;
        }
    } else if (ch < 1 || ch > kChannels) {
        note("no channel " + std::to_string(ch) + " for " + sound->path);
        return 0;
    }
    if (voices_[ch]) {
        auto old = halt(ch, ch);
        deliver(old, false);
        // The completion may itself have started something on this channel: that one gives way.
        if (voices_[ch]) {
            auto again = halt(ch, ch);
            deliver(again, false);
        }
    }
    if (sound->disposed) return 0;  // released by a completion just now
    int loops = std::max(-1, o.loops);
    std::uint64_t gen = ++generation_[ch];
    volumeNative(ch, effectiveVolume(ch));
    if (!startNative(ch, *sound, loops, gen)) {
        note("cannot play " + sound->path);
        return 0;
    }
    double now = clock();
    Voice v;
    v.sound = sound;
    v.onComplete = std::move(o.onComplete);
    v.loops = loops;
    v.generation = gen;
    // loops counts the repeats after the first pass: a clip of 2000 ms with loops 2 is due 6000 ms
    // from now. Without end (-1) the product is 0, and pump passes over such a voice before it
    // compares due.
    v.due = now + sound->lengthMs * (loops + 1);
    voices_[ch] = std::move(v);
    played_.push_back(PlayRecord{sound->path, ch, now});
    return ch;
}

// Completions are left to the caller, which first brings its own state in order. The range is cut
// to the real channels, so one that lies outside them or runs backwards halts nothing.
std::vector<std::pair<int, ChannelAudio::Voice>> ChannelAudio::halt(int first, int last) {
    std::vector<std::pair<int, Voice>> out;
    first = std::max(1, first);
    last = std::min(kChannels, last);
    for (int c = first; c <= last; ++c) {
        if (!voices_[c]) continue;
        Voice v = std::move(*voices_[c]);
        voices_[c].reset();
        haltNative(c);
        out.emplace_back(c, std::move(v));
    }
    return out;
}

void ChannelAudio::deliver(std::vector<std::pair<int, Voice>>& voices, bool completed) {
    for (auto& [c, v] : voices)
        if (v.onComplete) v.onComplete(AudioDone{c, completed});
}

void ChannelAudio::stop(int channel) {
    if (channel == 0)
        stopChannels(1, kChannels);
    else
        stopChannels(channel, channel);
}

void ChannelAudio::stopChannels(int first, int last) {
    auto stopped = halt(first, last);
    deliver(stopped, false);
}

void ChannelAudio::pause(int channel) {
    double now = clock();
    for (int c = 1; c <= kChannels; ++c) {
        // A voice already paused is left alone, or a second pause would overwrite pausedAt and
        // resume would add too little to due.
        if ((channel != 0 && c != channel) || !voices_[c] || voices_[c]->paused) continue;
        voices_[c]->paused = true;
        voices_[c]->pausedAt = now;
        pauseNative(c);
    }
}

void ChannelAudio::resume(int channel) {
    double now = clock();
    for (int c = 1; c <= kChannels; ++c) {
        if ((channel != 0 && c != channel) || !voices_[c] || !voices_[c]->paused) continue;
        voices_[c]->paused = false;
        // The end moves by the length of the pause: due at 5000, paused at 3000 and resumed at
        // 4500, the clip now ends at 6500.
        voices_[c]->due += now - voices_[c]->pausedAt;
        resumeNative(c);
    }
}

bool ChannelAudio::isPlaying(int channel) const {
    for (int c = 1; c <= kChannels; ++c)
        if ((channel == 0 || c == channel) && voices_[c] && !voices_[c]->paused) return true;
    return false;
}

bool ChannelAudio::isActive(int channel) const {
    if (channel == 0)
        return std::any_of(voices_.begin(), voices_.end(), [](auto& v) { return v.has_value(); });
    return channel >= 1 && channel <= kChannels && voices_[channel].has_value();
}

float ChannelAudio::effectiveVolume(int channel) const {
    return volumes_[0] * volumes_[channel];
}

void ChannelAudio::setVolume(float v, int channel) {
    if (channel < 0 || channel > kChannels) return;
    volumes_[channel] = std::clamp(v, 0.f, 1.f);
    // A change of the mix (channel 0) alters the product for every channel, so each is sent its
    // own again: mix 0.5 and channel 0.8 give 0.4.
    for (int c = 1; c <= kChannels; ++c)
        if (channel == 0 || c == channel) volumeNative(c, effectiveVolume(c));
}

float ChannelAudio::volume(int channel) const {
    if (channel < 0 || channel > kChannels) return 0;
    return volumes_[channel];
}

void ChannelAudio::reserveChannels(int count) {
    // Only the automatic choice in freeChannel heeds this; play with a channel number still uses a
    // reserved one.
    reserved_ = std::clamp(count, 0, kChannels);
}

void ChannelAudio::dispose(const SoundPtr& sound) {
    if (!sound || sound->disposed) return;
    std::vector<std::pair<int, Voice>> stopped;
    for (int c = 1; c <= kChannels; ++c) {
        if (voices_[c] && voices_[c]->sound == sound) {
            auto one = halt(c, c);
            for (auto& e : one) stopped.push_back(std::move(e));
        }
    }
    // Set before the completions run, so that one which plays this sound again gets 0. The native
    // data goes only after every channel using it has been halted.
    sound->disposed = true;
    releaseNative(*sound);
    deliver(stopped, false);
}

double ChannelAudio::duration(const SoundPtr& sound) const {
    return sound ? sound->lengthMs : 0;
}

std::string ChannelAudio::path(const SoundPtr& sound) const {
    return sound ? sound->path : "";
}

void ChannelAudio::pump(double now) {
    struct Due {
        int channel;
        double at;
        Voice voice;
    };
    std::vector<Due> due;
    if (nativeCompletion()) {
        for (const Finished& f : takeFinished()) {
            auto& v = voices_[f.channel];
            if (!v || v->generation != f.generation) continue;  // stopped or replaced meanwhile
            due.push_back(Due{f.channel, now, std::move(*v)});
            v.reset();
        }
    } else {
        for (int c = 1; c <= kChannels; ++c) {
            auto& v = voices_[c];
            // The small allowance takes up rounding in sums of times, so a clip due at now is not
            // held back until the next pump.
            if (!v || v->paused || v->loops < 0 || v->due > now + 1e-6) continue;
            due.push_back(Due{c, v->due, std::move(*v)});
            v.reset();
        }
        // Completions run in the order the clips ended, not by channel; equal times keep the
        // channel order.
        std::stable_sort(due.begin(), due.end(),
                         [](const Due& a, const Due& b) { return a.at < b.at; });
    }
    for (auto& d : due) {
        if (!d.voice.onComplete) continue;
        AudioDone done{d.channel, true};
        auto fn = std::move(d.voice.onComplete);
        // What the completion starts counts from the moment the clip ended.
        if (hasEngine())
            engine().atEventTime(d.at, [&] { fn(done); });
        else
            fn(done);
    }
}

void ChannelAudio::dropAll() {
    for (auto& v : voices_) v.reset();
}

}  // namespace audio_detail

std::unique_ptr<Audio> Audio::createNull(const std::string& resourceDir) {
    return std::make_unique<audio_detail::ChannelAudio>(resourceDir);
}

}  // namespace eng
