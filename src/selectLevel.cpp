/*
 * Builds and runs the menu scene: a moving backdrop, a scrolling strip of activity tiles with star
 * ratings, and the buttons above it. registerScene installs a factory that sets up the module
 * once, before create reads the listeners and metrics. A tap on a tile goes through tileTouch to
 * open, which raises a cover and changes scene after a delay; hide then ends pending presses, and
 * show readies the menu again. SelectLevelModule holds the state shared with the free functions,
 * while the hooks placed in g() reach the scene through weak pointers.
 */
#include "selectLevel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "config.h"
#include "core/core.h"
#include "core/profile.h"
#include "core/stats.h"
#include "engine/engine.h"
#include "engine/image_button.h"
#include "engine/scroll_view.h"
#include "fileHandler.h"
#include "gx/cover.h"
#include "gx/motion.h"
#include "gx/text.h"
#include "gx/util.h"
#include "gx/voice.h"
#include "menu_actions.h"
#include "menu_counters.h"

namespace app::selectLevel {

// The limits are tested in rising order and the first match wins, so extraWideScreen counts only
// for aspects past both. A 16:9 screen, about 1.78, gets that far.
GridVariant gridVariant(float aspect, bool extraWideScreen) {
    if (aspect < 1.4f - kAspectTolerance) return kGridSquarer;
    if (aspect < 1.46f - kAspectTolerance) return kGridTablet;
    if (extraWideScreen) return kGridExtraWide;
    return kGridOther;
}

bool isSquarerScreen(float aspect) {
    // The tolerance is added here but subtracted in gridVariant, so an aspect of exactly 1.4
    // counts as squarer here without getting kGridSquarer there.
    return aspect <= 1.4f + kAspectTolerance;
}

namespace {

using Stars = std::vector<std::shared_ptr<eng::Image>>;

// Module state: lives for the whole run (the scene is never removed).
struct SelectLevelModule {
    bool loaded = false;
    // True from the second phase of show to the second phase of hide. A hold that runs out outside
    // that span does nothing.
    bool isShown = false;
    // Guards the logo's move to the top, which plays once per run.
    bool firstShow = true;
    bool squarerScreen = false;
    // The platform's own review prompt is there (decided once, at load).
    bool nativeReviewPrompt = false;
    // A released tile's 500 ms wait is running; other releases do nothing until the next show.
    bool opening = false;
};

SelectLevelModule& mod() {
    return state<SelectLevelModule>();
}

float aspectOf(const Metrics& m) {
    return m.screenWidth / m.screenHeight;
}

void loadModule() {
    auto& s = mod();
    // The factory calls this for each scene it makes; after the first call the state is kept as it
    // is.
    if (s.loaded) return;
    s.loaded = true;
    s.isShown = false;
    s.firstShow = true;
    core::init(std::vector<std::string>(games.begin(), games.end()));
    // The metrics must be up to date before the aspect is taken from them on the next line.
    config::updateMetrics();
    s.squarerScreen = isSquarerScreen(aspectOf(g().metrics));
    s.nativeReviewPrompt = nativeReviewPromptPresent();
    // Puts the button listeners into g(), from where create hands them to the buttons.
    loadActions();
}

std::shared_ptr<eng::Image> image(eng::Parent parent, const std::string& path, float w, float h,
                                  float x, float y) {
    return gx::newImageAt(parent, path, w, h, x, y);
}

// The pictures of the menu's view.
constexpr const char* kSky = "images/bg/rays/sky.png";
constexpr const char* kBigRays = "images/bg/rays/big_rays.png";
constexpr const char* kClouds = "images/bg/rays/clouds.png";
constexpr const char* kSmallRays = "images/bg/rays/small_rays.png";
constexpr const char* kLoadingCover = "images/loading.png";
constexpr const char* kLogo = "images/splash.png";
constexpr const char* kParents = "images/ui/parents.png";
constexpr const char* kOwl = "images/owl.png";
constexpr const char* kStarNames[] = {"star_full", "star_half", "star_empty"};

std::string tilePicture(std::string_view key) {
    return "images/ui/" + std::string(key) + ".png";
}
std::string labelPicture(std::string_view word) {
    return "images/ui/label_" + std::string(word) + ".png";
}
std::string starPicture(std::string_view name) {
    return "images/ui/" + std::string(name) + ".png";
}
std::string avatarPicture() {
    return "images/core/avatar/" + std::to_string(core::profile::currentAvatar()) + ".png";
}

// Anything stored that does not read as false counts as on, and so does a missing value, by the
// default.
bool starsOn() {
    return !fileHandler::getValue("starsOn", true).readsFalse();
}
// A second switch, looked up under a key made from the current child's id. Stars show only when
// both this and starsOn hold.
bool childViewsStars() {
    return fileHandler::getValue(core::profile::settingKey(2, core::profile::currentId()), true)
               .text() != "false";
}

// The avatar button's action: the child's corner.
void openKidsView() {
    gx::playSound("pop");
    core::showKidsView();
}

class SelectLevel : public eng::Scene {
  public:
    void create() override {
        // The settings read here store their defaults on a first start: all at once.
        fileHandler::Batch batch;
        const Metrics& m = g().metrics;
        const BgSizes& bg = g().bg_sizes;
        auto self = weakSelf();

        // Backdrop: the sky, the large rays rocking about their bottom-left corner, the clouds
        // breathing, the small rays rocking in front of them. The sky is grown, keeping its
        // shape, where a screen is wider than the widest background size (beyond 2.17 : 1), so
        // that no edge of the screen stays uncovered.
        const float skyW = bg.splash_w / 1.5f, skyH = bg.splash_h / 1.5f;
        const float grow = gx::coverScale(skyW, skyH);
        image(view(), kSky, skyW * grow, skyH * grow, m.screenMiddleX, m.screenMiddleY);
        rays(kBigRays, 1.25f);
        auto clouds = image(view(), kClouds, bg.splash_w / 1.5f, bg.splash_h / 1.5f,
                            m.screenMiddleX, m.screenMiddleY + 50);
        gx::pulse(clouds, 0.06f, 10500);
        rays(kSmallRays, 1.3f);

        loadingCover_ = gx::newFullScreenImage(view(), kLoadingCover, bg.w / 1.25f, bg.h / 1.25f);
        loadingCover_->isVisible = false;
        loadingCover_->onTouch = catchTouch;

        logo_ = image(view(), kLogo, 960.83f, 310.83f, m.screenMiddleX, m.screenMiddleY);

        threeSecondsHint_ = image(nullptr, "images/ui/threeseconds.png", 1000, 200, m.screenMiddleX,
                                  m.screenMiddleY);
        // Invisible until a hold begins; fadeHint and doMenuAction bring it back to 0.
        threeSecondsHint_->alpha = 0;
        setHint(threeSecondsHint_);

        parentsButton_ = image(view(), kParents, 150, 183, m.screenRight - 92, m.screenTop + 111);
        parentsButton_->fields.set("what", "parents");
        parentsButton_->onTouch = g().threeSecTouch;

        makeAvatarButton();

        nameText_ = gx::makeCustomText(core::profile::currentName(), gx::kFont,
                                       static_cast<float>(core::profile::getMenuFontSize()), 4,
                                       std::string("yellow"), view());
        nameText_->x = avatarX();
        nameText_->y = avatarY() + 76;

        reviewButton_ = image(view(), "images/parents/rate.png", 83.53f, 83.53f,
                              m.screenMiddleX - 495, m.screenTop + 100);
        reviewButton_->fields.set("what", "review");
        reviewButton_->onTouch =
            g().deviceBuild == "ios" ? g().threeSecTouch : g().threeSecTouchOverride;
        reviewButton_->isVisible = false;
        reviewLabel_ = image(view(), "images/parents/rate_txt.png", 140, 52, reviewButton_->x,
                             reviewButton_->y + 70);
        reviewLabel_->isVisible = false;
        // doMenuAction finds the label through this field and hides it together with the button.
        reviewButton_->fields.set("txt", reviewLabel_);

        // With stickers off the avatar and the name are still built, because updateAvatarAndName
        // works on both; it carries the button's hidden state over to the new button.
        if (fileHandler::getValue("stickersOn", true).readsFalse()) {
            avatarButton_->isVisible = false;
            nameText_->isVisible = false;
        }

        makeTileStrip();

        // The strip was added after these buttons and fills the screen, so they are raised above
        // it to stay visible and touchable. The owl belongs to the strip and is raised within it.
        avatarButton_->toFront();
        parentsButton_->toFront();
        reviewButton_->toFront();
        reviewLabel_->toFront();
        owl_->toFront();

        // The music: silent at first, looping on channel 1 for the whole run; show sets its level.
        eng::audio().setVolume(0, eng::Audio::kMusicChannel);
        if (g().music) eng::audio().play(g().music, {eng::Audio::kMusicChannel, -1, nullptr});

        // The weak pointer keeps this global hook from holding the scene alive, and a call after
        // the scene has gone does nothing.
        g().updateSelectLevelAvatarAndName = [self] {
            if (auto s = self.lock()) s->updateAvatarAndName();
        };
    }

    void show(eng::ScenePhase phase) override {
        fileHandler::Batch batch;  // as in create
        if (phase == eng::ScenePhase::Will) {
            config::updateMetrics();
            g().onSelectLevel = true;
            // Tiles may open an activity again; open set this flag and nothing else clears it.
            mod().opening = false;
            loadingCover_->isVisible = false;
            bool mute = fileHandler::getValue("mute", false).readsTrue();
            eng::audio().setVolume(mute ? 0 : kMenuVolume, eng::Audio::kMusicChannel);
            auto self = weakSelf();
            g().checkStarsAndUpdate = [self] {
                if (auto s = self.lock()) s->checkStarsAndUpdate();
            };
            const std::string previous = eng::scenes().previousName();
            if (previous != "splash") {
                // Tiles are keyed by scene name, so coming back from an activity redraws the stars
                // of that one tile, whose rating may have changed.
                if (auto it = tiles_.find(previous); it != tiles_.end()) redrawStars(*it->second);
            }
            return;
        }

        mod().isShown = true;
        core::loaded() = true;
        if (mod().firstShow) {
            mod().firstShow = false;
            const Metrics& m = g().metrics;
            eng::TweenProps move;
            // With a height of 310.83 the logo settles at 0.35 * 310.83 + 4, about 112.8 units
            // below the screen's top, or 120.8 on a squarer screen.
            move.y = m.screenTop + 0.35f * logo_->height() + 4 + (mod().squarerScreen ? 8 : 0);
            move.xScale = 0.55f;
            move.yScale = 0.55f;
            move.time = kLogoMove;
            move.easing = eng::Easing::OutBack;
            eng::tweens().to(logo_, std::move(move));
            // Attached here rather than in create, so the logo does not answer taps before the
            // menu is first fully shown.
            logo_->onTouch = logoTouch;
        }
        // The scenes of all activities are removed, not just the one that was left.
        for (std::string_view key : games) eng::scenes().removeScene(std::string(key));
        eng::physics().start();
        // Set on every show, so the menu does not depend on the gravity an activity used.
        eng::physics().setGravity(0, 4);
        runCounters(*view(), *reviewButton_, *reviewLabel_, mod().nativeReviewPrompt);
    }

    void hide(eng::ScenePhase phase) override {
        if (phase == eng::ScenePhase::Will) {
            g().onSelectLevel = false;
            // A finger still resting on a tile opens nothing when it lifts, here or later.
            for (auto& [key, tile] : tiles_) endPress(*tile);
            // A volume of 0 means the music is muted, and setting the away level would make it
            // audible again.
            if (eng::audio().volume(eng::Audio::kMusicChannel) > 0)
                eng::audio().setVolume(kAwayVolume, eng::Audio::kMusicChannel);
            return;
        }
        mod().isShown = false;
        loadingCover_->isVisible = false;
    }

  private:
    std::weak_ptr<SelectLevel> weakSelf() {
        return std::static_pointer_cast<SelectLevel>(shared_from_this());
    }

    float avatarX() const { return g().metrics.screenRight - 265; }
    float avatarY() const { return g().metrics.screenTop + 92; }

    // Rays pivoting about their bottom-left corner, 100 units beyond the screen's bottom-left
    // corner, rocking by 3 degrees in legs of 12500 ms, first towards +3.
    std::shared_ptr<eng::Image> rays(const std::string& path, float divisor) {
        const Metrics& m = g().metrics;
        const BgSizes& bg = g().bg_sizes;
        auto r = image(view(), path, bg.splash_w / divisor, bg.splash_h / divisor,
                       m.screenLeft - 100, m.screenBottom + 100);
        // With the anchor at the bottom-left corner, the position given above is the pivot of the
        // rocking.
        r->setAnchor(0, 1);
        gx::rock(r, 3, 12500, 2, 0);
        return r;
    }

    void makeAvatarButton() {
        const std::string picture = avatarPicture();
        eng::ImageButtonOptions o;
        o.x = avatarX();
        o.y = avatarY();
        o.image = picture;
        o.width = 136;
        o.height = 136;
        // The pressed picture is the same avatar at 132 instead of 136 units, so the button seems
        // to give under the finger.
        o.pressedImage = picture;
        o.pressedWidth = 132;
        o.pressedHeight = 132;
        o.onRelease = [](eng::TouchEvent&) { openKidsView(); };
        avatarButton_ = eng::newImageButton(view(), o);
    }

    void updateAvatarAndName() {
        // The pictures are set when the button is made, so a changed avatar needs a new button.
        // Whether the old one was hidden must be read before it is replaced.
        bool hidden = avatarButton_ && !avatarButton_->isVisible;
        if (avatarButton_) avatarButton_->removeSelf();
        makeAvatarButton();
        avatarButton_->isVisible = !hidden;
        gx::setCustomText(*nameText_, core::profile::currentName());
        nameText_->toFront();
    }

    void makeTileStrip() {
        const Metrics& m = g().metrics;
        const GridVariant v = gridVariant(aspectOf(m), g().extraWideScreen);

        // The strip fills the screen. It arrives from one screen to the right.
        eng::ScrollViewOptions o;
        o.left = m.screenLeft + m.screenWidth;
        o.top = m.screenTop;
        o.width = m.screenWidth;
        o.height = m.screenHeight;
        o.direction = eng::ScrollDirection::Horizontal;
        o.friction = 0.96f;
        // A tap where no tile lies reaches the logo beneath the strip.
        o.passTaps = true;
        tileStrip_ = eng::newScrollView(view(), o);
        eng::TweenProps slide;
        slide.x = m.screenLeft;
        slide.time = kStripSlide;
        slide.delay = kStripDelay;
        slide.easing = eng::Easing::OutQuart;
        eng::tweens().to(tileStrip_, std::move(slide));

        // D divides the tile size, so a larger D gives smaller tiles: 2 would make them 230 by
        // 140.
        const float w = 460 / v.D, h = 280 / v.D;
        float firstRowY = 0;
        for (std::size_t r = 0; r < tileOrder.size(); ++r) {
            for (std::size_t c = 0; c < tileOrder[r].tiles.size(); ++c) {
                const std::string key(tileOrder[r].tiles[c]);
                // Column 0 is centred 0.85 of a step in and row 0 half a step down, both shifted
                // by the offsets. With SX 200 and OX 10, columns 0 and 1 would lie at 180 and 380.
                const float x = v.SX * (static_cast<float>(c) + 0.85f) + v.OX;
                const float y = v.SY * (static_cast<float>(r) + 0.5f) + v.OY;
                if (r == 0 && c == 0) firstRowY = y;
                auto tile = eng::newImage(nullptr, tilePicture(key), w, h);
                tile->x = x;
                tile->y = y;
                tile->fields.set("what", key);
                tile->fields.set("isFocus", false);
                tileStrip_->insert(tile);
                tiles_[key] = tile;
                // The listener holds a raw pointer because a shared one would make the tile own
                // itself. tiles_ keeps the tile alive as long as the scene, and the listener locks
                // the scene before using the pointer.
                eng::Object* raw = tile.get();
                auto self = weakSelf();
                tile->onTouch = [self, raw](eng::TouchEvent& e) {
                    auto s = self.lock();
                    return s ? s->tileTouch(*raw, e) : false;
                };
                // The stars are placed from the tile's x, y and field "what", so these must be set
                // by now.
                drawTileStars(*tile);
                if (c == 0) {
                    auto label =
                        eng::newImage(nullptr, labelPicture(tileOrder[r].label), 214.29f, 57.14f);
                    // Turned by a quarter, the label reads upwards along the row's left side; its
                    // centre lies 30 units beyond the first tile's edge.
                    label->rotation = -90;
                    label->x = x - w / 2 - 30;
                    label->y = y - 4;
                    tileStrip_->insert(label);
                }
            }
        }

        owl_ = eng::newImage(nullptr, kOwl, 166.67f, 166.67f);
        owl_->setAnchor(0.5f, 1);
        owl_->x = 0.85f * v.SX;
        // The anchor at the bottom centre makes y the height of the owl's feet: 72 units above the
        // first row's centre, or 78 on a squarer screen.
        owl_->y = firstRowY - (mod().squarerScreen ? 78 : 72);
        owl_->fields.set("origY", static_cast<double>(owl_->y));
        owl_->onTouch = owlTouch;  // it swallows every touch, so nothing beneath it reacts
        tileStrip_->insert(owl_);
    }

    // The five stars of a tile's rating along its lower edge, in the strip.
    void drawTileStars(eng::Image& tile) {
        // The rating is used up star by star. With 3.5 the first three stars are full and leave
        // 0.5, the fourth is a half star and leaves 0, and the fifth is empty. A remainder below
        // 0.5 shows as empty.
        double n = core::stats::getStarsSpecificLesson(tile.fields.text("what"));
        const bool shown = starsOn() && childViewsStars();
        Stars stars;
        for (int i = 1; i <= 5; ++i) {
            const char* name = kStarNames[2];
            if (n >= 1) {
                name = kStarNames[0];
                n -= 1;
            } else if (n >= 0.5) {
                name = kStarNames[1];
                n -= 0.5;
            }
            auto star = eng::newImage(nullptr, starPicture(name), 24, 24);
            // For i from 1 to 5 the offsets are -72, -36, 0, 36 and 72, so the row is centred on
            // the tile.
            star->x = tile.x - 108 + 36.f * static_cast<float>(i);
            star->y = tile.y + tile.height() / 2 - 25;
            // Hidden stars are still created, so the stored list has five entries whatever the
            // settings are.
            star->isVisible = shown;
            tileStrip_->insert(star);
            stars.push_back(star);
        }
        // redrawStars needs this list to remove the old stars, which are children of the strip and
        // not of the tile.
        tile.fields.set("stars", stars);
    }

    void redrawStars(eng::Image& tile) {
        if (auto* old = tile.fields.ptr<Stars>("stars"))
            for (auto& star : *old) star->removeSelf();
        drawTileStars(tile);
    }

    void checkStarsAndUpdate() {
        // One raised flag leads to one redraw of all tiles; later calls return here until it is
        // raised again.
        if (!g().needStarUpdate) return;
        g().needStarUpdate = false;
        for (auto& [key, tile] : tiles_) redrawStars(*tile);
    }

    bool tileTouch(eng::Object& tile, eng::TouchEvent& e) {
        auto& s = mod();
        // A hold button has just fired and its finger may still be down. This one event is dropped
        // and the flag used up, so the touches after it work as usual.
        if (longPressFired()) {
            longPressFired() = false;
            return false;
        }
        // Read before the switch, so moves and releases count only for a press that began on this
        // tile and has not been ended since.
        const bool focused = tile.fields.flag("isFocus");
        switch (e.phase) {
            case eng::Phase::Began:
                tile.setScale(0.98f);
                eng::input().setFocus(tile.self(), e.id);
                tile.fields.set("isFocus", true);
                break;
            case eng::Phase::Moved:
                if (focused && (std::fabs(e.x - e.xStart) > kTileSlop ||
                                std::fabs(e.y - e.yStart) > kTileSlop)) {
                    // Past the slop in either direction the touch counts as scrolling: the press
                    // ends and the strip takes the finger over, so lifting it opens nothing.
                    endPress(tile);
                    tileStrip_->takeFocus(e);
                }
                break;
            case eng::Phase::Ended:
                if (focused) {
                    endPress(tile);
                    eng::input().setFocus(nullptr, e.id);
                    // During the wait before a scene change a second tile can still be pressed,
                    // but its release does not start another change.
                    if (!s.opening) open(tile.fields.text("what"));
                }
                break;
            case eng::Phase::Cancelled:
                if (focused) {
                    endPress(tile);
                    eng::input().setFocus(nullptr, e.id);
                }
                break;
        }
        return true;
    }

    // Clears the mark without releasing the touch focus, which the callers handle where needed.
    // hide also calls it on tiles that are not pressed, where it changes nothing.
    static void endPress(eng::Object& tile) {
        tile.setScale(1);
        tile.fields.set("isFocus", false);
    }

    void open(const std::string& activity) {
        mod().opening = true;
        gx::playSound("pop");
        loadingCover_->isVisible = true;
        // The cover was created before the strip and the buttons, so it must be raised to hide
        // them.
        loadingCover_->toFront();
        // The key is captured by value, because the timer fires after this call has returned.
        eng::timers().after(kOpenDelay, [activity](const eng::TimerEvent&) {
            eng::scenes().gotoScene(activity, {eng::Effect::CrossFade, kOpenFade});
        });
    }

    std::shared_ptr<eng::Image> loadingCover_, logo_, threeSecondsHint_, parentsButton_,
        reviewButton_, reviewLabel_, owl_;
    std::shared_ptr<eng::ImageButton> avatarButton_;
    std::shared_ptr<gx::CustomText> nameText_;
    std::shared_ptr<eng::ScrollView> tileStrip_;
    // Keyed by activity, the same string that open passes on as the scene name.
    std::map<std::string, std::shared_ptr<eng::Image>> tiles_;
};

}  // namespace

// Builds its paths with the same helpers as the scene, so both name the same files. The avatar is
// that of the profile current at the time of the call.
void preloadPictures() {
    for (const char* path : {kSky, kBigRays, kClouds, kSmallRays, kLogo, kParents, kOwl})
        eng::preloadImage(path);
    eng::preloadImage(avatarPicture());
    for (const auto& row : tileOrder) {
        eng::preloadImage(labelPicture(row.label));
        for (std::string_view key : row.tiles) eng::preloadImage(tilePicture(key));
    }
    for (const char* name : kStarNames) eng::preloadImage(starPicture(name));
    eng::preloadImage(kLoadingCover);
}

bool isShown() {
    return mod().isShown;
}

void registerScene() {
    eng::scenes().registerScene("selectLevel", [] {
        // Runs before the scene object exists, since create relies on the listeners and the
        // squarerScreen value set there.
        loadModule();
        return std::make_shared<SelectLevel>();
    });
}

}  // namespace app::selectLevel
