// The praise and try-again clips under "voices/general/", with the caption each one says.
#pragma once

#include <span>

namespace app::gx {

struct PraiseClip {
    const char* clip;     // "voices/general/<clip>.mp3"
    const char* caption;  // what the clip says, returned to the caller
    bool congrats;        // playCongrats may choose it
    bool shortCongrats;   // playShortCongrats may choose it
    bool tryAgain;        // playTryAgain may choose it
};

std::span<const PraiseClip> praiseClips();

}  // namespace app::gx
