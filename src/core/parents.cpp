/*
 * Lays out a switchboard of captioned picture buttons on an overlay and sends a tap on one to the
 * screen it stands for. Two constant tables hold the buttons; showParentsView walks them,
 * areaButton builds the picture and addCaption writes the words beneath it. The tag ties the parts
 * together: it names the button for runAction, marks the object's "what" field and, for the small
 * buttons, forms the image path too.
 */
#include "core/parents.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/help.h"
#include "core/lesson_builder.h"
#include "core/pin.h"
#include "core/profile_view.h"
#include "core/report_view.h"
#include "engine/engine.h"
#include "engine/image_button.h"
#include "fileHandler.h"
#include "gx/credits.h"
#include "gx/overlay.h"
#include "gx/text.h"
#include "gx/toast.h"
#include "gx/voice.h"
#include "selectLevel.h"

namespace app::core {

namespace {

struct BigButton {
    const char* caption;
    const char* tag;
    const char* image;
    float dx;
};
constexpr BigButton kBig[] = {
    {"Progress Report", "progress", "images/parents/progress.png", -340},
    {"Lesson Builder", "lesson", "images/parents/lesson.png", 0},
    {"Manage Users", "manage", "images/parents/profile.png", 340},
};
// A small button stands at (screenMiddleX + 225 column, screenMiddleY + 154 + 100 row).
struct SmallButton {
    const char* caption;
    const char* tag;
    float column, row;
};
constexpr SmallButton kSmall[] = {
    {"Switch User", "switch", -1, -1}, {"Help", "help", 0, -1},    {"Set PIN", "pin", 1, -1},
    {"Music", "music", -0.5f, 1},      {"More", "about", 0.5f, 1},
};

// Tags are matched by their text, so a tag changed in a table must be changed here as well; a tag
// without a match only gives the click.
void runAction(const std::string& tag) {
    if (tag == "progress") stats::showParentsView();
    if (tag == "lesson") lesson::show();
    if (tag == "manage") profile::manage();
    if (tag == "switch") profile::switchUsers();
    if (tag == "help") showHelpView();
    if (tag == "pin") showSetPinView();
    if (tag == "music") switchMusic();
    if (tag == "about") gx::showCredits();
}

// The caption under a button: its first word with its top on the button's bottom edge, the
// second word below it (a text height and gap lower); words after the second are not shown.
void addCaption(eng::Group& group, const std::string& caption, float size,
                const eng::Object& button, float height) {
    const std::vector<std::string> words = split(caption, ' ');
    const float bottom = button.y + height / 2;
    for (std::size_t i = 0; i < words.size() && i < 2; ++i) {
        auto t = gx::makeCustomText(words[i], gx::kFont, size, 4, std::nullopt, group);
        t->x = button.x;
        const float h = t->height();
        // The words are placed by their centre. With a text height of 40 under a big button the
        // centres lie 20 and 54 units below its edge, under a small one 20 and 52.
        t->y = i == 0 ? bottom + h / 2 : bottom + h + (height >= 200 ? 14 : 12);
    }
}

std::shared_ptr<eng::ImageButton> areaButton(eng::Group& group, const std::string& tag,
                                             const std::string& image, float size, float x,
                                             float y) {
    eng::ImageButtonOptions o;
    o.x = x;
    o.y = y;
    o.image = o.pressedImage = image;
    o.width = o.height = size;
    o.pressedWidth = o.pressedHeight = size * 0.98f;
    // The tag is copied into the handler, since the caller's temporary string is gone by the time
    // of a tap.
    o.onRelease = [tag](eng::TouchEvent&) {
        gx::playSound("click");
        runAction(tag);
    };
    auto b = eng::newImageButton(group, o);
    b->fields.set("what", tag);
    return b;
}

}  // namespace

void showParentsView() {
    const Metrics& m = g().metrics;
    gx::OverlayOptions options;
    options.tidy = [] { g().checkStarsAndUpdate(); };
    gx::Overlay o = gx::newOverlay(std::move(options));
    o.group->fields.set("what", "parents");

    for (const BigButton& b : kBig) {
        auto button = areaButton(*o.group, b.tag, b.image, 200, m.screenMiddleX + b.dx,
                                 m.screenMiddleY - 226);
        addCaption(*o.group, b.caption, 36, *button, 200);
    }
    for (const SmallButton& b : kSmall) {
        // "music" (column -0.5, row 1) stands 112.5 units left of the middle and 254 below it; the
        // row of three stands 54 below it.
        auto button =
            areaButton(*o.group, b.tag, std::string("images/parents/") + b.tag + ".png", 100,
                       m.screenMiddleX + 225 * b.column, m.screenMiddleY + 154 + 100 * b.row);
        addCaption(*o.group, b.caption, 28, *button, 100);
    }
    // The exit picture was made with the overlay, before the buttons, so it is raised above them.
    o.exit->toFront();
}

void switchMusic() {
    auto& audio = eng::audio();
    // Only the channel's volume decides; the stored "mute" is written to match but not read here.
    if (audio.volume(eng::Audio::kMusicChannel) > 0) {
        audio.setVolume(0, eng::Audio::kMusicChannel);
        fileHandler::setValue("mute", true);
        gx::showToast("Music Off");
    } else {
        audio.setVolume(selectLevel::kMenuVolume, eng::Audio::kMusicChannel);
        fileHandler::setValue("mute", false);
        gx::showToast("Music On");
    }
}

}  // namespace app::core
