// The PIN lock: the way in with and without a PIN, the prompt's check, the stored hash across a
// restart, a plain PIN of an older version, the build's second code, SET PIN with its notes and
// "Clear PIN", the confirm dialog, and which taps close which dialog.
#include <gtest/gtest.h>

#include <string>

#include "app.h"
#include "core/core.h"
#include "core/parents.h"
#include "core/pin.h"
#include "support/parents_fixture.h"

namespace {

namespace pin = app::core::pin;
using testing_support::findAll;
using testing_support::has;
using testing_support::textsIn;

class PinTest : public testing_support::ParentsFixture {
  protected:
    // Somewhere on the dim background, away from the dialog.
    void tapBackground() {
        const app::Metrics& m = app::g().metrics;
        tap(m.screenLeft + 40, m.screenBottom - 40);
    }
    std::string storedPin() { return stored("pin").value_or("(none)"); }
};

TEST_F(PinTest, WithoutAPinTheHoldOpensTheAreaAndSetPinShowsTheNotes) {
    toMenu();
    holdParents();
    EXPECT_FALSE(screen("pinPrompt"));
    ASSERT_TRUE(screen("parents"));
    EXPECT_EQ(storedPin(), "tbd");

    press(open("parents"), "pin");
    auto& setPin = open("setPin");
    auto texts = textsIn(setPin);
    EXPECT_TRUE(has(texts, "SET PIN"));
    EXPECT_TRUE(has(texts, "This PIN will control access to grown-up areas."));
    EXPECT_TRUE(has(texts, "NOTE: If you lose this PIN you"));
    EXPECT_TRUE(has(texts, "will have to reinstall the app."));
    EXPECT_FALSE(buttonIn(setPin, "clearPin")->isVisible);
    EXPECT_EQ(slots("setPin"), (std::vector<std::string>(4, pin::kEmptySlot)));
}

TEST_F(PinTest, ANewPinIsStoredHashedAndOpensTheAreaAfterARestart) {
    toMenu();
    holdParents();
    press(open("parents"), "pin");
    typeDigits("setPin", "0427");
    // The keypad shows marks, never the digits typed.
    EXPECT_EQ(slots("setPin"), (std::vector<std::string>(4, pin::kMark)));
    advance(150);
    EXPECT_TRUE(screen("setPin")) << "the confirm dialog follows 200 ms after the fourth digit";
    advance(100);
    EXPECT_FALSE(screen("setPin"));
    EXPECT_TRUE(has(textsIn(open("confirmPin")), "Set PIN to: 0427"));
    press(open("confirmPin"), "set");
    EXPECT_FALSE(screen("confirmPin"));
    EXPECT_TRUE(screen("parents")) << "the area is in front again";
    EXPECT_EQ(app::core::backDepth(), 1u);
    EXPECT_TRUE(has(toasts(), "PIN set."));
    for (const auto& t : toasts()) EXPECT_EQ(t.find("0427"), std::string::npos) << t;

    const std::string hashed = storedPin();
    EXPECT_EQ(hashed.rfind("pwhash:", 0), 0u) << hashed;
    EXPECT_EQ(hashed.find_first_of("0123456789"), std::string::npos) << "no digit at all";
    EXPECT_TRUE(pin::verify(hashed, "0427"));
    EXPECT_FALSE(pin::verify(hashed, "4270"));
    EXPECT_NE(pin::hash("0427"), hashed) << "each hash has its own salt";

    restart();
    toMenu();
    holdParents();
    ASSERT_TRUE(screen("pinPrompt"));
    EXPECT_FALSE(screen("parents"));
    auto texts = textsIn(open("pinPrompt"));
    EXPECT_TRUE(has(texts, "ENTER PIN"));
    EXPECT_TRUE(has(texts, "email us at help@tillowby.org"));
    typeDigits("pinPrompt", "0427");
    advance(50);
    EXPECT_TRUE(screen("pinPrompt")) << "checked 100 ms after the fourth digit";
    advance(100);
    EXPECT_FALSE(screen("pinPrompt"));
    EXPECT_TRUE(screen("parents"));
    EXPECT_EQ(app::core::backDepth(), 1u);
}

TEST_F(PinTest, AWrongCodeClosesThePromptWithASpringAndTheNextHoldStartsAfresh) {
    put("pin", *pin::hash("2580"));
    toMenu();
    holdParents();
    typeDigits("pinPrompt", "2581");
    advance(150);
    EXPECT_FALSE(screen("pinPrompt"));
    EXPECT_FALSE(screen("parents"));
    EXPECT_EQ(plays("sounds/spring.mp3"), 1);
    EXPECT_EQ(app::core::backDepth(), 0u);

    holdParents();
    EXPECT_EQ(slots("pinPrompt"), (std::vector<std::string>(4, pin::kEmptySlot)));
    typeDigits("pinPrompt", "2580");
    advance(150);
    EXPECT_TRUE(screen("parents"));
}

TEST_F(PinTest, AFifthKeyChangesNothingAndPlaysNoClick) {
    put("pin", *pin::hash("1111"));
    toMenu();
    holdParents();
    e().audio().clearPlayed();
    typeDigits("pinPrompt", "1234");
    // The check is due 100 ms after the fourth digit; a fifth lands before it.
    typeDigits("pinPrompt", "5");
    EXPECT_EQ(plays("sounds/click.mp3"), 4);
    advance(100);
    EXPECT_FALSE(screen("parents")) << "1234 was checked, not 2345";
}

TEST_F(PinTest, TheBuildsSecondCodeOpensTheAreaOnlyWhenTheBuildHasOne) {
    struct Case {
        const char* masterPin;
        bool opens;
    };
    for (const Case c : {Case{"", false}, Case{"9753", true}}) {
        SCOPED_TRACE(c.masterPin);
        freshInstall();
        put("pin", *pin::hash("1357"));
        toMenu();
        app::g().masterPin = c.masterPin;
        holdParents();
        typeDigits("pinPrompt", "9753");
        advance(150);
        EXPECT_EQ(static_cast<bool>(screen("parents")), c.opens);
        EXPECT_TRUE(pin::verify(storedPin(), "1357")) << "the stored PIN stays";
    }
}

TEST_F(PinTest, APlainPinOfAnOlderVersionIsAcceptedAndRewrittenHashed) {
    put("pin", "0042");
    toMenu();
    holdParents();
    ASSERT_TRUE(screen("pinPrompt"));
    const std::string now = storedPin();
    EXPECT_EQ(now.rfind("pwhash:", 0), 0u) << "rewritten as soon as the lock reads it";
    EXPECT_EQ(now.find_first_of("0123456789"), std::string::npos);
    EXPECT_TRUE(pin::verify(now, "0042"));
    typeDigits("pinPrompt", "0042");
    advance(150);
    EXPECT_TRUE(screen("parents"));
}

TEST_F(PinTest, AStoredValueThatIsNeitherNoPinNorAHashKeepsTheAreaLockedAndStaysAsItIs) {
    put("pin", "12345");
    toMenu();
    holdParents();
    ASSERT_TRUE(screen("pinPrompt")) << "the area stays locked";
    typeDigits("pinPrompt", "1234");
    advance(150);
    EXPECT_FALSE(screen("parents"));
    EXPECT_EQ(storedPin(), "12345") << "left as it is";
}

TEST_F(PinTest, TheFingerThatHeldTheButtonLiftsOntoThePromptWithoutClosingIt) {
    put("pin", *pin::hash("1111"));
    toMenu();
    holdParents();  // the finger lifts where it held, over the prompt's dim background
    ASSERT_TRUE(screen("pinPrompt"));
    tapBackground();
    ASSERT_FALSE(screen("pinPrompt"));
    // Nor does a finger that slides across the background after the prompt opened.
    auto p = parentsButton();
    e().touch(0, eng::Phase::Began, p.x, p.y);
    advance(2700);
    ASSERT_TRUE(screen("pinPrompt"));
    for (float dy : {100.f, 300.f, 600.f}) {
        advance(eng::Engine::kFrameMs);
        e().touch(0, eng::Phase::Moved, p.x - 20, p.y + dy);
    }
    e().touch(0, eng::Phase::Ended, p.x - 20, p.y + 600);
    EXPECT_TRUE(screen("pinPrompt"));
    EXPECT_EQ(app::core::backDepth(), 1u);
    // A tap between the keys does nothing; a tap that begins on the background closes it.
    tap(app::g().metrics.screenMiddleX + 200, app::g().metrics.screenMiddleY + 200);
    EXPECT_TRUE(screen("pinPrompt"));
    tapBackground();
    EXPECT_FALSE(screen("pinPrompt"));
    EXPECT_EQ(app::core::backDepth(), 0u);
    EXPECT_FALSE(screen("parents"));
}

TEST_F(PinTest, ClearPinAsksAndOnlyAnAnswerClosesSetPin) {
    put("pin", *pin::hash("8642"));
    toMenu();
    app::core::showParentsView();
    press(open("parents"), "pin");
    auto& setPin = open("setPin");
    EXPECT_TRUE(buttonIn(setPin, "clearPin")->isVisible);
    for (auto& note : findAll<eng::Text>(setPin, [](const eng::Text& t) {
             return t.text().rfind("NOTE:", 0) == 0 || t.text().rfind("will have", 0) == 0;
         }))
        EXPECT_FALSE(note->isVisible) << "the notes are hidden while a PIN is set";
    const std::string before = storedPin();

    // The back key with the alert open dismisses the alert alone.
    press(setPin, "clearPin");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), "Clear PIN");
    EXPECT_EQ(alert()->message(),
              "Clear current PIN? Access to the Options area will no longer require a PIN.");
    back();
    EXPECT_FALSE(alert());
    EXPECT_TRUE(screen("setPin"));
    EXPECT_EQ(storedPin(), before);

    // "No" closes SET PIN and keeps the PIN.
    press(open("setPin"), "clearPin");
    answer(2);
    EXPECT_FALSE(screen("setPin"));
    EXPECT_TRUE(screen("parents"));
    EXPECT_EQ(storedPin(), before);

    // "Yes" clears it: the next hold opens the area at once.
    press(open("parents"), "pin");
    press(open("setPin"), "clearPin");
    answer(1);
    EXPECT_FALSE(screen("setPin"));
    EXPECT_EQ(storedPin(), "tbd");
    EXPECT_TRUE(has(toasts(), "PIN Cleared."));
    back();
    EXPECT_EQ(app::core::backDepth(), 0u);
    holdParents();
    EXPECT_FALSE(screen("pinPrompt"));
    EXPECT_TRUE(screen("parents"));
}

TEST_F(PinTest, CancelTheBackKeyOrATapBesideTheConfirmDialogKeepTheOldPin) {
    for (const char* way : {"cancel", "back", "background"}) {
        SCOPED_TRACE(way);
        freshInstall();
        put("pin", *pin::hash("1212"));
        toMenu();
        app::core::showParentsView();
        const std::string before = storedPin();
        press(open("parents"), "pin");
        typeDigits("setPin", "3434");
        advance(250);
        ASSERT_TRUE(screen("confirmPin"));
        EXPECT_FALSE(screen("setPin"));
        const std::string w = way;
        if (w == "cancel") press(open("confirmPin"), "cancel");
        if (w == "back") back();
        if (w == "background") {
            tapBackground();
            EXPECT_TRUE(screen("confirmPin")) << "its background only swallows touches";
            back();
        }
        EXPECT_FALSE(screen("confirmPin"));
        EXPECT_TRUE(screen("parents"));
        EXPECT_EQ(app::core::backDepth(), 1u);
        EXPECT_EQ(storedPin(), before);
    }
}

TEST_F(PinTest, ATapOnSetPinsBackgroundClosesItAndItsConfirmStillFollows) {
    toMenu();
    app::core::showParentsView();
    press(open("parents"), "pin");
    tapBackground();
    EXPECT_FALSE(screen("setPin"));
    EXPECT_EQ(app::core::backDepth(), 1u);

    // Dismissed between the fourth digit and its confirm: the confirm dialog still opens, and
    // the dialog's close has acted once.
    press(open("parents"), "pin");
    typeDigits("setPin", "5656");
    tapBackground();
    EXPECT_EQ(app::core::backDepth(), 1u);
    advance(250);
    EXPECT_TRUE(screen("confirmPin"));
    EXPECT_EQ(app::core::backDepth(), 2u);
}

TEST_F(PinTest, TheStoredHashReadsBackOnlyWhenWhole) {
    const std::string stored = *pin::hash("2580");
    EXPECT_TRUE(pin::verify(stored, "2580"));
    // A damaged letter text never opens: a letter out of range, a cut in the middle of a byte, or
    // a cut that leaves a shorter hash.
    std::string outOfRange = stored;
    outOfRange.back() = 'z';
    EXPECT_FALSE(pin::verify(outOfRange, "2580"));
    EXPECT_FALSE(pin::verify(stored.substr(0, stored.size() - 1), "2580"));
    EXPECT_FALSE(pin::verify(stored.substr(0, stored.size() - 2), "2580"));
    EXPECT_FALSE(pin::verify("pwhash:", "2580"));
    EXPECT_FALSE(pin::verify("", "2580"));
}

}  // namespace
