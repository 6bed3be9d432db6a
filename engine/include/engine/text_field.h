// A single-line text field typed into through the platform's text input (SDL text input on the
// desktop), with backspace and return from the keys.
//
// Events, in the order they happen: "began" when it takes the focus (a tap on it, or
// setFocus(true)); "editing" with the new text after each change by typing; "submitted" on
// return; "ended" when it gives the focus up (setFocus(false), or another field takes it). Text
// set from code (setText) raises no event. Removing a focused field gives up the focus and
// switches text input off, without an event. One field has the focus at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/input.h"

namespace eng {

enum class InputType {
    Default,  // any printable text
    NoEmoji,  // emoji and control characters are refused
};

struct TextFieldEvent {
    std::string phase;  // "began", "editing", "submitted", "ended"
    std::string text;   // the field's text (for "editing": the new text)
};

struct TextFieldOptions {
    float x = 0, y = 0, width = 300, height = 60;  // centred on x, y
    std::string text;
    InputType inputType = InputType::Default;
    bool background = true;  // a white box with a grey border; false: only the text
    std::string font;        // empty: the default text font
    float fontSize = 0;      // 0: 60 % of the height
    Color textColor{0, 0, 0, 1};
};

class TextField : public Group {
  public:
    explicit TextField(const TextFieldOptions& options);
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    InputType inputType() const { return type_; }
    bool focused() const { return focused_; }
    void setFocus(bool on);

    std::function<void(const TextFieldEvent&)> onEvent;

    // What typing would keep of a piece of text for this input type.
    static std::string admissible(const std::string& typed, InputType type);

  protected:
    void onRemoved() override;

  private:
    friend std::shared_ptr<TextField> newTextField(Parent, const TextFieldOptions&);
    void build(const TextFieldOptions& o);
    void typed(const std::string& utf8);
    bool key(const KeyEvent& k);
    void layout();
    void emit(const std::string& phase);
    void release();

    float w_, h_;
    InputType type_;
    std::string text_;
    bool focused_ = false;
    std::shared_ptr<Text> shown_;
    std::shared_ptr<Rect> caret_;
    ListenerId textListener_ = 0, keyListener_ = 0;
};

std::shared_ptr<TextField> newTextField(Parent parent, const TextFieldOptions& options);

}  // namespace eng
