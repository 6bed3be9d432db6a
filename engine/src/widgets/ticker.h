// A per-frame callback bound to a display object's life: it stops by itself once the object is
// removed or freed, when the callback returns false, or when stop() is called.
#pragma once

#include <functional>
#include <memory>

#include "engine/engine.h"

namespace eng::detail {

class Ticker {
  public:
    Ticker() = default;
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;
    ~Ticker() { stop(); }

    // fn(now) runs every frame from the next one on; it returns false to stop.
    void start(const std::shared_ptr<Object>& owner, std::function<bool(double)> fn) {
        stop();
        if (!hasEngine()) return;
        engine_ = &engine();
        auto id = std::make_shared<ListenerId>(0);
        std::weak_ptr<Object> weak = owner;
        *id = engine_->runtime().addFrameListener(
            [weak, id, fn = std::move(fn)](const FrameEvent& e) {
                auto o = weak.lock();
                if (*id == 0) return;
                if (!o || o->removed() || !fn(e.time)) {
                    engine().runtime().removeListener(*id);
                    *id = 0;
                }
            });
        id_ = id;
    }
    void stop() {
        if (id_ && *id_ && hasEngine() && &engine() == engine_)
            engine_->runtime().removeListener(*id_);
        if (id_) *id_ = 0;
        id_.reset();
    }
    bool running() const { return id_ && *id_ != 0; }

  private:
    Engine* engine_ = nullptr;
    std::shared_ptr<ListenerId> id_;
};

}  // namespace eng::detail
