/*
 * Cuts a text into its fields at a separator character.
 */
#include "core/core.h"

namespace app::core {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != separator) continue;
        // A separator in first place adds no empty field: ",a,,b" gives a, empty, b.
        if (!(i == 0 && start == 0)) fields.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    if (start < text.size()) fields.push_back(text.substr(start));
    return fields;
}

}  // namespace app::core
