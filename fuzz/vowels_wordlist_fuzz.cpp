// The word list (one word a line): any text gives only plain lower-case words, and at most ten
// faults are told line by line, then one in all.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "activities/vowels/teams.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    app::activities::shooter::Faults faults{"words.txt", {}};
    const auto words = app::activities::vowels::parseWordList(text, faults);
    for (const auto& w : words) {
        require(!w.empty());
        for (char c : w) require(c >= 'a' && c <= 'z');
    }
    require(faults.list.size() <= 11);
    return 0;
}
