#include "activities/spelling/deal.h"

#include <vector>

#include "gx/util.h"

namespace app::activities::spelling {

std::string dealLetters(const std::string& word) {
    if (word.empty()) return word;
    std::string letters = word;
    for (int tries = 0; tries < kDealTries && letters == word; ++tries) {
        std::vector<char> v(letters.begin(), letters.end());
        gx::shuffle(v);
        letters.assign(v.begin(), v.end());
    }
    if (letters == word) {
        // Rare: every shuffle came out in the word's order. Any other letter at the front will do.
        const auto other = letters.find_first_not_of(letters.front());
        if (other != std::string::npos) std::swap(letters[0], letters[other]);
    }
    return letters;
}

}  // namespace app::activities::spelling
