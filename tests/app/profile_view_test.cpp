// The profile screens: Manage Users on a clean device, the name field and the names Save refuses,
// what Save, Cancel and the back key store, Reset Rewards and Delete User with their alerts and
// toasts, what a child added into a deleted slot keeps, the avatar strip, the keyboard catcher,
// and Switch Users bringing the menu and the experience bar to the new child.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "core/core.h"
#include "core/profile.h"
#include "core/profile_view.h"
#include "core/stats.h"
#include "engine/alert.h"
#include "engine/files.h"
#include "engine/image_button.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "fileHandler.h"
#include "support/db_rows.h"
#include "support/screens.h"

namespace profile = app::core::profile;
namespace stats = app::core::stats;
using testing_support::centreOf;
using testing_support::findAll;
using testing_support::imagesIn;
using testing_support::Rows;
using testing_support::tagged;
using testing_support::textsIn;

namespace {

// Matches a whole text exactly, not a part of one: "Leonardo da V" is not found in "Leonardo da
// Vinci". That is what lets the tests below tell a cut name from an uncut one.
bool has(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// Drives the profile screens by taps and keys, and checks them against the files and database in
// docs_. The tests write files with put() or child() before startToMenu(); once the app runs they
// change values through fileHandler::setValue instead.
class ProfileScreens : public testing_support::ScreensTest {
  protected:
    void put(const std::string& key, const std::string& value) {
        std::ofstream(docs_ / (key + ".txt"), std::ios::binary) << value;
    }
    std::optional<std::string> stored(const std::string& key) {
        return eng::Files::readText(docs_ / (key + ".txt"));
    }
    // Writes just the name and avatar. The switches, points and rewards of the slot stay without a
    // file unless the test puts them there as well.
    void child(int slot, const std::string& name, int avatar) {
        put("profile_name_" + std::to_string(slot), name);
        put("profile_avatar_" + std::to_string(slot), std::to_string(avatar));
    }
    // Reads data.db directly, so a check does not depend on the stats functions that wrote the
    // rows.
    Rows query(const std::string& sql) {
        return testing_support::queryRows(docs_ / "data.db", sql);
    }

    // Opens a form for the slot and waits until its name field shows.
    std::shared_ptr<eng::Group> openForm(int slot, bool adding) {
        adding ? profile::add(slot) : profile::edit(slot);
        advance(200);
        auto form = screen(adding ? "addUser" : "editUser");
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
        // helper returns the form.
        EXPECT_TRUE(form);
        return form;
    }
    // at(0) throws while the form has no text field, so the form needs its opening delay first:
    // openForm() waits 200 ms, and a test that opens a form by tapping a card has to wait itself.
    std::shared_ptr<eng::TextField> field(const eng::Group& form) {
        return findAll<eng::TextField>(form).at(0);
    }
    // Requires exactly one object with the tag, so a button that is absent or doubled is reported
    // by name. A failed ASSERT leaves this helper alone; the calling test goes on.
    void press(const eng::Group& form, const std::string& button) {
        auto b = tagged(form, button);
        ASSERT_EQ(b.size(), 1u) << button;
        tapObject(*b[0]);
    }
    // Types into the field as a keyboard would: a tap on it, the text, then return.
    void type(const eng::Group& form, const std::string& text) {
        tapObject(*field(form));
        e().input().text(text);
        // Return ends the typing. While the field has the focus, a tap elsewhere merely takes the
        // focus away, so without this the next press() of a button would have no other effect.
        e().key("return");
    }
    void clearName(const eng::Group& form) {
        // The tap has to give the field the focus: the loop below counts no presses and stops when
        // the text is empty, so keys that went elsewhere would keep it running. An already empty
        // field gets no backspace at all.
        tapObject(*field(form));
        while (!field(form)->text().empty()) e().key("backspace");
        e().key("return");
    }
    // Searches from the engine's root and skips alerts that are no longer open. Null means that no
    // alert is open, which tests use as a check of its own.
    std::shared_ptr<eng::Alert> alert() {
        for (auto& a : findAll<eng::Alert>(e().root()))
            if (a->isOpen()) return a;
        return nullptr;
    }
    // Buttons are counted from 1 in the order of the alert's list: with {"Yes", "No"}, 1 is "Yes"
    // and 2 is "No".
    void answer(int button) {
        auto a = alert();
        ASSERT_TRUE(a);
        tapObject(*a->button(button));
    }
    // Returns every text that textsIn finds on the stage, not toasts alone, so a test should look
    // for wording that no open screen shows as well.
    std::vector<std::string> toasts() { return textsIn(eng::stage()); }
    // Finds a card by the slot number it carries, not by its position, so it works for both Manage
    // Users and Switch Users. Null when the screen has no card for that slot.
    std::shared_ptr<eng::ImageButton> cardOf(const eng::Group& screen, int slot) {
        for (auto& b : findAll<eng::ImageButton>(screen))
            if (b->fields.number("slot") == slot) return b;
        return nullptr;
    }
    // The mark's x tells which avatar is picked: 200 * avatar - 65 + 26, so 161 for avatar 1 and
    // 761 for avatar 4. The cast is unchecked, so the tag must stay on an eng::Image.
    std::shared_ptr<eng::Image> avatarCheck(const eng::Group& form) {
        return std::static_pointer_cast<eng::Image>(tagged(form, "avatarCheck").at(0));
    }
    std::shared_ptr<eng::ScrollView> strip(const eng::Group& form) {
        return std::static_pointer_cast<eng::ScrollView>(tagged(form, "avatarStrip").at(0));
    }
    // Recognises a checkbox by its "isChecked" field. The tests rely on the order found: index 0
    // is setting 1, index 1 is setting 2, whose "id" is the text "2".
    std::vector<std::shared_ptr<eng::Group>> checkboxes(const eng::Group& form) {
        return findAll<eng::Group>(form,
                                   [](const eng::Group& g) { return g.fields.has("isChecked"); });
    }
};

TEST_F(ProfileScreens, ManageUsersOnACleanDeviceShowsTheFirstChildAndFiveEmptySlots) {
    startToMenu();
    profile::manage();
    auto manage = screen("manageUsers");
    ASSERT_TRUE(manage);
    const app::Metrics& m = app::g().metrics;
    for (int slot = 1; slot <= 6; ++slot) {
        SCOPED_TRACE(slot);
        auto card = cardOf(*manage, slot);
        ASSERT_TRUE(card);
        // Three columns 340 apart, the middle one on the screen's centre: slot 4 gives (3 % 3 - 1)
        // = -1, one column to the left, and slot 5 gives 0.
        EXPECT_FLOAT_EQ(centreOf(*card).x, m.screenMiddleX + 340.f * ((slot - 1) % 3 - 1));
        EXPECT_FLOAT_EQ(centreOf(*card).y, m.screenMiddleY + (slot <= 3 ? -164.f : 164.f) + 30);
        // Slot 1 already holds the first child, "Student". The five others were unused, and
        // showing them is enough to store their defaults.
        if (slot == 1) continue;
        EXPECT_EQ(stored("profile_name_" + std::to_string(slot)), "NA_TBD");
        EXPECT_EQ(stored("profile_avatar_" + std::to_string(slot)), "1");
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(stored("profile_setting" + std::to_string(n) + "_" + std::to_string(slot)),
                      "true");
    }
    auto texts = textsIn(*manage);
    EXPECT_TRUE(has(texts, "Manage Users"));
    EXPECT_TRUE(has(texts, "Student"));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Add User"), 5);
    EXPECT_EQ(imagesIn(*manage, "images/core/avatar/1.png").size(), 1u);
    EXPECT_EQ(imagesIn(*manage, "images/core/avatar/tbd.png").size(), 5u);

    tapObject(*cardOf(*manage, 4));
    EXPECT_TRUE(screen("addUser"));
    // Manage Users and the form opened from it count one step each, so the back key has to be
    // pressed twice to get from a form to the menu.
    EXPECT_EQ(app::core::backDepth(), 2u);
    back();
    EXPECT_FALSE(screen("addUser"));
    tapObject(*cardOf(*manage, 1));
    EXPECT_TRUE(screen("editUser"));
    back();
    back();
    EXPECT_FALSE(screen("manageUsers"));
    EXPECT_EQ(app::core::backDepth(), 0u);
}

TEST_F(ProfileScreens, TheNameFieldKeepsAtMostThirteenBytesAndWholeCharacters) {
    startToMenu();
    auto form = openForm(2, true);
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM"},
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLM"},       // the 14th byte goes
        {"ABCDEFGHIJKL\xC3\xA9", "ABCDEFGHIJKL"},  // an é that would end at byte 14
        {"ABCDEFGHIJK\xC3\xA9", "ABCDEFGHIJK\xC3\xA9"},
        {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC",
         "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},  // five euro signs: four fit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // One form serves all the cases, so the text of the previous case has to go first or it
        // would use up part of the 13 bytes.
        clearName(*form);
        tapObject(*field(*form));
        // Typed one character at a time, as a keyboard sends them.
        std::string t = c.typed;
        for (std::size_t i = 0; i < t.size();) {
            // Counts the bytes of one UTF-8 character: continuation bytes have the top bits 10.
            // For a euro sign, E2 82 AC, n grows to 3, so the field gets whole characters and must
            // itself refuse one that does not fit.
            std::size_t n = 1;
            while (i + n < t.size() && (static_cast<unsigned char>(t[i + n]) & 0xC0) == 0x80) ++n;
            e().input().text(t.substr(i, n));
            i += n;
        }
        // Five euro signs come to 15 bytes. After four the field holds 12, and the fifth is
        // dropped whole instead of leaving one stray byte of it.
        EXPECT_EQ(field(*form)->text(), c.kept);
    }
}

TEST_F(ProfileScreens, SaveRefusesTheNamesOfAnEmptySlotAndOfTheReportsHiddenChild) {
    startToMenu();
    for (const char* bad : {"", "NA_TBD", "nil", "null", "NA"}) {
        SCOPED_TRACE(std::string("\"") + bad + "\"");
        auto form = openForm(3, true);
        if (*bad) type(*form, bad);
        // Taken once the form is open and filled in, so anything stored by opening it is in both
        // snapshots and the comparison covers Save alone.
        const auto before = documents();
        press(*form, "Save");
        EXPECT_TRUE(has(toasts(), "Invalid Name"));
        EXPECT_TRUE(screen("addUser")) << "the form stays open";
        EXPECT_EQ(field(*form)->text(), bad);
        EXPECT_EQ(documents(), before) << "nothing is written";
        press(*form, "Cancel");
        // A toast left over from this round would satisfy the "Invalid Name" check of the next
        // one.
        advance(2500);  // the toast goes
    }
    // The refusal is exact: "Null" differs from "null" by its capital, and a single space is not
    // trimmed to nothing. Slot 3 is in use from the second round on, yet the add form starts with
    // an empty name, or the stored text would be longer.
    for (const char* good : {"Null", " ", "true"}) {
        SCOPED_TRACE(std::string("\"") + good + "\"");
        auto form = openForm(3, true);
        type(*form, good);
        press(*form, "Save");
        EXPECT_FALSE(screen("addUser"));
        EXPECT_EQ(stored("profile_name_3"), good);
    }
    // A name that reads back as a boolean is still shown as typed.
    profile::manage();
    EXPECT_TRUE(has(textsIn(*screen("manageUsers")), "true"));
}

TEST_F(ProfileScreens, SaveOfTheCurrentChildStoresTheFormAndUpdatesTheMenu) {
    startToMenu();
    auto form = openForm(1, false);
    clearName(*form);
    type(*form, "Maya");
    // Avatar 3, then "View Stars" off.
    for (auto& b : findAll<eng::ImageButton>(*strip(*form)))
        if (b->fields.number("avatar") == 3) tapObject(*b);
    auto boxes = checkboxes(*form);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1]->fields.text("id"), "2");
    tapObject(*boxes[1]);
    EXPECT_FALSE(boxes[1]->fields.flag("isChecked"));
    press(*form, "Save");

    EXPECT_FALSE(screen("editUser"));
    EXPECT_EQ(stored("profile_name_1"), "Maya");
    EXPECT_EQ(stored("profile_avatar_1"), "3");
    EXPECT_EQ(stored("profile_setting1_1"), "true");
    EXPECT_EQ(stored("profile_setting2_1"), "false");
    EXPECT_EQ(stored("profile_setting3_1"), "true");
    // Nothing calls profile::load() here: Save itself has to bring the current child's name and
    // avatar in memory up to date, besides the files.
    EXPECT_EQ(profile::currentName(), "Maya");
    EXPECT_EQ(profile::currentAvatar(), 3);
    EXPECT_TRUE(app::g().needStarUpdate);
    auto& menu = *e().scenes().get("selectLevel")->view();
    EXPECT_TRUE(has(textsIn(menu), "Maya"));
    EXPECT_EQ(imagesIn(menu, "images/core/avatar/3.png").size(), 2u) << "normal and pressed";
}

TEST_F(ProfileScreens, CancelAndTheBackKeyStoreNothing) {
    child(2, "Leo", 7);
    startToMenu();
    // Manage Users reads the slots before the first snapshot, so the defaults that reading stores
    // do not show up later as a change made by the form.
    profile::manage();
    for (bool useBack : {false, true}) {
        SCOPED_TRACE(useBack ? "back key" : "Cancel");
        const auto before = documents();
        auto form = openForm(2, false);
        // Name, avatar and first switch are all changed before leaving, so a value that slipped
        // through to a file would show in the comparison.
        clearName(*form);
        type(*form, "Leonardo");
        for (auto& b : findAll<eng::ImageButton>(*strip(*form)))
            if (b->fields.number("avatar") == 2) tapObject(*b);
        tapObject(*checkboxes(*form)[0]);
        if (useBack)
            back();
        else
            press(*form, "Cancel");
        EXPECT_FALSE(screen("editUser"));
        EXPECT_TRUE(screen("manageUsers")) << "only the form closes";
        EXPECT_EQ(documents(), before);
        EXPECT_FALSE(app::g().needStarUpdate);
    }
}

TEST_F(ProfileScreens, DeletingTheCurrentChildIsRefusedWithAToastAlone) {
    startToMenu();
    auto form = openForm(1, false);
    const auto before = documents();
    press(*form, "Delete User");
    EXPECT_TRUE(has(toasts(), "Can't delete current user."));
    EXPECT_FALSE(alert()) << "no alert is shown";
    EXPECT_TRUE(screen("editUser"));
    EXPECT_EQ(documents(), before);
}

TEST_F(ProfileScreens, DeleteThenAddStartsAfreshButKeepsPointsAndOptions) {
    child(3, "Kim", 9);
    put("profile_setting2_3", "false");
    put("exp_3", "7");
    // The trailing 3 is the slot, not part of the option: this is option "type1" of "fractions"
    // for child 3. The next key is built the same way.
    put("fractions_type13", "false");
    put("spelling_length3", "4");
    put("bg_exp_3", "2");
    put("bg_unlock_idx_3", "5");
    put("bg_selected_3", "3");
    startToMenu();
    // Children 3 and 1 get the same stats row and the same sticker board, so the queries after the
    // deletion show whether it kept to one uid.
    stats::init(3, "moon", "2024-03-01", 4, 10, 2);
    stats::init(1, "moon", "2024-03-01", 4, 10, 2);
    std::vector<stats::Sticker> board(1);
    board[0].name = "stickers/acorn";
    board[0].x = app::Value(100);
    board[0].y = app::Value(200);
    stats::writeSticker(3, board);
    stats::writeSticker(1, board);

    profile::manage();
    auto manage = screen("manageUsers");
    tapObject(*cardOf(*manage, 3));
    auto form = screen("editUser");
    ASSERT_TRUE(form);
    press(*form, "Delete User");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), "Delete User");
    EXPECT_EQ(alert()->message(), "Delete All User Info and Progress?");
    EXPECT_EQ(alert()->buttons(), (std::vector<std::string>{"Yes", "No"}));
    answer(1);

    EXPECT_FALSE(screen("editUser"));
    EXPECT_EQ(stored("profile_name_3"), "NA_TBD");
    EXPECT_EQ(stored("profile_avatar_3"), "1");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(stored("profile_setting" + std::to_string(n) + "_3"), "true");
    EXPECT_EQ(stored("sticker_bg_3"), "wood");
    EXPECT_EQ(stored("stickers_3"), "");
    // The background values go back to 4, 1 and 1. The test put 2, 3 and 5 there, so a value that
    // was merely left alone would fail.
    EXPECT_EQ(stored("bg_exp_3"), "4");
    EXPECT_EQ(stored("bg_selected_3"), "1");
    EXPECT_EQ(stored("bg_unlock_idx_3"), "1");
    EXPECT_EQ(query("SELECT uid FROM stats"), (Rows{"1"}));
    EXPECT_EQ(query("SELECT uid FROM stickers"), (Rows{"1"}));
    // Kept for whoever comes into the slot next.
    EXPECT_EQ(stored("exp_3"), "7");
    EXPECT_EQ(stored("fractions_type13"), "false");
    EXPECT_EQ(stored("spelling_length3"), "4");

    EXPECT_TRUE(has(textsIn(*cardOf(*manage, 3)->parent()), "Add User"));
    // manage was fetched before the deletion and its card is tapped again below, so the screen
    // still open behind the form has to be updated in place.
    EXPECT_FALSE(has(textsIn(*manage), "Kim"));
    tapObject(*cardOf(*manage, 3));
    form = screen("addUser");
    ASSERT_TRUE(form);
    // This form was opened by a tap and not by openForm(), so the wait for its name field is done
    // here.
    advance(200);
    EXPECT_EQ(field(*form)->text(), "");
    for (auto& box : checkboxes(*form)) EXPECT_TRUE(box->fields.flag("isChecked"));
    EXPECT_FLOAT_EQ(avatarCheck(*form)->x, 200 - 65 + 26) << "on avatar 1";
    type(*form, "Max");
    press(*form, "Save");
    EXPECT_EQ(stored("profile_name_3"), "Max");
    EXPECT_EQ(stored("exp_3"), "7");
    EXPECT_FALSE(app::g().needStarUpdate) << "adding a child sets no flag";
}

TEST_F(ProfileScreens, ADeletionOrResetAnsweredNoChangesNothing) {
    child(2, "Leo", 7);
    startToMenu();
    auto form = openForm(2, false);
    // The form is opened first, then the snapshot is taken, so the two refused alerts are what the
    // final comparison covers.
    const auto before = documents();
    press(*form, "Delete User");
    answer(2);
    press(*form, "Reset Rewards");
    back();  // the alert is dismissed
    EXPECT_FALSE(alert());
    EXPECT_TRUE(screen("editUser"));
    EXPECT_EQ(documents(), before);
}

TEST_F(ProfileScreens, ResetRewardsEmptiesTheBoardAndKeepsPointsNameAndSwitches) {
    child(2, "Leo", 7);
    put("exp_2", "9");
    put("bg_exp_2", "1");
    put("bg_unlock_idx_2", "4");
    put("bg_selected_2", "2");
    put("profile_setting1_2", "false");
    startToMenu();
    stats::init(2, "moon", "2024-03-01", 4, 10, 2);
    std::vector<stats::Sticker> board(2);
    for (auto& s : board) {
        s.name = "stickers/harp";
        s.x = app::Value(10);
        s.y = app::Value(20);
    }
    stats::writeSticker(2, board);

    auto form = openForm(2, false);
    // The field already holds "Leo", so it now reads "Leoardo". The stored name checked at the end
    // is still "Leo", since a reset leaves the form's unsaved text behind.
    type(*form, "ardo");  // not saved by a reset
    press(*form, "Reset Rewards");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), "Reset Rewards?");
    EXPECT_EQ(alert()->message(), "Clear All Stickers/Rewards?");
    answer(1);

    EXPECT_FALSE(screen("editUser"));
    EXPECT_TRUE(has(toasts(), "Rewards Reset"));
    EXPECT_TRUE(app::g().needStarUpdate);
    EXPECT_EQ(stored("sticker_bg_2"), "wood");
    EXPECT_EQ(stored("stickers_2"), "");
    EXPECT_EQ(stored("bg_exp_2"), "4");
    EXPECT_EQ(stored("bg_selected_2"), "1");
    EXPECT_EQ(stored("bg_unlock_idx_2"), "1");
    EXPECT_TRUE(stats::getStickers(2).empty());
    // Unlike a deletion, which removes the child's stats rows, a reset empties the sticker board
    // and keeps the row written by stats::init.
    EXPECT_EQ(query("SELECT count(*) FROM stats WHERE uid = 2"), (Rows{"1"}));
    EXPECT_EQ(stored("exp_2"), "9");
    EXPECT_EQ(stored("profile_name_2"), "Leo");
    EXPECT_EQ(stored("profile_avatar_2"), "7");
    EXPECT_EQ(stored("profile_setting1_2"), "false");
}

TEST_F(ProfileScreens, AnAvatarBeyondTheVisibleStripIsBroughtToTheMiddle) {
    child(2, "Leo", 30);
    startToMenu();
    auto form = openForm(2, false);
    auto check = avatarCheck(*form);
    // For avatar 30 this is 5961, far outside the part of the strip that shows at position 0.
    EXPECT_FLOAT_EQ(check->x, 200 * 30 - 65 + 26);
    EXPECT_FLOAT_EQ(check->y, 72 + 65 - 26);
    // Gives the strip time to finish scrolling before its position is read.
    advance(900);
    const app::Metrics& m = app::g().metrics;
    // The content moves left by as much as the mark lies beyond the middle of the screen, so the
    // mark itself ends up centred, not the avatar's picture.
    EXPECT_FLOAT_EQ(strip(*form)->contentPosition().x, m.screenWidth / 2 - check->x);
    EXPECT_NEAR(centreOf(*check).x, m.screenMiddleX, 1);

    // An avatar on screen stays where it is.
    back();
    // The app is running by now, so the new avatar goes through fileHandler and not straight into
    // the file. Avatar 3 has its mark at 561, already in view, and the strip stays at 0.
    app::fileHandler::setValue("profile_avatar_2", 3);
    form = openForm(2, false);
    advance(900);
    EXPECT_FLOAT_EQ(strip(*form)->contentPosition().x, 0);
}

TEST_F(ProfileScreens, ADragAlongTheStripScrollsItAndATapPicksAnAvatar) {
    startToMenu();
    auto form = openForm(1, false);
    auto view = strip(*form);
    auto four = findAll<eng::ImageButton>(
        *view, [](const eng::ImageButton& b) { return b.fields.number("avatar") == 4; });
    // The drag begins on avatar 4, so if its release counted as a tap the mark would jump there.
    // It must stay at 161, on avatar 1.
    auto p = centreOf(*four.at(0));
    e().touch(0, eng::Phase::Began, p.x, p.y);
    advance(40);
    e().touch(0, eng::Phase::Moved, p.x - 8, p.y);
    advance(40);
    EXPECT_FLOAT_EQ(view->contentPosition().x, 0) << "8 units: not yet a drag";
    // The drag starts somewhere between 8 and 30 units of movement; this step passes that point
    // before the long move.
    e().touch(0, eng::Phase::Moved, p.x - 30, p.y);
    advance(40);
    e().touch(0, eng::Phase::Moved, p.x - 400, p.y);
    advance(40);
    e().touch(0, eng::Phase::Ended, p.x - 400, p.y);
    // Lets the strip come to rest after the release. The bound below is looser than the 400 units
    // moved, as the exact resting place is not what matters.
    advance(2000);
    EXPECT_LT(view->contentPosition().x, -300);
    EXPECT_FLOAT_EQ(avatarCheck(*form)->x, 200 - 65 + 26) << "the drag picked nothing";

    // Brings avatar 4 back to where it can be tapped. Just x is given; nullopt stands in for y.
    view->scrollTo(0, std::nullopt);
    advance(50);
    // Counted from here, because the gestures before may have played clicks of their own.
    const int clicks = plays("sounds/click.mp3");
    tapObject(*four.at(0));
    EXPECT_FLOAT_EQ(avatarCheck(*form)->x, 800 - 65 + 26);
    EXPECT_EQ(plays("sounds/click.mp3"), clicks + 1);
    press(*form, "Save");
    EXPECT_EQ(stored("profile_avatar_1"), "4");
}

TEST_F(ProfileScreens, WhileTypingTheFirstTapOutsideTheFieldOnlyEndsTheTyping) {
    startToMenu();
    auto form = openForm(1, false);
    // The catcher exists only while the field has the focus: none before the first tap, one during
    // typing, none again after it ends.
    EXPECT_FALSE(tagged(*form, "keyboardCatcher").size());
    tapObject(*field(*form));
    EXPECT_TRUE(field(*form)->focused());
    ASSERT_EQ(tagged(*form, "keyboardCatcher").size(), 1u);
    tapObject(*field(*form));
    EXPECT_TRUE(field(*form)->focused()) << "a tap on the field itself keeps typing";
    // Sent without a return, so the field keeps the focus and the next tap on Save has to go
    // through the catcher. The name becomes "Studentie", nine bytes and within the limit.
    e().input().text("ie");

    press(*form, "Save");
    EXPECT_FALSE(field(*form)->focused());
    EXPECT_TRUE(tagged(*form, "keyboardCatcher").empty());
    EXPECT_TRUE(screen("editUser")) << "the tap reached nothing else";
    EXPECT_EQ(stored("profile_name_1"), "Student");

    // The same tap a second time, now with no catcher in the way, saves the text typed earlier;
    // ending the typing did not discard it.
    press(*form, "Save");
    EXPECT_FALSE(screen("editUser"));
    EXPECT_EQ(stored("profile_name_1"), "Studentie");
}

TEST_F(ProfileScreens, SwitchUsersBringsTheMenuAndTheExperienceBarToTheNewChild) {
    child(1, "Maya", 5);
    child(2, "Leo", 12);
    put("exp_1", "2");
    put("exp_2", "7");
    startToMenu();
    // Maya's 2 points show as 0 on the bar and Leo's 7 as 0.5, so the later check fails if the bar
    // is not refreshed by the switch.
    EXPECT_DOUBLE_EQ(app::g().xpbar.bar->fields.number("amt"), 0);

    profile::switchUsers();
    auto sw = screen("switchUsers");
    ASSERT_TRUE(sw);
    const app::Metrics& m = app::g().metrics;
    // Two cards share one row, half a column (340 / 2 = 170) to either side of the centre.
    EXPECT_FLOAT_EQ(centreOf(*cardOf(*sw, 1)).x, m.screenMiddleX - 170);
    EXPECT_FLOAT_EQ(centreOf(*cardOf(*sw, 2)).x, m.screenMiddleX + 170);
    EXPECT_FLOAT_EQ(centreOf(*cardOf(*sw, 2)).y, m.screenMiddleY + 30);
    auto mark = tagged(*sw, "currentMark");
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_FLOAT_EQ(mark[0]->x, m.screenMiddleX - 170 - 120 + 24) << "on Maya's card";

    tapObject(*cardOf(*sw, 2));
    EXPECT_FALSE(screen("switchUsers"));
    EXPECT_EQ(profile::currentId(), 2);
    EXPECT_EQ(profile::currentName(), "Leo");
    EXPECT_EQ(profile::currentAvatar(), 12);
    EXPECT_EQ(stored("profile_last_user"), "2");
    EXPECT_TRUE(app::g().needStarUpdate);
    EXPECT_DOUBLE_EQ(app::g().xpbar.bar->fields.number("amt"), 0.5) << "7 of 13 points";
    auto& menu = *e().scenes().get("selectLevel")->view();
    EXPECT_TRUE(has(textsIn(menu), "Leo"));
    // The old name must be gone too, which catches a menu that adds the new child's label without
    // removing the former one.
    EXPECT_FALSE(has(textsIn(menu), "Maya"));
    EXPECT_EQ(imagesIn(menu, "images/core/avatar/12.png").size(), 2u);
    EXPECT_EQ(app::core::backDepth(), 0u);
}

// A name file is outside input: the screens show a damaged one cut as a saved name is cut.
TEST_F(ProfileScreens, NamesFromDamagedFilesAreShownCutToOneShortLine) {
    std::string damaged = "Leonardo da Vinci\nand more";
    // About 10000 bytes over 2001 further line breaks: damaged, but small enough to be read, so
    // the name is cut and not replaced by the default.
    for (int i = 0; i < 2000; ++i) damaged += "\nline";
    child(2, damaged, 12);
    // Thirteen bytes, ending with the V; the rest of the first line and the lines after it are
    // dropped.
    const std::string shown = "Leonardo da V";
    startToMenu();

    profile::manage();
    ASSERT_TRUE(screen("manageUsers"));
    EXPECT_TRUE(has(textsIn(*screen("manageUsers")), shown));
    back();
    profile::switchUsers();
    auto sw = screen("switchUsers");
    ASSERT_TRUE(sw);
    EXPECT_TRUE(has(textsIn(*sw), shown));
    tapObject(*cardOf(*sw, 2));
    EXPECT_EQ(profile::currentName(), shown);
    EXPECT_TRUE(has(textsIn(*e().scenes().get("selectLevel")->view()), shown));
    EXPECT_EQ(stored("profile_name_2"), damaged) << "the file is left as it is";
}

TEST_F(ProfileScreens, SwitchUsersWithOneChildShowsOneCentredCardThatChangesNothing) {
    startToMenu();
    profile::switchUsers();
    const auto before = documents();  // after its reads, which store the defaults of empty slots
    auto sw = screen("switchUsers");
    ASSERT_TRUE(sw);
    EXPECT_EQ(findAll<eng::ImageButton>(*sw).size(), 1u);
    EXPECT_FLOAT_EQ(centreOf(*cardOf(*sw, 1)).x, app::g().metrics.screenMiddleX);
    EXPECT_EQ(tagged(*sw, "currentMark").size(), 1u);
    // The one card belongs to the child already in use: the tap closes the screen, but sets no
    // flag and writes no file.
    tapObject(*cardOf(*sw, 1));
    EXPECT_FALSE(screen("switchUsers"));
    EXPECT_FALSE(app::g().needStarUpdate);
    EXPECT_EQ(documents(), before);
}

TEST_F(ProfileScreens, SwitchUsersCardsFollowTheirTableForEveryCount) {
    startToMenu();
    // Row n - 1 lists the card centres for n children, in columns of 340 and rows of 164. With
    // five children the fourth card is {-0.5, 1}: 170 left of the middle and 164 + 30 below it. Up
    // to three children stay in one row; four split into two and two.
    const std::vector<std::vector<std::pair<float, float>>> table = {
        {{0, 0}},
        {{-0.5f, 0}, {0.5f, 0}},
        {{-1, 0}, {0, 0}, {1, 0}},
        {{-0.5f, -1}, {0.5f, -1}, {-0.5f, 1}, {0.5f, 1}},
        {{-1, -1}, {0, -1}, {1, -1}, {-0.5f, 1}, {0.5f, 1}},
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 1}, {0, 1}, {1, 1}},
    };
    const app::Metrics& m = app::g().metrics;
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // Slots 1 to n used, listed in slot order.
        for (int slot = 1; slot <= 6; ++slot)
            app::fileHandler::setValue("profile_name_" + std::to_string(slot),
                                       slot <= n ? "Kid" + std::to_string(slot) : "NA_TBD");
        profile::switchUsers();
        auto sw = screen("switchUsers");
        for (int k = 1; k <= n; ++k) {
            auto c = centreOf(*cardOf(*sw, k));
            EXPECT_FLOAT_EQ(c.x, m.screenMiddleX + 340 * table[n - 1][k - 1].first);
            EXPECT_FLOAT_EQ(c.y, m.screenMiddleY + 164 * table[n - 1][k - 1].second + 30);
        }
        // Closes the screen so that the next round's screen("switchUsers") finds the one built for
        // its own count.
        back();
    }
}

}  // namespace
