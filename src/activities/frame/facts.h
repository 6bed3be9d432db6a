// The values in which the activity scenes differ around their rounds: one FrameFacts per
// activity, filled in by the activity itself and handed to the frame (activity_scene.h), which
// does everything else the same way for all eighteen.
//
// The defaults are the usual form: the exit button made first in show "did", the teaching panel
// built 500 ms later where the activity has teaching slides, the first round at once; the panel's
// tab shown again 50 ms after each new round begins; 1 experience point per solved round; no
// sounds of its own. An activity states only what differs, for example
//
//     constexpr FrameFacts kFacts{.key = "geometry", .background = "images/bg/chalkboard.jpg",
//                                 .nextGameDelay = 3500, .oneInThree = true};
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace app::activities {

// The duties of show "did" that activities order differently, after the frame has set isShown
// and defined the global nextGame.
enum class DidStep {
    Nothing,
    Exit,        // the exit button (unless exitOnWill)
    Panel,       // the one-shot timer that builds the teaching panel
    Own,         // the activity's own duties (ActivityScene::shownExtras)
    FirstRound,  // the first call of nextGame, at once or after firstRoundDelay
};

// Where startRound shows the panel's tab again, relative to building the round.
enum class PanelAtRound { None, BeforeBuild, AfterBuild };

struct FrameFacts {
    // The activity key, which names the scene.
    std::string_view key;
    // Drawn first in show "will", at bg_sizes w and h divided by 1.25, centred; none when empty.
    std::string_view background;

    // Entering and leaving.
    // Loaded on create (after "played") and on show "will"; both released on hide "will".
    std::span<const std::string_view> createSounds{};
    std::span<const std::string_view> willSounds{};
    // The exit button is made in show "will" (after the static layer) instead of in "did".
    bool exitOnWill = false;
    // The order of the duties of show "did". A step left out is the activity's to do (a race
    // builds its panel and asks for its first round only once a vehicle has been picked).
    std::array<DidStep, 4> did{DidStep::Exit, DidStep::Panel, DidStep::Own, DidStep::FirstRound};
    // ms from show "did" to the teaching panel's build; the panel is built only where the
    // activity has teaching slides and only while the scene still plays.
    double panelDelay = 500;
    // The panel is hidden as soon as it is built, until the first round shows it.
    bool hidePanelWhenBuilt = false;
    // ms from show "did" to the first nextGame; 0 calls it at once.
    double firstRoundDelay = 0;
    // The exit button comes to the front at every new round after the first.
    bool exitToFrontEachRound = false;

    // Rounds.
    // The tab's delay when a new round shows the panel again (edu show) and where that falls.
    double roundPanelDelay = 50;
    PanelAtRound panelAtRound = PanelAtRound::BeforeBuild;
    // Experience for a solved round (or, in the shooters and reading, for a hit or right answer).
    double exp = 1;
    // ms from a decided round to the next nextGame, when the activity has one such wait; the
    // activity passes its own where the wait depends on the round.
    double nextGameDelay = 0;
    // The 1-in-3 rule applies to the solved rounds (or to those the activity says).
    bool oneInThree = false;
};

// The long wait of the 1-in-3 rule, when the celebration runs.
inline constexpr double kCelebrationWait = 7000;

}  // namespace app::activities
