// Hand-offs to the operating system: the app's store page for a review, a support e-mail, the
// maker's social-network page, and the menu's one-time hint that points at its review button.
//
// The addresses are build settings (g()); none of these looks at disableExternalLinking: their
// callers do, and show "Not Available" in their place. Each hands its request over and returns at
// once, through the engine's OS interface.
#pragma once

#include "engine/display.h"

namespace app::gx {

// Stores "timesopened" as -1 (the menu never asks for a review again), then opens reviewLink.
void reviewGame();

// Opens the mail composer to supportAddress with the subject "Tillowby" and the build's suffix.
// When no mail program can be opened, an alert shows the support address instead.
void sendEmail();

// On the "ios" build the social network's own app at socialAppLink, else (or when that cannot be
// opened) the web page socialPageLink.
void gotoFacebook();

// The review hint over the menu, inside view above everything it holds: a veil over the whole
// screen, the message "images/reviewcopy.png" and the arrow "images/reviewarrow.png" under the
// button's caption. The button and its caption are shown and brought above the veil, and the
// button's field "reviewGroup" holds the hint. A touch that begins on the veil takes its focus;
// its end removes the hint. Every touch on the veil is swallowed; the hint has no back entry.
void askForReview(eng::Group& view, eng::Object& reviewButton, eng::Object& reviewLabel);

}  // namespace app::gx
