/*
 * Delivers touches, key presses and typed text to listeners, and runs the frame, system and resize
 * callbacks. A touch goes to the object focused under its id if there is one, otherwise down the
 * objects under the point, top-most first, until a listener returns true. The focus and start
 * point of a touch are kept by id and dropped once it ends or is cancelled. Key and runtime
 * listeners are called from a snapshot of their ids, so a listener may add or remove listeners
 * while it runs.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/engine.h"

namespace eng {

const char* phaseName(Phase p) {
    switch (p) {
        case Phase::Began:
            return "began";
        case Phase::Moved:
            return "moved";
        case Phase::Ended:
            return "ended";
        case Phase::Cancelled:
            return "cancelled";
    }
    return "";
}

namespace {

// Objects that can take a touch at (x, y), top-most first.
void collect(const std::shared_ptr<Object>& o, float x, float y, float parentAlpha,
             std::vector<std::shared_ptr<Object>>& out) {
    // Returning before the children are visited takes the whole subtree out of reach.
    if (!o->isVisible || o->removed()) return;
    float a = parentAlpha * o->alpha;
    if (o->kind() == ObjectKind::Group) {
        auto* g = static_cast<Group*>(o.get());
        if (g->clip) {
            // The clip is tested in the group's own coordinates; a point outside it rules out the
            // group and everything below it.
            Point p = g->contentToLocal(x, y);
            if (!g->clip->contains(p.x, p.y)) return;
        }
        // Copy: the list is only read here, but keep the children alive while we look.
        auto children = g->children();
        // Later children come first, and a group follows its children: for children A, B the order
        // is B, A, group.
        for (auto it = children.rbegin(); it != children.rend(); ++it) collect(*it, x, y, a, out);
    }
    // The alpha is the product down the tree, so a parent at 0 makes a child at 1 untouchable.
    if (!o->onTouch || a <= 0) return;
    Affine t = o->contentTransform();
    // Without an inverse (a scale of zero, say) the point cannot be mapped into the object's
    // coordinates.
    if (!t.invertible()) return;
    Point p = t.inverse().apply(x, y);
    if (o->localBounds().contains(p.x, p.y)) out.push_back(o);
}

// Shown and reachable on the stage: attached up to the root, and visible all the way.
bool onStage(const Object& o) {
    const Object* top = &o;
    while (top->parent()) top = top->parent();
    return top == &engine().root() && o.visibleOnStage();
}

}  // namespace

// A null object clears the focus. The reference is weak, so focus does not keep an object alive.
void Input::setFocus(const std::shared_ptr<Object>& object, int id) {
    if (object)
        focus_[id] = object;
    else
        focus_.erase(id);
}

// A destroyed or removed object reads as no focus, but its entry stays until touch() finds it.
std::shared_ptr<Object> Input::focus(int id) const {
    auto it = focus_.find(id);
    if (it == focus_.end()) return nullptr;
    auto p = it->second.lock();
    return (p && !p->removed()) ? p : nullptr;
}

std::shared_ptr<Object> Input::hitTest(float x, float y) const {
    std::vector<std::shared_ptr<Object>> hits;
    collect(std::static_pointer_cast<Object>(engine().root().self()), x, y, 1, hits);
    return hits.empty() ? nullptr : hits.front();
}

bool Input::touch(int id, Phase phase, float x, float y, double time) {
    // Began replaces any state left under this id. Any other phase keeps the stored start: Began
    // at (10, 20), then Moved to (15, 20), still reports xStart 10. An id not seen before starts
    // where its first event is.
    if (phase == Phase::Began) touches_[id] = TouchState{x, y};
    TouchState& st = touches_.try_emplace(id, TouchState{x, y}).first->second;
    TouchEvent ev;
    ev.phase = phase;
    ev.x = x;
    ev.y = y;
    ev.xStart = st.xStart;
    ev.yStart = st.yStart;
    ev.id = id;
    ev.time = time;
    bool ending = phase == Phase::Ended || phase == Phase::Cancelled;
    bool consumed = false;
    // Looked up directly rather than through focus(), because an entry whose object has gone must
    // swallow the touch, while no entry means a hit test.
    auto held = focus_.find(id);
    if (held != focus_.end()) {
        auto f = held->second.lock();
        if (!f || f->removed()) {
            // The focus object went: the rest of this touch reaches nothing.
            focus_.erase(held);
            st.swallowed = true;
        } else if (!onStage(*f)) {
            // It left the stage unseen: it hears that the touch is over, and nothing more.
            focus_.erase(held);
            st.swallowed = true;
            // `ending` was worked out from the real phase, so after a Moved the swallowed state
            // lasts until the touch really ends.
            ev.phase = Phase::Cancelled;
            ev.target = f.get();
            if (auto listener = f->onTouch) listener(ev);
        } else {
            ev.target = f.get();
            if (auto listener = f->onTouch) listener(ev);
        }
        consumed = true;  // a focused touch goes nowhere else, whatever its listener answers
    } else if (st.swallowed) {
        consumed = true;
    } else {
        std::vector<std::shared_ptr<Object>> hits;
        collect(std::static_pointer_cast<Object>(engine().root().self()), x, y, 1, hits);
        for (auto& h : hits) {
            // An earlier listener may have removed this one or given the touch a focus.
            if (h->removed() || !h->onTouch) continue;
            // Objects further down are skipped once another object holds the focus; later events
            // of this touch go to that one.
            if (auto f = focus(id); f && f != h) break;
            ev.target = h.get();
            auto listener = h->onTouch;  // the listener may replace itself
            if (listener(ev)) {
                consumed = true;
                break;
            }
        }
    }
    // Cleared after delivery, so listeners can still read the focus during the last event.
    if (ending) {
        touches_.erase(id);
        focus_.erase(id);
    }
    return consumed;
}

ListenerId Input::addKeyListener(std::function<bool(const KeyEvent&)> listener) {
    ListenerId id = next_++;
    keyListeners_.emplace_back(id, std::move(listener));
    return id;
}

bool Input::key(const KeyEvent& event) {
    std::vector<ListenerId> ids;
    for (auto it = keyListeners_.rbegin(); it != keyListeners_.rend(); ++it)
        ids.push_back(it->first);
    // Newest first, until one returns true. Each id is looked up again because an earlier listener
    // may have removed it.
    for (ListenerId id : ids) {
        auto it = std::find_if(keyListeners_.begin(), keyListeners_.end(),
                               [&](auto& e) { return e.first == id; });
        if (it == keyListeners_.end()) continue;
        // The copy keeps the function alive if the listener removes itself.
        auto fn = it->second;
        if (fn && fn(event)) return true;
    }
    return false;
}

ListenerId Input::addTextListener(std::function<void(const std::string&)> listener) {
    ListenerId id = next_++;
    textListeners_.emplace_back(id, std::move(listener));
    return id;
}

// Only the newest listener gets the text; the one before it takes over again when that is removed.
void Input::text(const std::string& utf8) {
    if (textListeners_.empty()) return;
    auto fn = textListeners_.back().second;
    if (fn) fn(utf8);
}

// Key and text listeners draw ids from one counter, so an id matches in at most one list.
void Input::removeListener(ListenerId id) {
    std::erase_if(keyListeners_, [&](auto& e) { return e.first == id; });
    std::erase_if(textListeners_, [&](auto& e) { return e.first == id; });
}

// Calls every listener, oldest first. With ids 1, 2, 3, if 1 removes 2, then 3 still runs; one
// added meanwhile waits for the next call.
template <class List, class Event>
static void callAll(List& list, const Event& e) {
    std::vector<ListenerId> ids;
    for (auto& en : list) ids.push_back(en.id);
    for (ListenerId id : ids) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& en) { return en.id == id; });
        if (it == list.end()) continue;
        auto fn = it->fn;
        if (fn) fn(e);
    }
}

// The entry stores the same id that is returned: with next_ at 4, both are 4 and next_ becomes 5.
ListenerId Runtime::addFrameListener(std::function<void(const FrameEvent&)> listener) {
    frame_.push_back({next_, std::move(listener)});
    return next_++;
}
ListenerId Runtime::addSystemListener(std::function<void(const SystemEvent&)> listener) {
    system_.push_back({next_, std::move(listener)});
    return next_++;
}
ListenerId Runtime::addResizeListener(std::function<void()> listener) {
    resize_.push_back({next_, std::move(listener)});
    return next_++;
}
void Runtime::removeListener(ListenerId id) {
    std::erase_if(frame_, [&](auto& e) { return e.id == id; });
    std::erase_if(system_, [&](auto& e) { return e.id == id; });
    std::erase_if(resize_, [&](auto& e) { return e.id == id; });
}
void Runtime::frame(const FrameEvent& e) {
    callAll(frame_, e);
}
void Runtime::system(const SystemEvent& e) {
    callAll(system_, e);
}
// The same walk as callAll, for listeners that take no argument.
void Runtime::resize() {
    std::vector<ListenerId> ids;
    for (auto& en : resize_) ids.push_back(en.id);
    for (ListenerId id : ids) {
        auto it =
            std::find_if(resize_.begin(), resize_.end(), [&](auto& en) { return en.id == id; });
        if (it != resize_.end() && it->fn) {
            auto fn = it->fn;
            fn();
        }
    }
}

}  // namespace eng
