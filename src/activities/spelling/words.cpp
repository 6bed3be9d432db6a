/*
 * Turns the text of the word file into lists by length and keeps a message for each line it
 * refuses. loadWords hands parseWords to the content loader; parseWords trims each line, has
 * isSpellingWord judge it, and asks whyNot for the reason only after a refusal.
 */
#include "activities/spelling/words.h"

#include <algorithm>

#include "activities/frame/content.h"

namespace app::activities::spelling {

// Length 4 reads index 0 and length 8 index 4. The empty list is static because a reference to it
// is returned.
const std::vector<std::string>& SpellingLists::of(int length) const {
    static const std::vector<std::string> kNone;
    if (length < kShortest || length > kLongest) return kNone;
    return byLength[static_cast<std::size_t>(length - kShortest)];
}

// The length test comes first because front() needs a word that is not empty. The last test looks
// for a letter unlike the first: "noon" has one at index 1, "aaaa" has none and is refused.
bool isSpellingWord(std::string_view word) {
    const auto n = static_cast<int>(word.size());
    if (n < kShortest || n > kLongest) return false;
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return false;
    return word.find_first_not_of(word.front()) != std::string_view::npos;
}

namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// What is wrong with a word that is not a spelling word.
std::string whyNot(std::string_view word) {
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return "\"" + std::string(word) + "\" is not plain lower-case letters a to z";
    if (word.size() < kShortest || word.size() > kLongest)
        return "\"" + std::string(word) + "\" has " + std::to_string(word.size()) +
               " letters, not 4 to 8";
    return "\"" + std::string(word) + "\" has one letter only, so it cannot be dealt out of order";
}

}  // namespace

SpellingLists parseWords(std::string_view raw, std::string_view file) {
    SpellingLists out;
    const std::string text = plainText(raw);
    std::string_view rest = text;
    int line = 0;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view word = trimmed(rest.substr(0, end));
        // Without a final newline end is npos, and end + 1 would wrap to 0 and read the same line
        // for ever, so rest is emptied instead.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Counted before blank and "#" lines are skipped, so that the number in a fault is the
        // line's place in the text.
        line += 1;
        if (word.empty() || word.front() == '#') continue;
        auto fault = [&](const std::string& what) {
            out.faults.push_back(std::string(file) + ": line " + std::to_string(line) + ": " +
                                 what);
        };
        if (!isSpellingWord(word)) {
            fault(whyNot(word));
            continue;
        }
        // isSpellingWord has limited the size to 4 to 8, which keeps the index in range ("planet",
        // 6 letters, goes to index 2). Equal words have equal lengths, so this one list is enough
        // to find a duplicate.
        auto& list = out.byLength[word.size() - kShortest];
        if (std::find(list.begin(), list.end(), word) != list.end()) {
            fault("\"" + std::string(word) + "\" is listed twice");
            continue;
        }
        list.emplace_back(word);
    }
    return out;
}

SpellingLists loadWords() {
    return loadContentFile<SpellingLists>(kWordsFile, parseWords);
}

}  // namespace app::activities::spelling
