/*
 * Turns the JSON text of the balloon table into colours plus a list of faults: a row that breaks a
 * rule is skipped and reported, and the good rows around it are kept. The loader passes the parser
 * to the shared content reader, so the parser itself opens no file and works on whatever text it
 * is given.
 */
#include "activities/wordprobs/balloons.h"

#include <nlohmann/json.hpp>

#include "activities/frame/content.h"

namespace app::activities::wordprobs {

namespace {

using nlohmann::json;

// A picture name: lower-case letters only, so that it makes a plain path.
bool plainName(const std::string& s) {
    if (s.empty() || s.size() > 32) return false;
    for (char c : s)
        if (c < 'a' || c > 'z') return false;
    return true;
}

}  // namespace

std::string balloonPicture(std::string_view name) {
    return "images/wordprobs/balloon_" + std::string(name) + ".png";
}

BalloonColours parseBalloonColours(std::string_view text, std::string_view file) {
    BalloonColours out;
    const std::string where(file);
    // With exceptions switched off, broken text yields a discarded value; that is not an object,
    // so it ends in the same fault as a missing list.
    json doc = json::parse(text, nullptr, false);
    auto rows = doc.is_object() ? doc.find("balloons") : doc.end();
    if (!doc.is_object() || rows == doc.end() || !rows->is_array()) {
        out.faults.push_back(where + ": has no list \"balloons\"");
        return out;
    }
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const json& row = (*rows)[i];
        const std::string at = where + ": row " + std::to_string(i + 1) + ": ";
        auto name = row.is_object() ? row.find("color") : row.end();
        auto burst = row.is_object() ? row.find("burst") : row.end();
        if (!row.is_object() || name == row.end() || !name->is_string() ||
            !plainName(name->get<std::string>())) {
            out.faults.push_back(at + "has no \"color\" of lower-case letters");
            continue;
        }
        // A missing or non-string "burst" becomes an empty optional here, so it shares the fault
        // of a badly written colour.
        auto colour = burst != row.end() && burst->is_string()
                          ? parseHexColour(burst->get<std::string>())
                          : std::nullopt;
        if (!colour) {
            out.faults.push_back(at + "has no \"burst\" colour written #RRGGBB");
            continue;
        }
        // Names are not checked for repeats: a colour listed twice is kept twice and so is drawn
        // twice as often.
        out.colours.push_back({name->get<std::string>(), *colour});
    }
    return out;
}

BalloonColours loadBalloonColours() {
    return loadContentFile<BalloonColours>(kBalloonsFile, parseBalloonColours);
}

}  // namespace app::activities::wordprobs
