/*
 * Turns JSON text into three lists of fixed length and turns each problem it finds into a line of
 * text in the result. The three lists are read one after another and independently, so a bad one
 * leaves the others usable. The file loader is handed the same parser.
 */
#include "activities/graphs/content.h"

#include <nlohmann/json.hpp>

#include "activities/frame/content.h"

namespace app::activities::graphs {

namespace {

using nlohmann::json;

// The list under key when it holds exactly count strings, each read by `read`; else a fault.
template <class T, class Read>
std::vector<T> list(const json& doc, const char* key, std::size_t count, Read read,
                    const std::string& where, std::vector<std::string>& faults) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_array() || it->size() != count) {
        faults.push_back(where + ": \"" + key + "\" is not a list of " + std::to_string(count));
        return {};
    }
    std::vector<T> out;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& item = (*it)[i];
        // Only a string reaches get<std::string>(), which throws on other JSON types; a number or
        // null becomes nullopt and takes the same fault path as a refused string.
        std::optional<T> value = item.is_string() ? read(item.get<std::string>()) : std::nullopt;
        if (!value) {
            faults.push_back(where + ": \"" + key + "\" item " + std::to_string(i + 1) + " " +
                             item.dump() + " is not allowed");
            // One bad item discards the items already read, so a caller gets either the full count
            // or an empty list.
            return {};
        }
        out.push_back(*value);
    }
    return out;
}

// The limit counts bytes, so an accented letter, two bytes in UTF-8, uses up two of them.
std::optional<std::string> name(const std::string& s) {
    if (s.empty() || s.size() > kMostNameBytes || s.front() == ' ' || s.back() == ' ')
        return std::nullopt;
    // Read as unsigned: in a signed char the bytes of a UTF-8 letter would be negative and fail
    // the test below 0x20.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    return s;
}

}  // namespace

GraphsContent parseContent(std::string_view text, std::string_view file) {
    GraphsContent out;
    const std::string where(file);
    // The false turns exceptions off: malformed text gives a discarded value, which is_object()
    // refuses like a top-level array.
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        out.faults.push_back(where + ": is not a JSON object");
        return out;
    }
    out.players = list<std::string>(doc, "players", kPlayers, name, where, out.faults);
    out.shapeColours =
        list<eng::Color>(doc, "shapeColors", kShapeColours, parseHexColour, where, out.faults);
    out.barColours =
        list<eng::Color>(doc, "barColors", kBarColours, parseHexColour, where, out.faults);
    return out;
}

GraphsContent loadContent() {
    return loadContentFile<GraphsContent>(kContentFile, parseContent);
}

}  // namespace app::activities::graphs
