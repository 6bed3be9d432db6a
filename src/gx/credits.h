// The promotion overlay, shown once over the menu to advertise another app of the maker, and the
// credits overlay of the parents' area: who made the app, buttons to rate it, to visit the maker's
// page and to read the privacy policy, the music credit and the attributions page. Both lie on the
// stage over everything shown, swallow every touch, and close by their exit picture or the back
// key, each removing its own back entry. With external links switched off the credits make no
// hand-off at all: each button and line shows "Not Available" instead.
#pragma once

namespace app::gx {

// The promotion button (field "what" openPromoted, field "group" the overlay, field "close" its
// close) takes the menu's hold listener on the "ios" and "android" builds and its press listener
// elsewhere; the menu's action opens the promoted app's page and closes the overlay.
void showPromo();

void showCredits();

}  // namespace app::gx
