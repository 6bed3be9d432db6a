/*
 * Reads a sentence file and walks its rows, gathering faults as lines of text for tellFaults to
 * write out once loadContent has its result.
 */
#include "activities/families/sentence_drag/content.h"

#include "activities/families/sentence_drag/content_json.h"
#include "engine/engine.h"

namespace app::activities::sentence_drag {

// Content files are a few kilobytes; anything far larger is not one of ours.
constexpr std::size_t kMaxFileBytes = 1 << 20;

void forEachRow(std::string_view text, std::string_view file, std::vector<std::string>& faults,
                const std::function<std::string(const RowReader&)>& row) {
    const std::string name(file);
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        faults.push_back(name + ": is not valid JSON");
        return;
    }
    // The order of the tests matters: operator[] with a key throws on an array and would insert a
    // null for a missing key.
    if (!doc.is_object() || !doc.contains("sentences") || !doc["sentences"].is_array()) {
        faults.push_back(name + ": holds no list \"sentences\"");
        return;
    }
    const auto& rows = doc["sentences"];
    if (rows.empty()) faults.push_back(name + ": the list \"sentences\" is empty");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string fault = row(RowReader{rows[i]});
        if (!fault.empty())
            faults.push_back(name + ": row " + std::to_string(i + 1) + ": " + fault);
    }
}

std::optional<std::string> readContentFile(const std::string& path,
                                           std::vector<std::string>& faults) {
    auto text = eng::Files::readText(eng::engine().files().resource(path), kMaxFileBytes);
    // A fault is added only when there is no text. On success loadContent replaces its whole
    // Content, faults included, with the parsed one, so a fault added then would be lost.
    if (!text) faults.push_back(path + ": cannot be read");
    return text;
}

void tellFaults(const std::vector<std::string>& faults) {
    for (const auto& f : faults) eng::engine().warn(f);
}

}  // namespace app::activities::sentence_drag
