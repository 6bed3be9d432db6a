// Weather: weather reports, weather symbols, weather tools and clouds, on a soft background, in a
// rotation of eight rounds: the weather report, a quiz, the symbol-or-tool choice, the cloud
// label, a quiz, the weather report, the symbol-or-tool choice, a quiz (quiz/science_scene.h,
// stacked layout).
//
// The weather report (a drag round of its own builder, drag_label/drag_label.h): a report of two
// sentences across the top (read, not spoken) names the weather of two cities of one of four
// states (report.h: the states, cities, symbol combinations and templates are content), and the
// state's map shows its three cities. The four symbols of the report and four others wait in the
// tray. A symbol dropped below 75 units from its own city's point snaps there with a bonus sound
// and settles at 0.6 beside the point, 52 above it: on the left the symbol that its sentence names
// first, on the right the second. Every other drop (a symbol the report does not name, or on the
// other city) records "wrong", plays "spring" and goes back. The fourth right drop decides the
// round; 375 ms later the other symbols vanish, the rest slides down 70 units and a praise plays;
// the next round comes 6500 ms after the drop.
//
// The symbol-or-tool choice: a weather symbol or a weather tool in the middle, "What does this
// symbol stand for?" or "What is this tool?" above it, and four names below, the right one and
// three others of either kind. The right one moves the quiz on too, slides 55 up, speaks its
// definition 250 ms later, and the next round comes 6500 ms after that; no praise.
//
// The cloud label (a label round): the sky with seven clouds at their heights, five of them to be
// labelled; on a screen not wider than 3 by 2 the sky is drawn at 30/31 and the goals move with
// it. A grab says the cloud's name, a right drop plays a bonus sound, bursts stars and speaks
// what the cloud is. The fifth right drop slides the round down 70, and the next round comes
// 9000 ms later.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "activities/families/quiz/science_scene.h"
#include "activities/weather/report.h"

namespace app::activities::weather {

// A cloud of the sky picture: its name, and its goal's offset from the picture's centre in the
// two layouts.
struct Cloud {
    std::string_view name;
    float ax, ay;  // layout A: the sky at 1200 by 800
    float bx, by;  // layout B: at 30/31 of that
};
inline constexpr std::array<Cloud, 7> kClouds{{
    {"cumulonimbus", -384, -120, -374, -120},
    {"cirrus", 382, -120, 376, -120},
    {"altostratus", -486, 225, -466, 225},
    {"stratus", -168, 225, -158, 225},
    {"altocumulus", 474, 225, 464, 225},
    {"cumulus", 2, -120, 4, -120},
    {"stratocumulus", 165, 225, 160, 225},
}};

// The names of the symbol-or-tool choice and the question each is asked with; a name's picture
// is "images/weather/<name without blanks>.png".
inline constexpr std::string_view kWhatSymbol = "What does this symbol stand for?",
                                  kWhatTool = "What is this tool?";
struct SymbolOrTool {
    std::string_view name;
    std::string_view prompt;
};
inline constexpr std::array<SymbolOrTool, 18> kSymbolsAndTools{{
    {"cold front", kWhatSymbol},
    {"warm front", kWhatSymbol},
    {"stationary front", kWhatSymbol},
    {"occluded front", kWhatSymbol},
    {"high pressure", kWhatSymbol},
    {"low pressure", kWhatSymbol},
    {"sunny", kWhatSymbol},
    {"partly cloudy", kWhatSymbol},
    {"cloudy", kWhatSymbol},
    {"thunderstorms", kWhatSymbol},
    {"rain", kWhatSymbol},
    {"snow", kWhatSymbol},
    {"anemometer", kWhatTool},
    {"barometer", kWhatTool},
    {"thermometer", kWhatTool},
    {"hygrometer", kWhatTool},
    {"rain gauge", kWhatTool},
    {"wind vane", kWhatTool},
}};
// "rain gauge" -> "raingauge"; "Rain Gauge" as its button shows it.
std::string withoutBlanks(std::string_view name);
std::string titleCase(std::string_view name);

// Layout B serves a visible area not wider than 3 by 2 that is not extra-wide.
bool cloudLayoutB(float screenWidth, float screenHeight, bool extraWide);

inline constexpr std::string_view kReportRound = "report", kSymbolToolRound = "symbolTool",
                                  kCloudRound = "clouds";

// Sizes in design units, times in ms.
inline constexpr float kSkyW = 1200, kSkyH = 800, kSkyB = 30.0f / 31.0f, kSkyAbove = 25;
inline constexpr float kTrayAbove = 84, kWideTrayAbove = 94, kCloudLabelSize = 27, kSlide = 70;
inline constexpr double kCloudWait = 9000;
inline constexpr float kSentenceSize = 30, kSentenceMargin = 360, kSentenceBelowTop = 50;
inline constexpr float kMapSize = 1600.0f / 3.0f, kMapAbove = 25;
inline constexpr float kCityDot = 7, kCityNameSize = 24, kCityNameBelow = 24;
inline constexpr float kSymbolSize = 100, kSymbolStep = 145, kPointRadius = 5;
inline constexpr float kBesideX = 34, kBesideY = 52, kPlacedScale = 0.6f;
inline constexpr double kSettleMs = 350, kReportStep = 375, kReportWait = 6500;
inline constexpr std::array<float, 8> kEightPlaces{-3.5f, -2.5f, -1.5f, -0.5f,
                                                   0.5f,  1.5f,  2.5f,  3.5f};
inline constexpr float kPromptSize = 62, kPromptShadow = 3, kPromptBelowTop = 140;
inline constexpr float kPictureSize = 240, kPictureAbove = 40, kChoicesAbove = 200;
inline constexpr float kChoiceRise = 55;
inline constexpr double kDefinitionAfter = 250, kChoiceWait = 6500;

class Weather : public science::ScienceScene {
  public:
    Weather();

    const ReportContent& report() const { return report_; }

    // The weather report now on the screen: the state, its two cities in the report (A first),
    // the four symbols in play in the order the report names them, the distractors, and the
    // report's text.
    struct ShownReport {
        std::string state;
        City a, b;
        Combination keys;
        std::vector<std::string> distractors;
        std::string text;
    };
    const ShownReport& shownReport() const { return shown_; }
    // The symbol-or-tool choice now on the screen: the asked name.
    const std::string& askedName() const { return asked_; }

  protected:
    void buildOwnRound(std::string_view kind) override;
    bool ownRoundReady(std::string_view kind) const override;
    void ownRoundCleared() override;

  private:
    float trayLine() const;
    void reportRound();
    void settle(science::DragTile& tile);
    void reportSolved();
    void symbolToolRound();
    void symbolToolAnsweredRight(std::size_t index);
    void cloudRound();

    ReportContent report_;
    ShownReport shown_;
    std::string asked_;
};

}  // namespace app::activities::weather
