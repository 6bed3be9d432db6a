/*
 * Keeps the PIN as a hash and runs the dialogs that ask for it and change it. The pin functions
 * read and write the one stored value; the prompt and the SET PIN screen share a keypad from
 * buildKeypad and differ in their texts, delay and completion. A key release adds a digit to the
 * Keypad, the fourth starts a timer, and the timer calls the completion, which checks the code or
 * passes it on to the confirm dialog. A new PIN is stored only from that dialog's "Set".
 */
#include "core/pin.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/overlay.h"
#include "core/parents.h"
#include "engine/alert.h"
#include "engine/engine.h"
#include "engine/image_button.h"
#include "fileHandler.h"
#include "gx/cover.h"
#include "gx/overlay.h"
#include "gx/text.h"
#include "gx/toast.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::core {

namespace pin {

namespace {

// The stored value; a plain four-digit PIN of an older version is rewritten hashed here.
std::string stored() {
    std::string value = fileHandler::getValue("pin", kNone).text();
    if (isPlainPin(value)) {
        // When hashing fails the plain digits stay stored and are returned, so opens can still
        // compare them; the next read tries again.
        if (auto h = hash(value)) {
            fileHandler::setValue("pin", *h);
            value = *h;
        }
    }
    return value;
}

}  // namespace

// The test is on bytes: exactly four from '0' to '9', with no sign, space or other digits of
// Unicode. opens relies on it before comparing four bytes of memory.
bool isPlainPin(const std::string& text) {
    return text.size() == 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// The library's hash text holds digits (its parameters and base64). It is stored with each byte
// written as two letters from "a" to "p", so that the file never shows a digit at all and a PIN can
// never be spotted in it by chance.
constexpr std::string_view kLettersPrefix = "pwhash:";

std::string toLetters(const std::string& text) {
    std::string out(kLettersPrefix);
    for (unsigned char c : text) {
        // The high four bits come first, then the low four. "$" is 0x24, so it gives 2 and 4,
        // written "ce".
        out += static_cast<char>('a' + (c >> 4));
        out += static_cast<char>('a' + (c & 15));
    }
    return out;
}

// The library's text back from its letters; none when the text is not in that form.
std::optional<std::string> fromLetters(const std::string& stored) {
    if (stored.rfind(kLettersPrefix, 0) != 0) return std::nullopt;
    const std::string_view body = std::string_view(stored).substr(kLettersPrefix.size());
    // Two letters make a byte, so an odd count cannot be whole; this check also keeps body[i + 1]
    // within the text.
    if (body.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < body.size(); i += 2) {
        const char hi = body[i], lo = body[i + 1];
        if (hi < 'a' || hi > 'p' || lo < 'a' || lo > 'p') return std::nullopt;
        out += static_cast<char>(((hi - 'a') << 4) | (lo - 'a'));
    }
    return out;
}

}  // namespace

std::optional<std::string> hash(const std::string& code) {
    // sodium_init may be called again and again: it returns 1 when the library is ready already,
    // and only a negative value is a failure.
    if (sodium_init() < 0) return std::nullopt;
    std::array<char, crypto_pwhash_STRBYTES> out{};
    // A fresh random salt goes into each hash, so the same PIN gives another text every time:
    // stored values cannot be compared for equality, only checked through verify. The interactive
    // limits set the work and memory a call takes, and it fails when that memory cannot be had.
    if (crypto_pwhash_str(out.data(), code.data(), code.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        eng::engine().log("pin: cannot hash a PIN (out of memory?)");
        return std::nullopt;
    }
    return toLetters(std::string(out.data()));
}

bool verify(const std::string& hashed, const std::string& code) {
    if (sodium_init() < 0) return false;
    // The library's own text form is taken too, as well as its letters.
    const std::string libraryText = fromLetters(hashed).value_or(hashed);
    // The hash's text must end within the library's buffer size.
    std::array<char, crypto_pwhash_STRBYTES> text{};
    // Strictly less than the buffer, so that at least one of its zero bytes remains after the copy
    // as the end of the text.
    if (libraryText.empty() || libraryText.size() >= text.size()) return false;
    std::copy(libraryText.begin(), libraryText.end(), text.begin());
    return crypto_pwhash_str_verify(text.data(), code.data(), code.size()) == 0;
}

bool isSet() {
    return stored() != kNone;
}

bool opens(const std::string& code) {
    if (!isPlainPin(code)) return false;
    const std::string& master = g().masterPin;
    // The master is tried before the stored value, so it opens the lock whatever is stored. One
    // that is empty or not four digits matches nothing. sodium_memcmp takes the same time wherever
    // the bytes differ.
    if (isPlainPin(master) && sodium_memcmp(code.data(), master.data(), 4) == 0) return true;
    const std::string value = stored();
    if (value == kNone) return false;
    // Still plain only when it could not be hashed just now.
    if (isPlainPin(value)) return sodium_memcmp(code.data(), value.data(), 4) == 0;
    return verify(value, code);
}

bool store(const std::string& code) {
    auto h = hash(code);
    if (!h) return false;
    fileHandler::setValue("pin", *h);
    return true;
}

void clear() {
    fileHandler::setValue("pin", kNone);
}

}  // namespace pin

namespace {

const eng::Color kDialogBlue{97 / 255.f, 192 / 255.f, 235 / 255.f, 1};
constexpr float kDialogW = 800 / 1.55f, kDialogH = 1100 / 1.55f;
constexpr float kSlotMarkSize = 110;

// One keypad dialog, as its keys and its completion see it. Display objects are held weakly:
// the dialog's group owns them.
struct Keypad {
    eng::Handle<eng::Group> group;
    BackEntry close;
    std::vector<eng::Handle<eng::Text>> slots;
    std::string code;  // the digits typed so far
    double delay = 0;
    // Gets the pad as an argument; a completion that captured it would make the pad own itself.
    std::function<void(const std::shared_ptr<Keypad>&)> complete;
    // The two note lines below the dialog.
    std::vector<eng::Handle<eng::Object>> notes;
};

struct KeypadTexts {
    const char *title, *subtitle;
    std::string note1, note2;
};

float dialogY() {
    return g().metrics.screenMiddleY - 42;
}

std::shared_ptr<eng::Text> blueText(eng::Group& group, const std::string& text, float size,
                                    float y) {
    auto t = eng::newText(group, text, g().metrics.screenMiddleX, y, gx::kFont, size);
    t->setFillColor(kDialogBlue);
    return t;
}

// The dim background: black at 0.8 over the whole visible area.
std::shared_ptr<eng::Rect> dimBackground(eng::Group& group) {
    const Metrics& m = g().metrics;
    auto r = gx::newFullScreenRect(group, m.screenWidth + 200, m.screenHeight + 200);
    r->setFillColor(0, 0, 0, 0.8f);
    return r;
}

// Closes the dialog on a touch that began on rect and ends there: the finger that held the
// parents button, still down when the prompt opens, lifts without closing it.
void closesOnTap(eng::Rect& rect, const BackEntry& close) {
    auto began = std::make_shared<std::set<int>>();
    // A weak handle, since the handler belongs to the rectangle itself and a shared pointer in it
    // would keep the rectangle alive.
    eng::Handle<eng::Rect> self(rect.self());
    rect.onTouch = [began, self, close](eng::TouchEvent& e) {
        switch (e.phase) {
            case eng::Phase::Began:
                began->insert(e.id);
                eng::input().setFocus(self.get(), e.id);
                break;
            case eng::Phase::Moved:
                break;
            case eng::Phase::Ended:
            case eng::Phase::Cancelled: {
                // erase gives 1 only for a finger that began here. A cancelled touch is forgotten
                // without closing.
                const bool mine = began->erase(e.id) > 0;
                if (mine && e.phase == eng::Phase::Ended) close();
                break;
            }
        }
        return true;
    };
}

void keyRelease(const std::shared_ptr<Keypad>& pad, int digit) {
    // The keys still answer during the delay after the fourth digit. Without this line a fifth
    // would reach past the four slots and start a second timer.
    if (pad->code.size() >= 4) return;
    // The count of digits typed so far is the index of the next slot: with "12" typed, the third
    // slot, index 2, gets the mark.
    if (auto slot = pad->slots[pad->code.size()].get()) {
        slot->setText(pin::kMark);
        slot->setSize(kSlotMarkSize);
    }
    pad->code += static_cast<char>('0' + digit);
    gx::playSound("click");
    if (pad->code.size() < 4) return;
    eng::timers().after(pad->delay, [pad](const eng::TimerEvent&) { pad->complete(pad); });
}

std::shared_ptr<Keypad> buildKeypad(const std::string& what, const KeypadTexts& texts, double delay,
                                    std::function<void(const std::shared_ptr<Keypad>&)> complete) {
    const Metrics& m = g().metrics;
    gx::OverlayOptions options;
    // This dialog brings its own dim background and is left by a tap on it, so the overlay's
    // background, exit picture and closing sound are turned off.
    options.background.clear();
    options.exitPicture = false;
    options.closeSound.clear();
    options.closes = Closes::OnAnyCall;
    gx::Overlay o = gx::newOverlay(std::move(options));
    o.group->fields.set("what", what);
    auto pad = std::make_shared<Keypad>();
    pad->group = eng::Handle<eng::Group>(o.group);
    pad->close = o.close;
    pad->delay = delay;
    pad->complete = std::move(complete);

    auto dim = dimBackground(*o.group);
    closesOnTap(*dim, o.close);
    dim->fields.set("what", "dim");

    const float mx = m.screenMiddleX, cy = dialogY();
    auto dialog = gx::newImageAt(o.group, "images/more/dialog.png", kDialogW, kDialogH, mx, cy);
    // Keeps a tap on the dialog's picture from reaching the dim rectangle behind it, which would
    // close the dialog.
    dialog->onTouch = catchTouch;
    const float top = cy - kDialogH / 2, bottom = cy + kDialogH / 2;
    auto title = blueText(*o.group, texts.title, 52, top + 50);
    auto subtitle = blueText(*o.group, texts.subtitle, 20, title->y + 52);
    for (int i = 0; i < 4; ++i) {
        auto slot = blueText(*o.group, pin::kEmptySlot, 62, subtitle->y + 56);
        slot->x = mx - 90 + 60.f * static_cast<float>(i);
        slot->fields.set("what", "slot");
        pad->slots.emplace_back(slot);
    }
    for (int k = 0; k <= 9; ++k) {
        eng::ImageButtonOptions b;
        if (k == 0) {
            b.x = mx;
            b.y = cy + 272;
        } else {
            // Keys 1 to 9 fill rows of three, 118 apart. For k = 6, (k - 1) % 3 is 2 and (k - 1) /
            // 3 is 1, so it stands at mx + 118, cy + 36. The 0 stands one row below the last, at
            // cy + 272.
            b.x = mx + 118.f * static_cast<float>((k - 1) % 3) - 118;
            b.y = cy - 82 + 118.f * static_cast<float>((k - 1) / 3);
        }
        b.image = b.pressedImage = "images/more/circle.png";
        b.width = b.height = 96;
        b.pressedWidth = k == 0 ? 86 : 92;
        b.pressedHeight = 92;
        b.label = std::to_string(k);
        b.font = gx::kFont;
        b.fontSize = 66;
        b.onRelease = [pad, k](eng::TouchEvent&) { keyRelease(pad, k); };
        auto key = eng::newImageButton(o.group, b);
        key->fields.set("i", k);
        key->fields.set("what", "key");
    }
    auto note1 = eng::newText(o.group, texts.note1, mx, bottom + 16, gx::kFont, 24);
    auto note2 = eng::newText(o.group, texts.note2, mx, note1->y + 27, gx::kFont, 24);
    pad->notes = {eng::Handle<eng::Object>(note1), eng::Handle<eng::Object>(note2)};
    return pad;
}

void showNotes(Keypad& pad, bool shown) {
    for (auto& n : pad.notes)
        if (auto o = n.get()) o->isVisible = shown;
}

}  // namespace

void showParentsViewPIN() {
    if (!pin::isSet()) {
        showParentsView();
        return;
    }
    buildKeypad("pinPrompt",
                {"ENTER PIN", "Enter your PIN to access this area.",
                 "NOTE: If you have lost your PIN", "email us at " + g().supportAddress},
                pin::kPromptCheck, [](const std::shared_ptr<Keypad>& pad) {
                    // The code is checked first and the prompt closes either way, before the area
                    // opens; after a wrong code the prompt has to be opened anew.
                    const bool open = pin::opens(pad->code);
                    pad->close();
                    if (open)
                        showParentsView();
                    else
                        gx::playSound("spring");
                });
}

void showSetPinView() {
    auto pad = buildKeypad("setPin",
                           {"SET PIN", "This PIN will control access to grown-up areas.",
                            "NOTE: If you lose this PIN you", "will have to reinstall the app."},
                           pin::kSetPinConfirm, [](const std::shared_ptr<Keypad>& pad) {
                               // Nothing is stored yet. The completion's own share of the pad
                               // keeps the code readable after the close.
                               pad->close();
                               showConfirmPinView(pad->code);
                           });
    const Metrics& m = g().metrics;
    const float below = dialogY() + kDialogH / 2 + 32;
    eng::ImageButtonOptions b;
    b.x = m.screenMiddleX;
    b.y = below;
    b.image = b.pressedImage = "images/button_blue.png";
    b.width = 172.8f;
    b.height = 74.1f;
    b.pressedWidth = 167.56f;
    b.pressedHeight = 71.68f;
    b.label = "Clear PIN";
    b.font = gx::kFont;
    b.fontSize = 32;
    BackEntry close = pad->close;
    b.onRelease = [close](eng::TouchEvent&) {
        gx::playSound("click");
        eng::showAlert("Clear PIN",
                       "Clear current PIN? Access to the Options area will no longer require a "
                       "PIN.",
                       {"Yes", "No"}, [close](const eng::AlertAnswer& a) {
                           // Answers count from 1: 1 is "Yes", 2 is "No". Without an answer the
                           // keypad stays; "No" keeps the PIN but still closes the keypad.
                           if (a.dismissed || a.index == 0) return;
                           if (a.index == 1) {
                               pin::clear();
                               gx::showToast("PIN Cleared.");
                           }
                           close();
                       });
    };
    auto clear = eng::newImageButton(pad->group.get(), b);
    clear->fields.set("what", "clearPin");

    // The note lines and the "Clear PIN" button take the same space under the dialog, so just one
    // of them shows: the button with a PIN set, the notes without.
    const bool set = pin::isSet();
    showNotes(*pad, !set);
    clear->isVisible = set;
}

void showConfirmPinView(const std::string& code) {
    const Metrics& m = g().metrics;
    gx::OverlayOptions options;
    options.background.clear();
    options.exitPicture = false;
    options.closeSound.clear();
    options.closes = Closes::OnAnyCall;
    gx::Overlay o = gx::newOverlay(std::move(options));
    o.group->fields.set("what", "confirmPin");
    // Unlike the keypad's dim rectangle, this one only swallows touches: a tap beside the buttons
    // does not close the dialog.
    dimBackground(*o.group)->onTouch = catchTouch;

    const float mx = m.screenMiddleX, my = m.screenMiddleY;
    overlay::text(o.group, "Set PIN to: " + code, 72, 4, mx, my - 100);
    overlay::text(o.group, "If you lose this PIN it cannot be recovered,", 32, 2, mx, my);
    overlay::text(o.group, "and you may need to reinstall the app.", 32, 2, mx, my + 50);

    BackEntry close = o.close;
    overlay::button(
        o.group, {"images/button_blue.png", mx - 164, my + 270, 240, 114, 236, 112, "Cancel", 42},
        [close](eng::TouchEvent&) { close(); })
        ->fields.set("what", "cancel");
    overlay::button(o.group,
                    {"images/button_blue.png", mx + 164, my + 270, 240, 114, 236, 112, "Set", 42},
                    [close, code](eng::TouchEvent&) {
                        // The code was copied into the handler. The dialog closes even when
                        // storing fails, and the PIN set before, if any, then still holds.
                        if (pin::store(code))
                            gx::showToast("PIN set.");
                        else
                            gx::showToast("The PIN could not be saved.");
                        close();
                    })
        ->fields.set("what", "set");
}

}  // namespace app::core
