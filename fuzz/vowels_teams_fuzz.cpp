// The vowel-team list ("word TAB team" rows): any text gives only rows whose word is plain, has one
// run of vowels and names that run as its team, so that its gap filled with its team gives the
// word back; the label form of a gap drops back to the gap without its spaces.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "activities/vowels/teams.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace vow = app::activities::vowels;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    app::activities::shooter::Faults faults{"teams.tsv", {}};
    for (const auto& t : vow::parseTeams(text, faults)) {
        require(vow::oneRun(t.word));
        require(vow::vowelsOf(t.word) == t.team && !t.team.empty());
        const std::string gap = vow::gapped(t.word);
        require(gap.size() == t.word.size());
        require(vow::fill(gap, t.team) == t.word);
        std::string shown = vow::shownGap(gap);
        std::erase(shown, ' ');
        require(shown == gap);
    }
    // fill never grows a text by more than its team, nor keeps a blank.
    const std::string any(text.substr(0, 64));
    const std::string filled = vow::fill(any, "ea");
    require(filled.size() <= any.size() + 2);
    require(filled.find('_') == std::string::npos);
    return 0;
}
