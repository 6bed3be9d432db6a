// Spoken clips: the voice queue, praise and try-again clips, the reward chime.
//
// A voice clip is a path under "voices/" without its extension ("stickers/pickanewsticker"); the
// file played is "voices/<clip>.mp3". g().voiceChannel is the channel of the clip that the newest
// voice queue is playing, or none.
#pragma once

#include <string>
#include <vector>

namespace app::gx {

// Speaks the clips one after another, each on a free channel (never 1 to 3), and sets
// voiceChannel to the channel of each clip it starts. A clip stopped before its end ends the
// queue; voiceChannel then keeps its value unless the stopped clip was the last. When the last
// clip ends (played out or stopped), voiceChannel is cleared, provided it still holds the channel
// that this queue set: a newer queue that took it over keeps it, even on the same channel number.
// A clip that cannot be played is passed over. An empty list clears voiceChannel at once. Each
// clip is released 50 ms after it ends.
void sayWords(const std::vector<std::string>& clips);

// Stops every channel from 2 up: every sound but the music on channel 1.
void stopSFX();

// Plays the sound file at path (a resource path, "voices/stickers/newbackground.mp3") once on a
// free channel, outside the voice queue, and releases it a little after it ends; nothing when it
// cannot be loaded or played.
void playClip(const std::string& path);

// Plays a random clip of the praise table's column on a free channel and returns its caption.
std::string playCongrats();
std::string playShortCongrats();
std::string playTryAgain();

// Plays the shared sound effect of that name (the `sounds` table) on a free channel; nothing when
// it is not loaded.
void playSound(const std::string& name);

// Plays one of the sounds bonus1 to bonus7, chosen at random.
void playBonusSound();

}  // namespace app::gx
