/*
 * Switches between named scenes, with or without a cross-fade, and tells them when they are made,
 * shown, hidden and destroyed. gotoScene queues a request, settle takes requests in order, start
 * brings the new scene in, and finish completes the change, at once or when update sees the fade's
 * end time. busy_ counts running scene handlers and settling_ marks the queue loop; while either
 * is set, new requests wait, so a change never starts inside another. A running fade also holds
 * the queue until it is finished.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/engine.h"

namespace eng {

namespace {
// Counts the nesting of scene handlers so that removals asked from inside them wait.
struct Busy {
    int& n;
    explicit Busy(int& n) : n(n) { ++n; }
    ~Busy() { --n; }
};
}  // namespace

Scenes::~Scenes() = default;

void Scenes::registerScene(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

std::shared_ptr<Scene> Scenes::get(const std::string& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second;
}

void Scenes::gotoScene(const std::string& name, SceneChange change) {
    if (!factories_.count(name)) {
        if (hasEngine()) engine().log("scene: no scene named " + name);
        return;
    }
    pendingChanges_.push_back({name, change});
    // Asked from inside a handler: it runs once the change under way is complete.
    if (busy_ > 0 || settling_) return;
    if (fading_) {
        // A new request cuts a running fade short. The fade is moved out first, so fading_ is
        // already empty while finish calls the scenes' handlers.
        auto running = std::move(fading_);
        finish(*running);
    }
    settle();
}

void Scenes::start(const std::string& name, SceneChange change) {
    auto f = factories_.find(name);
    if (f == factories_.end()) return;
    if (fading_) {
        auto running = std::move(fading_);
        finish(*running);
    }
    std::shared_ptr<Scene> from = get(current_);
    // Going to the scene already on screen makes a new instance. The old one lives on through from
    // until finish destroys it.
    bool fresh = (name == current_ && from);
    std::shared_ptr<Scene> to = fresh ? nullptr : get(name);
    bool made = false;
    if (!to) {
        {
            Busy b(busy_);
            to = f->second();
        }
        // Nothing has been changed yet, so a factory that gives no scene leaves the current one in
        // place.
        if (!to) return;
        to->name_ = name;
        to->view_ = std::make_shared<Group>();
        // Hidden while create fills it; it is shown just before the Will call.
        to->view_->isVisible = false;
        layer_.insert(to->view_);
        loaded_[name] = to;  // a fresh instance of the current scene replaces the old one here
        made = true;
    }
    previous_ = current_;
    current_ = name;
    if (made) {
        Busy b(busy_);
        to->create();
    }
    to->view_->toFront();
    {
        Busy b(busy_);
        if (from) from->hide(ScenePhase::Will);
        to->view_->isVisible = true;
        to->show(ScenePhase::Will);
    }
    Fade fade{from, to, fresh, 0};
    // Without a scene to fade from, as at the first start, the new one appears at once.
    bool animate = change.effect == Effect::CrossFade && change.time > 0 && from;
    if (animate) {
        double t = change.time;
        fade.end = engine().now() + t;
        to->view_->alpha = 0;
        TweenProps in;
        in.alpha = 1;
        in.time = t;
        engine().tweens().to(to->view_, in);
        TweenProps out;
        out.alpha = 0;
        out.time = t;
        engine().tweens().to(from->view_, out);
        fading_ = std::make_unique<Fade>(fade);
        return;
    }
    finish(fade);
}

void Scenes::finish(Fade& fade) {
    if (fade.from) {
        // The tweens go first, or they could still change the alpha set below. Cut short at 0.4, a
        // scene is put back to 1 and is opaque when next shown.
        engine().tweens().cancel(fade.from->view_.get());
        {
            Busy b(busy_);
            fade.from->hide(ScenePhase::Did);
        }
        fade.from->view_->isVisible = false;
        fade.from->view_->alpha = 1;
        if (fade.fromDestroyAfter) destroyInstance(fade.from);
    }
    if (fade.to) {
        engine().tweens().cancel(fade.to->view_.get());
        fade.to->view_->alpha = 1;
        Busy b(busy_);
        fade.to->show(ScenePhase::Did);
    }
}

void Scenes::update(double now) {
    if (fading_ && now >= fading_->end - 1e-6) {
        auto running = std::move(fading_);
        finish(*running);
    }
    settle();
}

void Scenes::settle() {
    if (settling_ || busy_ > 0) return;
    settling_ = true;
    while (!fading_) {
        if (!pendingRemovals_.empty()) {
            // The list is moved out because a destroy handler may ask for more removals while it
            // is walked; the next round picks those up. Removals come before the next change.
            auto names = std::move(pendingRemovals_);
            pendingRemovals_.clear();
            for (auto& n : names) removeNow(n);
            continue;
        }
        if (clearing_ || pendingChanges_.empty()) break;
        Request next = std::move(pendingChanges_.front());
        pendingChanges_.erase(pendingChanges_.begin());
        start(next.name, next.change);
    }
    settling_ = false;
}

void Scenes::destroyInstance(const std::shared_ptr<Scene>& scene) {
    if (!scene) return;
    {
        Busy b(busy_);
        scene->destroy();
    }
    if (scene->view_) scene->view_->removeSelf();
}

void Scenes::removeScene(const std::string& name) {
    // A scene taking part in a fade is still needed by finish, so its removal waits until the fade
    // is over.
    bool inChange = fading_ && ((fading_->from && fading_->from->name_ == name) ||
                                (fading_->to && fading_->to->name_ == name));
    if (busy_ > 0 || inChange) {
        pendingRemovals_.push_back(name);
        return;
    }
    removeNow(name);
    settle();
}

void Scenes::removeNow(const std::string& name) {
    auto it = loaded_.find(name);
    if (it == loaded_.end()) return;
    // This copy keeps the scene alive through destroy, while get no longer finds it.
    auto scene = it->second;
    loaded_.erase(it);
    destroyInstance(scene);
}

void Scenes::removeAll() {
    // Each removeScene calls settle, which would otherwise start waiting changes halfway through.
    // The names are copied because removal alters loaded_.
    clearing_ = true;
    std::vector<std::string> names;
    for (auto& [n, s] : loaded_) names.push_back(n);
    for (auto& n : names) removeScene(n);
    pendingChanges_.clear();
    clearing_ = false;
}

}  // namespace eng
