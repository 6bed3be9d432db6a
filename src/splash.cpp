/*
 * Runs the start-up show as a chain of tween and timer callbacks in which one step starts the
 * next: logo in, logo out, title in, media load, menu. The callbacks hold the scene weakly, so the
 * chain ends quietly once the scene is gone. The experience bar is made apart from the scene, in
 * the scene's factory, and its parts live in g().xpbar, which lets them outlast the splash.
 * resizeXP redraws that bar from the stored points and is also published through g().resizeXP.
 */
#include "splash.h"

#include "app.h"
#include "config.h"
#include "engine/engine.h"
#include "gx/cover.h"
#include "gx/levelup.h"
#include "selectLevel.h"

namespace app::splash {

namespace {

constexpr const char* kKeptImages[] = {"images/ui/graphs.png", "images/ui/reading.png",
                                       "images/ui/punctuation.png"};
constexpr const char* kRays = "images/bg/rays.jpg";
constexpr const char* kTitle = "images/splash.png";
constexpr const char* kLogo = "images/gx.png";

struct SplashModule {
    bool loaded = false;
};

// Keeps both resting heights as fields of the object and starts it at the hidden one.
void setPlaces(eng::Object& o, float hidey, float goaly) {
    o.fields.set("hidey", static_cast<double>(hidey));
    o.fields.set("goaly", static_cast<double>(goaly));
    o.y = hidey;
}

// The experience bar, at its hidden place, from the metrics of this moment.
void buildXpBar() {
    const Metrics& m = g().metrics;
    XpBar& xp = g().xpbar;
    // y grows downwards: with screenBottom at 800 the frame hides at 1000 and shows at 706, and
    // the two bars, 31 lower, at 1031 and 737.
    const float hidey = m.screenBottom + 200, goaly = m.screenBottom - 94;

    xp.bg = eng::newRect(nullptr, m.screenMiddleX, 0, 308, 55);
    xp.bg->setFillColor(eng::Color::rgb255(97, 192, 235));
    setPlaces(*xp.bg, hidey + 31, goaly + 31);

    xp.bar = eng::newRect(nullptr, m.screenMiddleX - 154, 0, 308, 55);
    // Anchored at its left edge, which sits on the background's left edge (half of 308 is 154), so
    // a change of xScale fills the bar from left to right.
    xp.bar->setAnchor(0, 0.5f);
    xp.bar->setFillColor(eng::Color::rgb255(255, 216, 24));
    setPlaces(*xp.bar, hidey + 31, goaly + 31);
    xp.bar->fields.set("amt", 0.0);

    xp.frame = eng::newImage(nullptr, "images/ui/xpbar.png", 320, 128);
    xp.frame->x = m.screenMiddleX;
    setPlaces(*xp.frame, hidey, goaly);
}

// Once per run, when start-up first goes to the splash.
void loadModule() {
    auto& mod = state<SplashModule>();
    if (mod.loaded) return;
    // Set before building, so that a later run of the factory cannot put a second bar on the
    // stage. The first resizeXP has to follow buildXpBar, because it returns at once while there
    // is no bar.
    mod.loaded = true;
    buildXpBar();
    g().resizeXP = resizeXP;
    resizeXP();
}

void loadSharedMedia() {
    const Metrics& m = g().metrics;
    // Images of an earlier call leave the stage before the list is cleared, so a repeated call
    // replaces them and does not add to them.
    for (auto& img : g().imgCache)
        if (img) img->removeSelf();
    g().imgCache.clear();
    for (const char* path : kKeptImages) {
        auto img = eng::newImage(nullptr, path, 50, 50);
        img->x = m.screenMiddleX - 1000;
        img->y = m.screenMiddleY;
        img->isVisible = false;
        g().imgCache.push_back(img);
    }
    for (std::string_view key : kSoundKeys)
        g().sounds[std::string(key)] =
            eng::audio().loadSound("sounds/" + std::string(key) + ".mp3");
    g().music = eng::audio().loadStream(kMusic);
}

class Splash : public eng::Scene {
  public:
    void create() override {
        // Comes first because the places and sizes below are read from the metrics.
        config::updateMetrics();
        eng::physics().start();
        eng::physics().setGravity(0, 4);

        const BgSizes& bg = g().bg_sizes;
        const float fullW = bg.splash_w / 1.5f, fullH = bg.splash_h / 1.5f;

        // The backdrop, the rays and the studio logo cover the whole screen on every shape.
        for (const char* path : {kLogo, kTitle, kRays}) eng::preloadImage(path);  // as they show
        auto backdrop = gx::newFullScreenRect(view(), fullW, fullH);
        backdrop->setFillColor(1, 1, 1);

        rays_ = gx::newFullScreenImage(view(), kRays, fullW, fullH);
        rays_->alpha = 0;

        title_ = eng::newImage(view(), kTitle, 960.83f, 310.83f);
        place(*title_, 0);
        title_->setScale(0.01f);

        logo_ = gx::newFullScreenImage(view(), kLogo, fullW, fullH);
        logo_->alpha = 0;
    }

    void show(eng::ScenePhase phase) override {
        // The chain starts at "did", so the logo's fade is not spent during the change of scene.
        if (phase != eng::ScenePhase::Did) return;
        // The menu's pictures are decoded during the splash's seconds.
        selectLevel::preloadPictures();
        auto self = weakSelf();
        eng::TweenProps in;
        in.alpha = 1;
        in.time = kLogoIn;
        in.onComplete = [self] {
            if (auto s = self.lock()) s->logoOut();
        };
        eng::tweens().to(logo_, std::move(in));
    }

    void hide(eng::ScenePhase phase) override {
        if (phase == eng::ScenePhase::Did) eng::scenes().removeScene("splash");
    }

  private:
    std::weak_ptr<Splash> weakSelf() {
        // Needs a scene already owned by a shared pointer, so it cannot be used from a
        // constructor. A strong pointer in the callbacks would keep a removed scene alive.
        return std::static_pointer_cast<Splash>(shared_from_this());
    }

    void place(eng::Object& o, float alpha) {
        o.x = g().metrics.screenMiddleX;
        o.y = g().metrics.screenMiddleY;
        o.alpha = alpha;
    }

    void logoOut() {
        auto self = weakSelf();
        eng::TweenProps out;
        out.alpha = 0;
        out.time = kLogoOut;
        // The delay is the time the logo stands: counted from the start of the chain, it is full
        // at 350 ms, starts to fade at 1250 and is gone at 1600.
        out.delay = kLogoHold;
        out.onComplete = [self] {
            if (auto s = self.lock()) s->titleIn();
        };
        eng::tweens().to(logo_, std::move(out));
    }

    void titleIn() {
        eng::TweenProps rays;
        rays.alpha = 1;
        rays.time = 350;
        // The rays fade in alongside the title and nothing waits for them; the chain goes on from
        // the title's tween alone, which runs from 1650 to 2400 ms.
        eng::tweens().to(rays_, std::move(rays));

        auto self = weakSelf();
        eng::TweenProps title;
        title.alpha = 1;
        title.xScale = 1;
        title.yScale = 1;
        title.time = kTitleGrow;
        title.delay = kTitleDelay;
        title.easing = eng::Easing::InOutBack;
        title.onComplete = [self] {
            // Loading waits for its own timer, at about 2450 ms, so the work falls after the
            // title's growth and not within it. The menu's timer is set once loadSharedMedia has
            // returned, which keeps the change of scene behind the load.
            eng::timers().after(kLoadPause, [self](const eng::TimerEvent&) {
                if (!self.lock()) return;
                loadSharedMedia();
                eng::timers().after(kMenuPause, [self](const eng::TimerEvent&) {
                    if (self.lock()) eng::scenes().gotoScene("selectLevel");
                });
            });
        };
        eng::tweens().to(title_, std::move(title));
    }

    std::shared_ptr<eng::Image> rays_, title_, logo_;
};

}  // namespace

void registerScene() {
    eng::scenes().registerScene("splash", [] {
        // Runs when the scene is made, not when it is registered, so registering alone builds no
        // bar.
        loadModule();
        return std::make_shared<Splash>();
    });
}

void resizeXP() {
    auto& bar = g().xpbar.bar;
    if (!bar) return;
    const double amt = gx::quarterReached(gx::storedPoints());
    bar->fields.set("amt", amt);
    // A reached quarter of 0.5 draws the fill 154 units wide. Zero is drawn as a sliver of about
    // 0.3 units to keep the scale above zero, while the field "amt" still holds the true 0.
    bar->xScale = amt > 0 ? static_cast<float>(amt) : 0.001f;
    // The order matters: the frame goes to the front last and so lies over the fill.
    bar->toFront();
    if (g().xpbar.frame) g().xpbar.frame->toFront();
}

}  // namespace app::splash
