// The parents' area: its eight captioned buttons, the screen each opens above it, the music
// switch, the star check when it closes, the help page and the credits with their hand-offs and
// "Not Available" alerts, and the hand-offs themselves, each recorded by the engine's stand-in
// opener.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/help.h"
#include "core/lesson_builder.h"
#include "core/parents.h"
#include "core/pin.h"
#include "engine/audio.h"
#include "engine/os.h"
#include "fileHandler.h"
#include "gx/credits.h"
#include "gx/handoffs.h"
#include "gx/text.h"
#include "support/parents_fixture.h"

namespace {

using testing_support::centreOf;
using testing_support::findAll;
using testing_support::has;
using testing_support::imagesIn;
using testing_support::textsIn;

class AreaTest : public testing_support::ParentsFixture {
  protected:
    // Opens the area only when it is not up yet, so a test can call this again and again without
    // stacking a second area or adding another back entry.
    eng::Group& area() {
        if (!screen("parents")) app::core::showParentsView();
        return open("parents");
    }
    // Builds the expected address with the engine's own function, so the tests check the recipient
    // and the "Tillowby" text with its suffix, not the way the characters are escaped.
    std::string mailto(const std::string& suffix) {
        return eng::mailtoAddress(app::g().supportAddress, "Tillowby" + suffix);
    }
    // Picks an alert's button by its label, so the cases don't depend on the order of the buttons.
    // answer() counts from 1 and the list from 0: the first label gives answer(1). A failed ASSERT
    // leaves only this helper, not the test.
    void answerNamed(const std::string& label) {
        auto a = alert();
        ASSERT_TRUE(a);
        const auto& labels = a->buttons();
        auto it = std::find(labels.begin(), labels.end(), label);
        ASSERT_NE(it, labels.end()) << label;
        answer(static_cast<int>(it - labels.begin()) + 1);
    }
};

TEST_F(AreaTest, TheAreaShowsItsEightButtonsEachCaptionedBelowIt) {
    toMenu();
    eng::Group& a = area();
    const app::Metrics& m = app::g().metrics;
    // The size is the width of the button's picture, x and y are its centre, and the words are the
    // caption from top to bottom.
    struct Case {
        const char* tag;
        const char* image;
        float size, x, y;
        std::vector<std::string> words;
    };
    const float mx = m.screenMiddleX, my = m.screenMiddleY;
    // Three large buttons stand 340 apart, three small ones 225 apart below them, and the last two
    // lie 112.5 to either side of the middle, 200 units further down.
    const Case cases[] = {
        {"progress",
         "images/parents/progress.png",
         200,
         mx - 340,
         my - 226,
         {"Progress", "Report"}},
        {"lesson", "images/parents/lesson.png", 200, mx, my - 226, {"Lesson", "Builder"}},
        {"manage", "images/parents/profile.png", 200, mx + 340, my - 226, {"Manage", "Users"}},
        {"switch", "images/parents/switch.png", 100, mx - 225, my + 54, {"Switch", "User"}},
        {"help", "images/parents/help.png", 100, mx, my + 54, {"Help"}},
        {"pin", "images/parents/pin.png", 100, mx + 225, my + 54, {"Set", "PIN"}},
        {"music", "images/parents/music.png", 100, mx - 112.5f, my + 254, {"Music"}},
        {"about", "images/parents/about.png", 100, mx + 112.5f, my + 254, {"More"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        auto b = buttonIn(a, c.tag);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->normalImage().path(), c.image);
        EXPECT_FLOAT_EQ(b->normalImage().width(), c.size);
        EXPECT_NEAR(centreOf(*b).x, c.x, 0.01);
        EXPECT_NEAR(centreOf(*b).y, c.y, 0.01);
        // The caption: its words in order, under the button, the first touching its bottom edge.
        const float bottom = c.y + c.size / 2;
        std::vector<std::shared_ptr<eng::Group>> words;
        // Caption words are known by their textWidth field, by sharing the button's x and by lying
        // within 120 units below it. Lesson and Help share one x, and only the range keeps them
        // apart: Lesson looks from my - 126 to my - 6, Help from my + 104 to my + 224.
        for (auto& t : findAll<eng::Group>(a, [&](const eng::Group& g) {
                 return g.fields.has("textWidth") && std::fabs(g.x - c.x) < 0.01f && g.y > bottom &&
                        g.y < bottom + 120;
             }))
            words.push_back(t);
        ASSERT_EQ(words.size(), c.words.size());
        for (std::size_t i = 0; i < words.size(); ++i)
            EXPECT_EQ(app::gx::mainText(*words[i])->text(), c.words[i]);
        const float h = words[0]->height();
        // A word's y is its centre, so half its height below the button's edge puts its top
        // exactly on the edge.
        EXPECT_NEAR(words[0]->y, bottom + h / 2, 0.01) << "its top on the button's edge";
        if (words.size() == 2) {
            // The second word's centre is its own full height below the button plus a gap of 14
            // for the large buttons and 12 for the small ones.
            EXPECT_NEAR(words[1]->y, bottom + words[1]->height() + (c.size == 200 ? 14 : 12), 0.01);
        }
    }
    // at() throws when there is no exit picture, so a missing one fails the test here instead of
    // reading past the list.
    auto exit = imagesIn(a, "images/exit.png").at(0);
    EXPECT_FLOAT_EQ(exit->x, m.screenLeft + 75);
    EXPECT_FLOAT_EQ(exit->y, m.screenTop + 75);
    EXPECT_EQ(a.children().back(), exit) << "the exit lies above everything";
}

TEST_F(AreaTest, EveryButtonOpensItsScreenAboveTheAreaAndItsCloseShowsTheAreaAgain) {
    toMenu();
    struct Case {
        const char* tag;
        const char* screen;
    };
    // Music is left out because it opens no screen; it has a test of its own.
    const Case cases[] = {
        {"progress", "report"},    {"lesson", "lessonBuilder"},
        {"manage", "manageUsers"}, {"switch", "switchUsers"},
        {"help", "help"},          {"pin", "setPin"},
        {"about", "credits"},
    };
    area();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Empties the record, so the count of one belongs to this press and not to an earlier
        // case.
        e().audio().clearPlayed();
        press(open("parents"), c.tag);
        EXPECT_EQ(plays("sounds/click.mp3"), 1);
        ASSERT_TRUE(screen(c.screen));
        // One entry for the area and one for the screen above it. The back below must take off the
        // upper one alone, which leaves 1, and the one after the loop leaves 0.
        EXPECT_EQ(app::core::backDepth(), 2u);
        advance(300);
        back();
        advance(300);
        EXPECT_FALSE(screen(c.screen));
        EXPECT_TRUE(screen("parents"));
        EXPECT_EQ(app::core::backDepth(), 1u);
    }
    back();
    EXPECT_FALSE(screen("parents"));
    EXPECT_EQ(app::core::backDepth(), 0u);
}

TEST_F(AreaTest, TheMusicSwitchGoesByTheChannelsVolumeAndTheMenuFollowsTheStoredKey) {
    toMenu();
    auto& audio = e().audio();
    // The starting level matters: the switch goes by the channel's volume, so the first press
    // turns the music off only because it is audible now.
    ASSERT_FLOAT_EQ(audio.volume(eng::Audio::kMusicChannel), 0.65f);
    press(area(), "music");
    EXPECT_FLOAT_EQ(audio.volume(eng::Audio::kMusicChannel), 0);
    EXPECT_EQ(stored("mute"), "true");
    EXPECT_TRUE(has(toasts(), "Music Off"));
    advance(2500);
    press(area(), "music");
    EXPECT_FLOAT_EQ(audio.volume(eng::Audio::kMusicChannel), 0.65f);
    EXPECT_EQ(stored("mute"), "false");
    EXPECT_TRUE(has(toasts(), "Music On"));
    advance(2500);
    // The switch reads the channel, not the key.
    audio.setVolume(0, eng::Audio::kMusicChannel);
    // The channel is at 0 while the stored key still says "false". A switch that went by the key
    // would mute here; going by the channel, it turns the music on.
    press(area(), "music");
    EXPECT_FLOAT_EQ(audio.volume(eng::Audio::kMusicChannel), 0.65f);
    EXPECT_EQ(stored("mute"), "false");
    advance(2500);
    press(area(), "music");
    // Leaves the key at "true" on purpose, for the restart below to find.
    ASSERT_EQ(stored("mute"), "true");

    restart();
    toMenu();
    EXPECT_FLOAT_EQ(e().audio().volume(eng::Audio::kMusicChannel), 0) << "silent after a restart";
}

TEST_F(AreaTest, ClosingRedrawsTheMenusStarsOnlyAfterAProfileChange) {
    toMenu();
    // Returns the image object itself. All tiles are unrated here, so the first empty star belongs
    // to the first tile drawn, and a new object in its place means that the stars were redrawn.
    auto firstStar = [&] { return imagesIn(menu(), "images/ui/star_empty.png").at(0); };
    for (const char* way : {"exit", "back"}) {
        for (bool changed : {false, true}) {
            SCOPED_TRACE(std::string(way) + (changed ? ", changed" : ", unchanged"));
            area();
            // Set by hand in place of a real profile change, after the area has opened and before
            // it closes, since the closing is what looks at it.
            app::g().needStarUpdate = changed;
            // Holding the old star also keeps its memory in use, so a new star cannot get the same
            // address and be taken for the old one.
            const auto before = firstStar();
            e().audio().clearPlayed();
            if (std::string(way) == "exit")
                tapObject(*imagesIn(open("parents"), "images/exit.png").at(0));
            else
                back();
            EXPECT_FALSE(screen("parents"));
            EXPECT_EQ(plays("sounds/click.mp3"), 1);
            EXPECT_FALSE(app::g().needStarUpdate);
            EXPECT_EQ(firstStar() != before, changed) << "redrawn only after a profile change";
            // 18 tiles with 5 stars each make 90. More than that would mean that a redraw had left
            // the old stars in place.
            EXPECT_EQ(imagesIn(menu(), "images/ui/star_empty.png").size(), 90u);
        }
    }
}

TEST_F(AreaTest, TheHelpPageMailsSupportAndShowsTheAddressWhereItCannot) {
    struct Case {
        const char* what;
        // The second value is the answer the recording opener gives, which stands for whether the
        // device could open the mail address.
        bool linksOff, mailOpens;
        const char* alertTitle;  // none when the composer opens
    };
    const Case cases[] = {
        {"mail opens", false, true, nullptr},
        {"no mail program", false, false, "Email Us"},
        {"links off", true, true, "Not Available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new installation, so no open page, stored key or recorded
        // address is carried over from the case before.
        freshInstall();
        toMenu();
        app::g().disableExternalLinking = c.linksOff;
        e().os().recordingUrls()->answer = c.mailOpens;
        press(area(), "help");
        auto& help = open("help");
        EXPECT_TRUE(has(textsIn(help), "Email us"));
        EXPECT_TRUE(has(textsIn(help),
                        "Having an issue with our app, or simply have a question? We'd love to "
                        "help!"));
        // A tap on the address written on the button is a tap on the button.
        auto address = findAll<eng::Text>(help, [](const eng::Text& t) {
            return t.text() == app::g().supportAddress && !t.fields.flag("border");
        });
        ASSERT_EQ(address.size(), 1u);
        tapObject(*address[0]);
        // With links off nothing may reach the opener. Without a mail program the address is
        // recorded all the same, because the program learns only from the opener's answer that it
        // failed.
        EXPECT_EQ(opened(), c.linksOff ? std::vector<std::string>{}
                                       : std::vector<std::string>{mailto(" (Gen)")});
        if (c.alertTitle) {
            ASSERT_TRUE(alert());
            EXPECT_EQ(alert()->title(), c.alertTitle);
            // Whatever the reason for the alert, the user must still be able to read the address
            // and write by hand.
            EXPECT_NE(alert()->message().find(app::g().supportAddress), std::string::npos);
            answer(1);
        } else {
            EXPECT_FALSE(alert());
        }
        EXPECT_TRUE(screen("help")) << "the page stays open";
        back();
        EXPECT_FALSE(screen("help"));
        EXPECT_TRUE(screen("parents"));
        back();
        EXPECT_EQ(app::core::backDepth(), 0u);
    }
}

TEST_F(AreaTest, TheNotAvailableAlertOfTheHelpPageNamesTheAddress) {
    toMenu();
    app::g().disableExternalLinking = true;
    // Opens the page directly, without the area beneath it, as only the wording is checked here.
    app::core::showHelpView();
    press(open("help"), "email");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(),
              "For privacy reasons this edition of the app doesn't allow external linking. Please "
              "email us manually at help@tillowby.org with any questions!");
    EXPECT_EQ(alert()->buttons(), (std::vector<std::string>{"Close"}));
}

TEST_F(AreaTest, TheCreditsHandOffOrSayNotAvailableButtonByButton) {
    struct Case {
        const char* what;  // a button's tag or a touch line's text
        bool linksOff;
        const char* alertTitle;  // none: the hand-off happens at once
        const char* choose;      // the alert's button to pick, if any
        // Every address that should reach the opener, in order; empty when the choice or the
        // switch keeps the user in the app.
        std::vector<std::string> opens;
    };
    const std::string review = "https://tillowby.org/", privacy = "https://tillowby.org/privacy",
                      attributions = "https://tillowby.org/attributions",
                      social = "https://tillowby.org/community";
    // The alert's choice decides the outcome: the same privacy button opens a page after "View
    // Policy" and nothing after "Close". With links off each entry ends in "Not Available" and
    // opens nothing.
    const std::vector<Case> cases = {
        {"rate",
         false,
         "Rate Game",
         "Email Us",
         {eng::mailtoAddress("help@tillowby.org", "Tillowby (Gen)")}},
        {"rate", false, "Rate Game", "Review Game", {review}},
        {"fb", false, nullptr, nullptr, {social}},
        {"privacy", false, "Privacy", "View Policy", {privacy}},
        {"privacy", false, "Privacy", "Close", {}},
        {"Attributions and Credits", false, nullptr, nullptr, {attributions}},
        {"https://tillowby.org/attributions", false, nullptr, nullptr, {attributions}},
        {"rate", true, "Not Available", "Close", {}},
        {"fb", true, "Not Available", "Close", {}},
        {"privacy", true, "Not Available", "Close", {}},
        {"Attributions and Credits", true, "Not Available", "Close", {}},
        {"https://tillowby.org/attributions", true, "Not Available", "Close", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.linksOff ? ", links off" : "") + ", " +
                     (c.choose ? c.choose : ""));
        freshInstall();
        toMenu();
        app::g().disableExternalLinking = c.linksOff;
        area();
        press(open("parents"), "about");
        auto& credits = open("credits");
        // A case names either a button's tag or the text of a touch line. When no button has the
        // tag, the else branch looks for a text that reads exactly the same.
        if (auto b = buttonIn(credits, c.what)) {
            e().audio().clearPlayed();
            tapObject(*b);
            EXPECT_EQ(plays("sounds/pop.mp3"), 1);
        } else {
            auto lines =
                findAll<eng::Text>(credits, [&](const eng::Text& t) { return t.text() == c.what; });
            ASSERT_EQ(lines.size(), 1u);
            tapObject(*lines[0]);
        }
        if (c.alertTitle) {
            ASSERT_TRUE(alert());
            EXPECT_EQ(alert()->title(), c.alertTitle);
            // The alert has to hold the hand-off back until it is answered, so the record must
            // still be empty here.
            EXPECT_TRUE(opened().empty()) << "nothing before the alert is answered";
            // A case with an alert title must also name a button to choose, because a null cannot
            // be turned into the label.
            answerNamed(c.choose);
        } else {
            EXPECT_FALSE(alert());
        }
        EXPECT_EQ(opened(), c.opens);
        EXPECT_TRUE(screen("credits")) << "no hand-off closes the credits";
        // Only this choice leads to the review page, and going there also stores -1 under
        // timesopened.
        if (std::string(c.choose ? c.choose : "") == "Review Game") {
            EXPECT_EQ(stored("timesopened"), "-1");
        }
        back();
        EXPECT_FALSE(screen("credits"));
        // The credits and the area each have a back entry, so one back must not close both.
        EXPECT_TRUE(screen("parents")) << "the first back closes the credits alone";
    }
}

TEST_F(AreaTest, TheCreditsNotAvailableMessagesAndTheMusicCredit) {
    toMenu();
    app::g().disableExternalLinking = true;
    // Opened without the area, and kept open for all the checks that follow.
    app::gx::showCredits();
    auto& credits = open("credits");
    auto texts = textsIn(credits);
    EXPECT_TRUE(has(texts, "Designed and Developed by"));
    EXPECT_TRUE(has(texts, "'" + app::g().musicCredit.title + "' composed by " +
                               app::g().musicCredit.composer));
    EXPECT_TRUE(has(texts, app::g().musicCredit.address));
    for (const char* caption : {"Rate App", "Like Us", "Privacy Policy"})
        EXPECT_TRUE(has(texts, caption)) << caption;
    struct Case {
        const char* tag;
        const char* message;
    };
    const Case cases[] = {
        {"rate",
         "This edition of the app doesn't allow external linking. Please visit the App Store "
         "manually to leave a review."},
        {"fb", "This edition of the app doesn't allow external linking."},
        {"privacy",
         "This edition of the app does not allow external links. Please visit "
         "tillowby.org/privacy to view our Privacy Policy."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The three presses share one credits screen. Each alert is answered at the end of its
        // turn, or it would still be up at the next press and the check could read the old
        // message.
        press(credits, c.tag);
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->message(), c.message);
        EXPECT_EQ(alert()->buttons(), (std::vector<std::string>{"Close"}));
        answer(1);
    }
}

TEST_F(AreaTest, HandOffsGoByTheBuild) {
    struct Case {
        const char* build;
        bool appOpens;
        // The addresses in the order they should be tried. Only ios starts with the app's own
        // address.
        std::vector<std::string> social;
        const char* suffix;
    };
    const std::string page = "https://tillowby.org/community",
                      app = "tillowby-community://page/tillowby";
    // The two ios cases show the fallback: when the app's address opens, it is the only one; when
    // it is refused, the web page follows. The other builds go straight to the page.
    const Case cases[] = {
        {"ios", true, {app}, " (Apple)"},       {"ios", false, {app, page}, " (Apple)"},
        {"android", true, {page}, " (Google)"}, {"kindle", true, {page}, " (Kindle)"},
        {"mac", true, {page}, " (Mac)"},        {"generic", true, {page}, " (Gen)"},
        {"tv", true, {page}, " - tv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.build) + (c.appOpens ? "" : ", no app"));
        freshInstall();
        toMenu(c.build);
        // The opener gives the same answer to everything, so in the case without the app the page
        // is refused too. It still counts as tried, since addresses are recorded whatever the
        // answer.
        e().os().recordingUrls()->answer = c.appOpens;
        app::gx::gotoFacebook();
        EXPECT_EQ(opened(), c.social);
        // Clears the social addresses, so that the mail address stands alone in the next
        // comparison.
        opened().clear();
        // Set back to true so that the mail is taken at the first attempt, whatever the case said
        // about the app.
        e().os().recordingUrls()->answer = true;
        app::gx::sendEmail();
        EXPECT_EQ(opened(), (std::vector<std::string>{mailto(c.suffix)}));
    }
}

TEST_F(AreaTest, EveryOverlayCoversTheWholeScreenOnEveryShapeAndClosesByItsOwnEntry) {
    using Opener = std::function<void()>;
    // The name is used both for the trace and to look the open screen up, so it must be the name
    // under which the overlay is registered.
    struct Case {
        const char* what;
        Opener open;
    };
    const std::vector<Case> cases = {
        {"parents", [] { app::core::showParentsView(); }},
        {"pinPrompt",
         [this] {
             // The prompt is shown against a PIN that has been stored first, as its hash and not
             // as the plain digits.
             put("pin", *app::core::pin::hash("1234"));
             app::core::showParentsViewPIN();
         }},
        {"setPin", [] { app::core::showSetPinView(); }},
        {"confirmPin", [] { app::core::showConfirmPinView("1234"); }},
        {"help", [] { app::core::showHelpView(); }},
        {"credits", [] { app::gx::showCredits(); }},
        {"promo", [] { app::gx::showPromo(); }},
        {"lessonBuilder", [] { app::core::lesson::show(); }},
    };
    for (auto [w, h] : {std::pair{1200, 800}, std::pair{2400, 1080}, std::pair{1024, 768}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(w) + "x" +
                         std::to_string(h));
            // The order matters: the new installation comes first, then an engine of the wanted
            // shape, then the menu, which is laid out for that shape. The overlay opens last and
            // takes its size from the same metrics.
            freshInstall();
            makeEngine(w, h);
            toMenu("android");
            c.open();
            auto overlay = screen(c.what);
            ASSERT_TRUE(overlay);
            const app::Metrics& m = app::g().metrics;
            // One unit inside each corner. An overlay that is too small or off centre leaves at
            // least one corner to the menu behind it.
            for (auto p : {eng::Point{m.screenLeft + 1, m.screenTop + 1},
                           eng::Point{m.screenRight - 1, m.screenTop + 1},
                           eng::Point{m.screenLeft + 1, m.screenBottom - 1},
                           eng::Point{m.screenRight - 1, m.screenBottom - 1}}) {
                auto hit = e().input().hitTest(p.x, p.y);
                bool inside = false;
                // The hit is usually some part of the overlay, so its parents are followed up to
                // the root. With no hit at all the loop does not run, inside stays false and the
                // check fails.
                for (auto* o = hit.get(); o; o = o->parent()) inside = inside || o == overlay.get();
                EXPECT_TRUE(inside) << "at " << p.x << ", " << p.y;
            }
            // Each overlay adds exactly one back entry, and the back below must remove that entry
            // together with the overlay.
            EXPECT_EQ(app::core::backDepth(), 1u);
            back();
            EXPECT_FALSE(screen(c.what));
            EXPECT_EQ(app::core::backDepth(), 0u);
        }
    }
}

TEST_F(AreaTest, TheReviewPageEndsTheReviewRequestsEvenWhenItCannotOpen) {
    toMenu("android");
    // The page will be refused, yet the address must still be tried and the -1 still stored: the
    // request counts as dealt with once the user asked for the page, not once it opened.
    e().os().recordingUrls()->answer = false;
    app::gx::reviewGame();
    EXPECT_EQ(opened(), (std::vector<std::string>{"https://tillowby.org/review/android"}));
    EXPECT_EQ(stored("timesopened"), "-1");
    EXPECT_FALSE(alert()) << "nothing is told";
}

}  // namespace
