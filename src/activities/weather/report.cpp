/*
 * Turns the JSON text of the weather report into rows that a round can use without checking them
 * again. parseReport hands the parsed document to three readers, one for each list, and they share
 * one ReportContent: good rows are appended to it, and what is wrong with the others goes to its
 * faults. A bad row is skipped and does not end the read. findSymbol and pairFault hold the rules
 * for symbol keys while parsing; fillTemplate serves later, when a kept template becomes the
 * sentences of a round.
 */
#include "activities/weather/report.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "activities/frame/content.h"

namespace app::activities::weather {

namespace {

using nlohmann::json;

// The size is in bytes, so a letter outside ASCII uses up more than one of them. The empty test
// must come first, since front() and back() are undefined on an empty string. Braces are refused
// because they mark placeholders in the templates that the name is put into.
bool plainText(const std::string& s, std::size_t most) {
    if (s.empty() || s.size() > most || s.front() == ' ' || s.back() == ' ') return false;
    // As unsigned char, the bytes of UTF-8 letters are 0x80 and up and pass; as signed char they
    // would be negative and be taken for control characters.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F || c == '{' || c == '}') return false;
    return true;
}

std::optional<float> offset(const json& city, const char* name) {
    auto it = city.find(name);
    if (it == city.end() || !it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    // The limit is tested on the double, before the narrowing to float; -210 and 210 themselves
    // pass. A NaN would slip through the comparison, hence the separate test for finite values.
    if (!std::isfinite(v) || std::fabs(v) > kMostOffset) return std::nullopt;
    return static_cast<float>(v);
}

// A row with a fault is left out whole, but the rows after it are still read, so one load reports
// on the whole list.
void readStates(const json& doc, const std::string& file, ReportContent& out) {
    auto it = doc.find("states");
    if (it == doc.end() || !it->is_array()) {
        out.faults.push_back(file + ": \"states\" is not a list");
        return;
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& s = (*it)[i];
        const std::string where = file + ": state " + std::to_string(i + 1) + ": ";
        if (!s.is_object() || !s.contains("key") || !s["key"].is_string()) {
            out.faults.push_back(where + "no key");
            continue;
        }
        State state;
        state.key = s["key"].get<std::string>();
        bool known = false;
        for (auto k : kStateKeys) known = known || k == state.key;
        if (!known) {
            out.faults.push_back(where + "\"" + state.key + "\" is not a state with a map");
            continue;
        }
        // The key counts as seen before its cities are checked: if the first "mo" row is dropped
        // for a bad city, a second "mo" row is still refused as a repeat.
        if (!seen.insert(state.key).second) {
            out.faults.push_back(where + "\"" + state.key + "\" is given twice");
            continue;
        }
        auto cities = s.find("cities");
        if (cities == s.end() || !cities->is_array() || cities->size() != 3) {
            out.faults.push_back(where + "\"cities\" is not a list of 3");
            continue;
        }
        // The loop goes on after a bad city, so that the faults of all three are listed; the row
        // is dropped at the end.
        bool good = true;
        for (std::size_t c = 0; c < 3; ++c) {
            const json& city = (*cities)[c];
            const std::string at = where + "city " + std::to_string(c + 1) + ": ";
            const bool named = city.is_object() && city.contains("name") &&
                               city["name"].is_string() &&
                               plainText(city["name"].get<std::string>(), kMostCityBytes);
            auto x = city.is_object() ? offset(city, "x") : std::nullopt;
            auto y = city.is_object() ? offset(city, "y") : std::nullopt;
            if (!named) out.faults.push_back(at + "no plain name");
            if (!x || !y) out.faults.push_back(at + "x and y must be numbers from -210 to 210");
            if (!named || !x || !y) {
                good = false;
                continue;
            }
            state.cities[c] = {city["name"].get<std::string>(), *x, *y};
        }
        // Distances mean something only when all three cities were read, so good guards the loop.
        // It is tested for each a, not for each b: a first city too near both others gives two
        // faults, and the second and third are then not compared.
        for (std::size_t a = 0; good && a < 3; ++a)
            for (std::size_t b = a + 1; b < 3; ++b) {
                const City &p = state.cities[a], &q = state.cities[b];
                // Exactly 100 is still too near: (0, 0) and (60, 80) are refused, as hypot gives
                // 100.
                if (std::hypot(p.dx - q.dx, p.dy - q.dy) <= kLeastApart) {
                    out.faults.push_back(where + p.name + " and " + q.name +
                                         " are not more than 100 units apart");
                    good = false;
                }
            }
        if (good) out.states.push_back(std::move(state));
    }
    // Unknown and repeated keys were dropped above, so a count of four means that each map has its
    // state. Fewer is a fault, but the good states stay in the list.
    if (out.states.size() != kStateKeys.size())
        out.faults.push_back(file + ": " + std::to_string(out.states.size()) +
                             " good states, 4 needed (mo, il, mi, ny)");
}

void readCombinations(const json& doc, const std::string& file, ReportContent& out) {
    auto it = doc.find("combinations");
    if (it == doc.end() || !it->is_array() || it->empty()) {
        out.faults.push_back(file + ": \"combinations\" is not a list of rows");
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& row = (*it)[i];
        const std::string where = file + ": combination " + std::to_string(i + 1) + ": ";
        if (!row.is_array() || row.size() != 4) {
            out.faults.push_back(where + "not a list of 4 symbols");
            continue;
        }
        Combination c;
        bool good = true;
        // The set spans all four keys, so the two cities cannot share a symbol: sunny, temp_80,
        // sunny, temp_60 is refused.
        std::set<std::string> seen;
        for (std::size_t k = 0; k < 4; ++k) {
            const json& key = row[k];
            if (!key.is_string() || !findSymbol(key.get<std::string>())) {
                out.faults.push_back(where + key.dump() + " is not a symbol");
                good = false;
                continue;
            }
            c[k] = key.get<std::string>();
            if (!seen.insert(c[k]).second) {
                out.faults.push_back(where + "\"" + c[k] + "\" is given twice");
                good = false;
            }
        }
        // An unknown key leaves its place in c empty, and pairFault would then add a second,
        // misleading fault, so such a row stops here.
        if (!good) continue;
        // Takes the pairs (0, 1) and (2, 3), one for each city. Keys 1 and 2 belong to different
        // cities and are not compared.
        for (std::size_t k = 0; k < 4; k += 2)
            if (auto fault = pairFault(c[k], c[k + 1])) {
                out.faults.push_back(where + *fault);
                good = false;
            }
        if (good) out.combinations.push_back(std::move(c));
    }
}

// The template's fault, or nothing.
std::optional<std::string> templateFault(const std::string& t) {
    // The empty text has to leave here, since t.back() is read below.
    if (t.empty() || t.size() > 200) return "empty or longer than 200 bytes";
    for (unsigned char c : t)
        if (c < 0x20 || c == 0x7F) return "holds a control character";
    // Splits at the one ". " allowed: in "It is {1} and {2} in {A}. It is {3} and {4} in {B}."
    // stop is 24, the first sentence takes 25 characters with its full stop, and the second starts
    // at 26. A further ". ", as after an abbreviation, fails the template.
    const std::size_t stop = t.find(". ");
    if (stop == std::string::npos || t.back() != '.' || t.find(". ", stop + 1) != std::string::npos)
        return "is not two sentences, each ending in a full stop";
    const std::string first = t.substr(0, stop + 1), second = t.substr(stop + 2);
    auto once = [](const std::string& s, const std::string& part) {
        const std::size_t at = s.find(part);
        return at != std::string::npos && s.find(part, at + 1) == std::string::npos;
    };
    if (!once(first, "{A}") || !once(first, "{1} and {2}"))
        return "its first sentence must hold {A} and \"{1} and {2}\" once";
    if (!once(second, "{B}") || !once(second, "{3} and {4}"))
        return "its second sentence must hold {B} and \"{3} and {4}\" once";
    // The tests above account for six opening braces, three in each sentence. A seventh means an
    // unknown placeholder or one in the wrong sentence, such as {1} used again in the second.
    std::size_t braces = 0;
    for (char c : t) braces += c == '{';
    if (braces != 6) return "holds a placeholder other than {A}, {B}, {1} to {4}";
    return std::nullopt;
}

void readTemplates(const json& doc, const std::string& file, ReportContent& out) {
    auto it = doc.find("templates");
    if (it == doc.end() || !it->is_array() || it->empty()) {
        out.faults.push_back(file + ": \"templates\" is not a list of texts");
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& t = (*it)[i];
        const std::string where = file + ": template " + std::to_string(i + 1) + ": ";
        if (!t.is_string()) {
            out.faults.push_back(where + "not a text");
            continue;
        }
        if (auto fault = templateFault(t.get<std::string>()))
            out.faults.push_back(where + *fault);
        else
            out.templates.push_back(t.get<std::string>());
    }
}

}  // namespace

// The pointer leads into the constexpr table, so it stays valid, and two lookups of one key give
// the same address, which pairFault relies on. An unknown key gives null.
const Symbol* findSymbol(std::string_view key) {
    for (const Symbol& s : kSymbols)
        if (s.key == key) return &s;
    return nullptr;
}

// The order of the two symbols does not change whether they pass. Wind goes with any other kind,
// and a sky with any temperature, as no rule below names those pairs.
std::optional<std::string> pairFault(std::string_view first, std::string_view second) {
    const Symbol* a = findSymbol(first);
    const Symbol* b = findSymbol(second);
    if (!a || !b) return "not two symbols";
    const std::string both = std::string(first) + " and " + std::string(second);
    if (a == b) return both + ": one symbol twice";
    if (a->kind == b->kind) return both + ": two of one kind (sky, rain or snow, temperature)";
    const Symbol* fall = a->kind == SymbolKind::Fall   ? a
                         : b->kind == SymbolKind::Fall ? b
                                                       : nullptr;
    const Symbol* sky = a->kind == SymbolKind::Sky ? a : b->kind == SymbolKind::Sky ? b : nullptr;
    const Symbol* temp = a->kind == SymbolKind::Temperature   ? a
                         : b->kind == SymbolKind::Temperature ? b
                                                              : nullptr;
    // Rain, snow and storms fall from a sky full of clouds: no sky symbol goes with them.
    if (fall && sky) return both + ": rain, snow or storms under a sky symbol";
    // The limits themselves pass: snow with temp_20, rain with temp_40 and thunderstorms with
    // temp_60 are allowed, while snow with temp_40, rain with temp_20 and thunderstorms with
    // temp_40 are not.
    if (fall && temp) {
        if (fall->key == "snow" && temp->degrees > 20) return both + ": snow above 20 degrees";
        if (fall->key == "rain" && temp->degrees < 40) return both + ": rain below 40 degrees";
        if (fall->key == "thunderstorms" && temp->degrees < 60)
            return both + ": storms below 60 degrees";
    }
    return std::nullopt;
}

// Copies the text in one pass, so a name or word that was put in is not itself searched for
// placeholders. A brace that opens none of the six is copied as it stands.
std::string fillTemplate(const std::string& text, const std::string& a, const std::string& b,
                         const std::array<std::string, 4>& words) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}') {
            const char p = text[i + 1];
            if (p == 'A' || p == 'B' || (p >= '1' && p <= '4')) {
                // For {3}, p - '1' is 2, the third word. The i += 2 together with the loop's own
                // ++i moves past all three characters.
                out += p == 'A' ? a : p == 'B' ? b : words[static_cast<std::size_t>(p - '1')];
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

ReportContent parseReport(std::string_view text, std::string_view file) {
    ReportContent out;
    const std::string where(file);
    // With exceptions off, text that is not JSON gives a discarded value, which is no object
    // either, so one test catches both broken text and a wrong top level.
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        out.faults.push_back(where + ": is not a JSON object");
        return out;
    }
    // An unknown field is a fault but does not stop the reading. A misspelt "states" thus gives a
    // fault here and further ones from readStates, which misses its list.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "states" && it.key() != "combinations" && it.key() != "templates")
            out.faults.push_back(where + ": unknown field \"" + it.key() + "\"");
    readStates(doc, where, out);
    readCombinations(doc, where, out);
    readTemplates(doc, where, out);
    return out;
}

ReportContent loadReport() {
    return loadContentFile<ReportContent>(kReportFile, parseReport);
}

}  // namespace app::activities::weather
