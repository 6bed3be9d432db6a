// A modal alert drawn by the engine over everything else: a title, a message and one to three
// buttons. It answers once, asynchronously, with the button picked (1 for the first), or as
// dismissed when it is closed another way: the back key, a tap outside its box, dismiss().
// It never blocks the loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/input.h"

namespace eng {

struct AlertAnswer {
    int index = 0;  // 1 to 3: the button picked; 0 when dismissed
    bool dismissed = false;
};

class Alert : public Group {
  public:
    Alert(std::string title, std::string message, std::vector<std::string> buttons,
          std::function<void(const AlertAnswer&)> onAnswer);
    ~Alert() override;

    bool isOpen() const { return open_; }
    // Closes the alert; it answers as dismissed.
    void dismiss();
    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::vector<std::string>& buttons() const { return labels_; }
    // The button's area on the stage (1 for the first), null when there is none.
    std::shared_ptr<Object> button(int index) const;
    // The box that holds title, message and buttons.
    std::shared_ptr<Object> box() const { return box_; }

  protected:
    void onRemoved() override;

  private:
    friend std::shared_ptr<Alert> showAlert(const std::string&, const std::string&,
                                            std::vector<std::string>,
                                            std::function<void(const AlertAnswer&)>);
    void build();
    void answer(const AlertAnswer& a);

    std::string title_, message_;
    std::vector<std::string> labels_;
    std::function<void(const AlertAnswer&)> onAnswer_;
    std::shared_ptr<Object> box_;
    std::vector<std::shared_ptr<Rect>> buttons_;
    ListenerId keyListener_ = 0;
    bool open_ = true;
};

// Shows an alert above the stage. With no button it shows "OK"; buttons past the third are
// left out.
std::shared_ptr<Alert> showAlert(const std::string& title, const std::string& message,
                                 std::vector<std::string> buttons,
                                 std::function<void(const AlertAnswer&)> onAnswer);

}  // namespace eng
