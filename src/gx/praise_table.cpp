/*
 * Holds the fixed list of spoken clips, with flags saying which kind of feedback may use each.
 */
#include "gx/praise_table.h"

namespace app::gx {

namespace {
// Every short clip is also a congrats clip, and no row mixes congrats with tryAgain: ten rows
// praise, four of them short, and five encourage another try.
constexpr PraiseClip kClips[] = {
    // clip, caption, congrats, short congrats, try again
    {"awesome", "Awesome!", true, true, false},
    {"correct", "Correct!", true, true, false},
    {"correctgoodjob", "Correct, good job!", true, false, false},
    {"goodjob", "Good job!", true, false, false},
    {"nice", "Nice!", true, true, false},
    {"right", "Right!", true, true, false},
    {"waytogo", "Way to go!", true, false, false},
    {"welldone", "Well done!", true, false, false},
    {"yeswaytogo", "Yes, way to go!", true, false, false},
    {"youreright", "You're right!", true, false, false},
    {"almost", "Almost!", false, false, true},
    {"keeptrying", "Keep trying!", false, false, true},
    {"notquite", "Not quite!", false, false, true},
    {"soclose", "So close!", false, false, true},
    {"tryagain", "Try again!", false, false, true},
};
}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const PraiseClip> praiseClips() {
    return kClips;
}

}  // namespace app::gx
