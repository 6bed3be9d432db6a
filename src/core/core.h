// The shell: loading the player-data modules, the loaded flag, the back-navigation stack through
// which the hardware back key closes overlays, the mail-subject suffix and text splitting.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"

namespace app::core {

// Loads lesson, profile, stats and kids in that order, then sets loaded() to false and empties the
// back history. Nothing here draws or measures.
void load();

// False at load; the menu sets it true on every show.
bool& loaded();

// The one-time import of an older version's data (import.cpp), called by the menu with its
// activity keys: the old counters of each activity become a session of slot 1 dated yesterday,
// the old sticker files become slot 1's sticker file and the sticker rows of their slots. Each
// half runs once, behind its flag.
void init(const std::vector<std::string>& games);

// Opens the child's corner (kids::showView).
void showKidsView();

// When an overlay's close function acts: only on a touch-like event of phase "ended" (so it can
// also be the exit picture's touch listener), or on any call at all.
enum class Closes { OnEnded, OnAnyCall };

// The close function of one open overlay, as forward() gives it back. Copies share one state.
// The first call that closes removes this overlay's own back-history entry (wherever it stands)
// and then runs the overlay's tidy-up; every later call does nothing. Every call returns true, so
// as a touch listener it swallows the touch.
class BackEntry {
  public:
    struct Shared;  // defined by the back history itself
    BackEntry() = default;
    explicit BackEntry(std::shared_ptr<Shared> s) : s_(std::move(s)) {}
    // The exit picture's touch listener and the call that back() makes (phase "ended").
    bool operator()(const eng::TouchEvent& event) const;
    // A close from a choice inside the overlay (Save, Cancel, ...): closes whatever the phase rule.
    bool operator()() const;
    // True once the overlay has closed (or when this entry is empty).
    bool closed() const;

    // Whether two copies are the same entry.
    friend bool operator==(const BackEntry& a, const BackEntry& b) { return a.s_ == b.s_; }

  private:
    bool close() const;
    std::shared_ptr<Shared> s_;
};

// Pushes an overlay's tidy-up onto the back history as the newest entry and returns the overlay's
// close function; the overlay calls it (or sets it as its exit picture's listener) on every close
// path. The tidy-up runs at most once.
BackEntry forward(std::function<void()> close, Closes when = Closes::OnEnded);

// The back key. Nothing open: false on the menu (the program may leave), else true (the key is
// swallowed). Otherwise calls the newest entry with an event of phase "ended" and returns true.
bool back();

// The number of open overlays on the back history.
std::size_t backDepth();

// The suffix of the support e-mail's subject for the build: " (Apple)", " (Google)", " (Mac)",
// " (Kindle)", " (Gen)", or " - " and the build's name for any other build.
std::string appendDeviceBuild();

// The fields of text between single-character separators: an empty first field (text beginning
// with the separator) is dropped, a separator at the very end adds no field, empty fields further
// on stay, and an empty text gives no field.
std::vector<std::string> split(const std::string& text, char separator);

}  // namespace app::core
