/*
 * Draws a one-line text box and edits its text at the end only, with no movable caret. A tap or
 * setFocus(true) takes the focus from the field that had it, registers text and key listeners and
 * turns text input on; typed() and key() then change text_, lay it out again and tell onEvent.
 * Losing the focus, being removed and being destroyed all go through release(), which undoes that
 * registration. g_focused is shared by all fields and holds a weak pointer, so it keeps none of
 * them alive.
 */
#include "engine/text_field.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace eng {

namespace {

constexpr float kPad = 10;

// The field that has the focus, if any.
std::weak_ptr<TextField> g_focused;

// Code points that draw as emoji (pictographs, dingbats, flags, skin tones) or join them.
bool isEmoji(char32_t c) {
    // Both ends of a range count. Joiners and the keycap mark are matched on their own, so a
    // keycap "1" loses its marks and leaves a plain "1".
    static const std::pair<char32_t, char32_t> ranges[] = {
        {0x1F000, 0x1FAFF}, {0x2600, 0x27BF}, {0x231A, 0x231B}, {0x2328, 0x2328}, {0x23CF, 0x23CF},
        {0x23E9, 0x23F3},   {0x23F8, 0x23FA}, {0x2B05, 0x2B07}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50},
        {0x2B55, 0x2B55},   {0x2934, 0x2935}, {0x25AA, 0x25AB}, {0x25B6, 0x25B6}, {0x25C0, 0x25C0},
        {0x25FB, 0x25FE},   {0x2194, 0x2199}, {0x21A9, 0x21AA}, {0x203C, 0x203C}, {0x2049, 0x2049},
        {0x2122, 0x2122},   {0x2139, 0x2139}, {0x24C2, 0x24C2}, {0x3030, 0x3030}, {0x303D, 0x303D},
        {0x3297, 0x3297},   {0x3299, 0x3299}, {0x200D, 0x200D}, {0x20E3, 0x20E3}, {0xFE0E, 0xFE0F},
        {0xE0020, 0xE007F},
    };
    for (auto [lo, hi] : ranges)
        if (c >= lo && c <= hi) return true;
    return false;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Splits UTF-8 into code points with their bytes; broken sequences are left out.
std::vector<std::pair<char32_t, std::string>> decode(const std::string& s) {
    std::vector<std::pair<char32_t, std::string>> out;
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // A stray continuation byte, or a sequence cut off by the end of the string, costs one
        // byte, so decoding picks up again at the next lead byte. The length check also keeps the
        // loop below inside s.
        if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) {
            ++i;
            continue;
        }
        // The lead byte gives its payload bits and each later byte adds six: C3 A9 gives 3, then 3
        // * 64 + 0x29 = 0xE9.
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cb & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        // Smallest value allowed for each length, indexed by n, which rejects overlong forms: C0
        // AF would decode to 0x2F, below 0x80.
        static const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            ++i;
            continue;
        }
        out.emplace_back(c, s.substr(i, static_cast<std::size_t>(n)));
        i += static_cast<std::size_t>(n);
    }
    return out;
}

}  // namespace

// Filters what typed() receives; the constructor and setText() store their text as given.
std::string TextField::admissible(const std::string& typed, InputType type) {
    std::string out;
    for (auto& [c, bytes] : decode(typed)) {
        if (c == '\n' || c == '\r') continue;  // one line only
        if (type == InputType::NoEmoji && (isControl(c) || isEmoji(c))) continue;
        out += bytes;
    }
    return out;
}

TextField::TextField(const TextFieldOptions& o)
    : w_(std::max(1.f, o.width)), h_(std::max(1.f, o.height)), type_(o.inputType), text_(o.text) {
    x = o.x;
    y = o.y;
}

TextField::~TextField() {
    if (focused_) release();
}

// Needs a shared_ptr to own the field already: in the constructor weak_from_this() would be empty
// and the touch handler would never find the field.
void TextField::build(const TextFieldOptions& o) {
    auto box = newRect(this, 0, 0, w_, h_);
    if (o.background) {
        box->setFillColor(1, 1, 1, 1);
        box->strokeWidth = 2;
        box->setStrokeColor(Color{0.6f, 0.6f, 0.6f, 1});
    } else {
        box->setFillColor(1, 1, 1, 0);  // catches taps, shows nothing
    }
    float size = o.fontSize > 0 ? o.fontSize : 0.6f * h_;
    shown_ = std::make_shared<Text>(text_, o.font.empty() ? TextOptions{}.font : o.font, size, 0,
                                    TextAlign::Left);
    shown_->anchorX = 0;
    shown_->setFillColor(o.textColor);
    insert(shown_);
    caret_ = newRect(this, 0, 0, 2, size * 1.1f);
    caret_->setFillColor(o.textColor);
    caret_->isVisible = false;
    clip = Bounds{-w_ / 2, -h_ / 2, w_ / 2, h_ / 2};
    // The field stores this handler itself, so a shared pointer in it would keep the field alive
    // for ever.
    std::weak_ptr<Object> weak = weak_from_this();
    onTouch = [weak](TouchEvent& e) {
        auto self = weak.lock();
        if (!self) return false;
        if (e.phase == Phase::Began) static_cast<TextField&>(*self).setFocus(true);
        return true;
    };
    layout();
}

void TextField::layout() {
    shown_->setText(text_);
    float tw = text_.empty() ? 0 : shown_->width();
    // With w_ = 200, inner is 180: a text 250 wide starts at -160 and ends at 90, ten short of the
    // right edge, while a short one starts at -90.
    float inner = w_ - 2 * kPad;
    // A text longer than the field shows its end, where the typing goes on.
    shown_->x = tw > inner ? w_ / 2 - kPad - tw : -w_ / 2 + kPad;
    caret_->x = shown_->x + tw + 2;
    caret_->isVisible = focused_;
}

void TextField::setText(const std::string& t) {
    text_ = t;
    layout();
}

void TextField::emit(const std::string& phase) {
    // The handler may drop the last other reference to the field or replace onEvent, so both the
    // field and the callback are held until the call returns.
    auto keep = self();
    auto fn = onEvent;
    if (fn) fn(TextFieldEvent{phase, text_});
}

void TextField::setFocus(bool on) {
    if (on == focused_) return;
    if (on) {
        if (removed() || !hasEngine()) return;
        // This comes before the field's own setup because the other's release() turns text input
        // off; it also puts its "ended" ahead of this field's "began".
        if (auto other = g_focused.lock(); other && other.get() != this) other->setFocus(false);
        focused_ = true;
        g_focused = std::static_pointer_cast<TextField>(self());
        std::weak_ptr<Object> weak = weak_from_this();
        textListener_ = input().addTextListener([weak](const std::string& s) {
            if (auto f = weak.lock()) static_cast<TextField&>(*f).typed(s);
        });
        keyListener_ = input().addKeyListener([weak](const KeyEvent& k) {
            auto f = weak.lock();
            return f ? static_cast<TextField&>(*f).key(k) : false;
        });
        engine().setTextInputActive(true);
        layout();
        emit("began");
    } else {
        release();
        emit("ended");
    }
}

// Sends no event, so a removed or destroyed field gives no "ended".
void TextField::release() {
    if (!focused_) return;
    focused_ = false;
    if (hasEngine()) {
        input().removeListener(textListener_);
        input().removeListener(keyListener_);
        engine().setTextInputActive(false);
    }
    textListener_ = keyListener_ = 0;
    // In the destructor the weak pointer has already expired, hence the !f case; another live
    // field's entry is left alone.
    if (auto f = g_focused.lock(); !f || f.get() == this) g_focused.reset();
    if (caret_) caret_->isVisible = false;
}

void TextField::onRemoved() {
    release();
}

void TextField::typed(const std::string& utf8) {
    if (!focused_) return;
    std::string keep = admissible(utf8, type_);
    if (keep.empty()) return;
    text_ += keep;
    layout();
    emit("editing");
}

// Returns true for backspace and return in every phase, though only "down" acts on them.
bool TextField::key(const KeyEvent& k) {
    if (!focused_) return false;
    if (k.keyName == "backspace") {
        if (k.phase != "down") return true;
        if (text_.empty()) return true;
        auto cps = decode(text_);
        // Removes one whole code point: "aé" is three bytes and its last code point two, so cut
        // becomes 1.
        std::size_t cut = text_.size();
        if (!cps.empty()) cut -= cps.back().second.size();
        // A broken tail (not whole code points) goes byte by byte.
        std::size_t whole = 0;
        for (auto& c : cps) whole += c.second.size();
        if (whole != text_.size()) cut = text_.size() - 1;
        text_.erase(cut);
        layout();
        emit("editing");
        return true;
    }
    if (k.keyName == "return" || k.keyName == "keypad enter") {
        if (k.phase == "down") emit("submitted");
        return true;
    }
    return false;
}

std::shared_ptr<TextField> newTextField(Parent parent, const TextFieldOptions& options) {
    auto f = std::make_shared<TextField>(options);
    f->build(options);
    parent.group()->insert(f);
    return f;
}

}  // namespace eng
