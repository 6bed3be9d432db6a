// Dealing a spelling word's letters onto its cards.
#pragma once

#include <string>

namespace app::activities::spelling {

// word's letters in an order other than its own, where one exists: shuffled with gx::shuffle
// again while they spell the word, at most kDealTries times; then the first letter changes place
// with the first one that differs from it. A word of one repeated letter is dealt as it is.
inline constexpr int kDealTries = 50;
std::string dealLetters(const std::string& word);

}  // namespace app::activities::spelling
