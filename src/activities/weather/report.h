// What the weather report reads from "activities/weather/report.json": the states with their
// cities, the combinations of symbols, and the templates of the report.
//
//     {"states": [{"key": "mo", "cities": [{"name": "Kansas City", "x": -168, "y": -64}, ...]},
//                 ...],
//      "combinations": [["sunny", "temp_80", "rain", "temp_60"], ...],
//      "templates": ["It is {1} and {2} in {A}. It is {3} and {4} in {B}.", ...]}
//
// A state is one of the four maps ("mo", "il", "mi", "ny"; "images/weather/<key>.png"), each
// given once, with three cities: a name and the city's point, an offset from the map's centre
// (each coordinate from -210 to 210), the three points more than 100 units apart.
// A combination is four different symbol keys: the first two are the weather of one city, the
// last two of the other, and each pair makes sense together (kSymbols: at most one temperature,
// one sky and one kind of rain or snow; no sun with rain, snow or storms; snow only at 20 °F or
// colder, rain at 40 °F or warmer, storms at 60 °F or warmer).
// A template is two sentences: the first holds the first city {A} and "{1} and {2}", the second
// the second city {B} and "{3} and {4}"; each placeholder once, nothing else in braces, each
// sentence ending in a full stop.
//
// Each fault is a line "<file>: <where>: <what is wrong>"; only the good rows are kept.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::activities::weather {

inline constexpr const char* kReportFile = "activities/weather/report.json";

// The symbols of the report: key ("images/weather/<key>.png") and the word a sentence uses.
enum class SymbolKind { Sky, Fall, Wind, Temperature };
struct Symbol {
    std::string_view key;
    std::string_view word;
    SymbolKind kind;
    int degrees = 0;  // for a temperature
};
inline constexpr std::array<Symbol, 13> kSymbols{{
    {"cloudy", "cloudy", SymbolKind::Sky},
    {"partlycloudy", "partly cloudy", SymbolKind::Sky},
    {"rain", "raining", SymbolKind::Fall},
    {"snow", "snowing", SymbolKind::Fall},
    {"windy_white", "windy", SymbolKind::Wind},
    {"sunny", "sunny", SymbolKind::Sky},
    {"thunderstorms", "storming", SymbolKind::Fall},
    {"temp_0", "0\u00b0 F", SymbolKind::Temperature, 0},
    {"temp_20", "20\u00b0 F", SymbolKind::Temperature, 20},
    {"temp_40", "40\u00b0 F", SymbolKind::Temperature, 40},
    {"temp_60", "60\u00b0 F", SymbolKind::Temperature, 60},
    {"temp_80", "80\u00b0 F", SymbolKind::Temperature, 80},
    {"temp_100", "100\u00b0 F", SymbolKind::Temperature, 100},
}};
const Symbol* findSymbol(std::string_view key);

inline constexpr std::array<std::string_view, 4> kStateKeys{"mo", "il", "mi", "ny"};
inline constexpr float kMostOffset = 210, kLeastApart = 100;
inline constexpr std::size_t kMostCityBytes = 24;

struct City {
    std::string name;
    float dx = 0, dy = 0;
};
struct State {
    std::string key;
    std::array<City, 3> cities;
};
using Combination = std::array<std::string, 4>;

struct ReportContent {
    std::vector<State> states;
    std::vector<Combination> combinations;
    std::vector<std::string> templates;
    std::vector<std::string> faults;
};

// Why the two symbols cannot be one city's weather together, or nothing when they can.
std::optional<std::string> pairFault(std::string_view first, std::string_view second);

// The report of a template for cities a and b and the words of the four symbols, in order.
std::string fillTemplate(const std::string& text, const std::string& a, const std::string& b,
                         const std::array<std::string, 4>& words);

ReportContent parseReport(std::string_view json, std::string_view file);
// The resource folder's file; its faults are warned of.
ReportContent loadReport();

}  // namespace app::activities::weather
