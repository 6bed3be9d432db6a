// A plain "selectLevel" until the menu itself arrives: a backdrop and the word "Menu". Like the
// menu it marks onSelectLevel while it is shown, so that the back key leaves the program here.
#include "app.h"
#include "engine/engine.h"
#include "gx/text.h"
#include "main.h"

namespace app {

namespace {

class SelectLevelStandIn : public eng::Scene {
public:
    void create() override {
        const Metrics& m = g().metrics;
        const BgSizes& bg = g().bg_sizes;
        auto backdrop = eng::newRect(view(), m.screenMiddleX, m.screenMiddleY, bg.splash_w / 1.5f, bg.splash_h / 1.5f);
        backdrop->setFillColor(eng::Color::rgb255(97, 192, 235));
        auto sky = eng::newImage(view(), "images/bg/rays/sky.png", bg.splash_w / 1.5f, bg.splash_h / 1.5f);
        sky->x = m.screenMiddleX;
        sky->y = m.screenMiddleY;
        auto words = gx::makeCustomText("Menu", gx::kFont, 120, 6, std::string("yellow"), view());
        words->x = m.screenMiddleX;
        words->y = m.screenMiddleY;
    }
    void show(eng::ScenePhase phase) override {
        if (phase == eng::ScenePhase::Will) g().onSelectLevel = true;
    }
    void hide(eng::ScenePhase phase) override {
        if (phase == eng::ScenePhase::Will) g().onSelectLevel = false;
    }
};

}  // namespace

void registerSelectLevelScene() {
    eng::scenes().registerScene("selectLevel", [] { return std::make_shared<SelectLevelStandIn>(); });
}

}  // namespace app
