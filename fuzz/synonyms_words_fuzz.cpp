// The synonym groups and antonym pairs (JSON): any text gives only sound groups (three different
// plain lower-case words) and pairs of two different groups that exist, each group in one pair at
// most; and judging a prompt never counts the prompt word itself.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "activities/synonyms/words.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace syn = app::activities::synonyms;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    app::activities::shooter::Faults faults{"words.json", {}};
    const syn::Words w = syn::parseWords(text, faults);
    for (const auto& g : w.groups) {
        require(std::set<std::string>(g.begin(), g.end()).size() == 3);
        for (const auto& word : g) {
            require(!word.empty());
            for (char c : word) require(c >= 'a' && c <= 'z');
        }
    }
    std::set<int> paired;
    for (const auto& [a, b] : w.antonyms) {
        require(a != b && a >= 1 && b >= 1 && a <= w.groupCount() && b <= w.groupCount());
        require(paired.insert(a).second && paired.insert(b).second);
    }
    for (int g = 1; g <= w.groupCount(); ++g)
        for (const auto& word : w.group(g)) {
            require(!w.answers(word, syn::Kind::Synonym, word));
            require(!w.answers(word, syn::Kind::Antonym, word));
            for (const auto& other : w.group(g))
                require(w.answers(word, syn::Kind::Synonym, other) == (other != word));
        }
    return 0;
}
