// Why a race stands still. The reasons overlap (the board can come down during the countdown or
// while a question is open), so they are a set: the race moves only while none is left, and each
// party clears only its own reason.
#pragma once

#include <cstdint>

namespace app::activities::race {

enum class PauseReason : std::uint8_t {
    Countdown = 1,  // from the scene's show until the start signal of each race
    Panel = 2,      // the teaching panel's board is down
    Question = 4,   // a question is open
    Finished = 8,   // the race is over: the results until the next race starts
};

class PauseReasons {
  public:
    bool has(PauseReason r) const { return (bits_ & bit(r)) != 0; }
    bool empty() const { return bits_ == 0; }
    void add(PauseReason r) { bits_ = static_cast<std::uint8_t>(bits_ | bit(r)); }
    void remove(PauseReason r) { bits_ = static_cast<std::uint8_t>(bits_ & ~bit(r)); }
    void clear() { bits_ = 0; }

  private:
    static std::uint8_t bit(PauseReason r) { return static_cast<std::uint8_t>(r); }
    std::uint8_t bits_ = 0;
};

}  // namespace app::activities::race
