/*
 * Keeps the stack of open overlays and closes them from whichever side asks first. forward()
 * pushes an entry, and the overlay and back() both call copies of it that share one state. The
 * done flag in that state lets the tidy-up run once, whichever copy is called. load() empties the
 * history without running the tidy-ups.
 */
#include "core/core.h"

#include <algorithm>

#include "app.h"
#include "core/kids.h"
#include "core/lesson.h"
#include "core/profile.h"
#include "core/stats.h"

namespace app::core {

struct BackEntry::Shared {
    std::function<void()> close;
    Closes when = Closes::OnEnded;
    bool done = false;
};

namespace {

struct CoreState {
    bool loaded = false;
    // The open overlays' close functions, oldest first.
    std::vector<BackEntry> backHistory;
};

CoreState& st() {
    return state<CoreState>();
}

}  // namespace

void load() {
    lesson::load();
    profile::load();
    stats::load();
    kids::load();
    st().loaded = false;
    st().backHistory.clear();
}

bool& loaded() {
    return st().loaded;
}

void showKidsView() {
    kids::showView();
}

bool BackEntry::operator()(const eng::TouchEvent& event) const {
    if (!s_ || s_->done) return true;
    if (s_->when == Closes::OnEnded && event.phase != eng::Phase::Ended) return true;
    return close();
}

bool BackEntry::operator()() const {
    if (!s_ || s_->done) return true;
    return close();
}

bool BackEntry::closed() const {
    return !s_ || s_->done;
}

bool BackEntry::close() const {
    // Keep the shared state alive while the tidy-up runs: the entry we remove may be its last
    // owner.
    auto keep = s_;
    // Set before the tidy-up runs, so a call that comes back in through another copy returns at
    // the done check instead of closing a second time.
    keep->done = true;
    auto& history = st().backHistory;
    if (auto it = std::find(history.begin(), history.end(), *this); it != history.end())
        history.erase(it);
    // Release the tidy-up with the call: it usually holds the overlay, whose exit picture holds us.
    auto fn = std::move(keep->close);
    keep->close = nullptr;
    if (fn) fn();
    return true;
}

BackEntry forward(std::function<void()> close, Closes when) {
    auto s = std::make_shared<BackEntry::Shared>();
    s->close = std::move(close);
    s->when = when;
    BackEntry entry(std::move(s));
    st().backHistory.push_back(entry);
    return entry;
}

bool back() {
    auto& history = st().backHistory;
    if (history.empty()) return !g().onSelectLevel;
    // A copy, because the call erases this element from the history and a reference to it would
    // dangle.
    BackEntry newest = history.back();
    eng::TouchEvent ended;
    // Ended satisfies both Closes rules; with another phase an OnEnded entry would ignore the back
    // key.
    ended.phase = eng::Phase::Ended;
    newest(ended);
    return true;
}

std::size_t backDepth() {
    return st().backHistory.size();
}

std::string appendDeviceBuild() {
    const std::string& build = g().deviceBuild;
    if (build == "ios") return " (Apple)";
    if (build == "android") return " (Google)";
    if (build == "mac") return " (Mac)";
    if (build == "kindle") return " (Kindle)";
    if (build == "generic") return " (Gen)";
    return " - " + build;
}

}  // namespace app::core
