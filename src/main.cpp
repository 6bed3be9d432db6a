// Until the shell's own scenes exist, the program opens on a plain welcome scene.
#include "main.h"

#include "engine/engine.h"

namespace app {

namespace {

class Welcome : public eng::Scene {
public:
    void create() override {
        auto& d = eng::engine().design();
        auto bg = eng::newRect(view(), d.width / 2, d.height / 2, d.width - 2 * d.originX, d.height - 2 * d.originY);
        bg->setFillColor(eng::Color::rgb255(97, 192, 235));
        auto title = eng::newText(view(), "Tillowby", d.width / 2, d.height / 2 - 60, "PoetsenOne-Regular", 120);
        title->setFillColor(eng::Color::rgb255(255, 216, 24));
        counter_ = eng::newText(view(), "Tap anywhere", d.width / 2, d.height / 2 + 90, "PoetsenOne-Regular", 48);
        bg->onTouch = [this](eng::TouchEvent& e) {
            if (e.phase == eng::Phase::Ended) counter_->setText("Taps: " + std::to_string(++taps_));
            return true;
        };
    }

private:
    std::shared_ptr<eng::Text> counter_;
    int taps_ = 0;
};

}  // namespace

void startUp(const Options&) {
    eng::scenes().registerScene("welcome", [] { return std::make_shared<Welcome>(); });
    eng::scenes().gotoScene("welcome");
}

}  // namespace app
