/*
 * Takes words apart into their vowel team and gapped form, puts them together again, and reads the
 * team list and the word list from text. parseTeams uses oneRun and vowelsOf to check each row, so
 * the words it keeps have one run of vowels that equals their team. gapped and fill then undo each
 * other: "beach" becomes "b__ch", and "ea" turns it back.
 */
#include "activities/vowels/teams.h"

#include <algorithm>

namespace app::activities::vowels {

namespace {

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool plainWord(std::string_view w) {
    // The empty test is needed because all_of is true for an empty range.
    return !w.empty() &&
           std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Keeps a wrong or damaged word file from flooding the fault list with one entry for each line.
constexpr int kToldLines = 10;

}  // namespace

std::string vowelsOf(std::string_view word) {
    std::string out;
    for (char c : word)
        if (isVowel(c)) out += c;
    return out;
}

std::string gapped(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        if (isVowel(c)) c = '_';
    return out;
}

std::string fill(std::string_view gap, std::string_view team) {
    std::string out;
    bool filled = false;
    // For "b___ty" and "ea" the first "_" becomes "ea" and the other two vanish, giving "beaty". A
    // gap without "_" comes back unchanged and the team is not used.
    for (char c : gap) {
        if (c != '_')
            out += c;
        else if (!filled) {
            out += team;
            filled = true;
        }
    }
    return out;
}

std::string shownGap(std::string_view gap) {
    std::string out;
    for (std::size_t i = 0; i < gap.size(); ++i) {
        // Adds the space only between neighbours, so "b__ch" shows as "b_ _ch" and a single "_"
        // stays as it is.
        if (i > 0 && gap[i] == '_' && gap[i - 1] == '_') out += ' ';
        out += gap[i];
    }
    return out;
}

bool oneRun(std::string_view word) {
    int runs = 0;
    // Counts the vowels that begin a run, those at the start or after a consonant: "beach" has
    // one, "banana" three.
    for (std::size_t i = 0; i < word.size(); ++i)
        if (isVowel(word[i]) && (i == 0 || !isVowel(word[i - 1]))) ++runs;
    return runs == 1;
}

std::vector<TeamWord> parseTeams(std::string_view text, shooter::Faults& faults) {
    std::vector<TeamWord> out;
    for (const shooter::Row& row : shooter::tsvRows(text)) {
        if (row.cells.size() != 2) {
            faults.line(row.line, "expected 2 tab-separated cells (word, team), found " +
                                      std::to_string(row.cells.size()));
            continue;
        }
        const std::string& word = row.cells[0];
        const std::string& team = row.cells[1];
        // The checks stop at the first that fails, so a row gives one fault at most. Repeated rows
        // are all kept.
        if (!plainWord(word))
            faults.line(row.line, "\"" + word + "\" is not a word of lower-case letters a to z");
        else if (!oneRun(word))
            faults.line(row.line, "the vowels of \"" + word + "\" do not stand in one run");
        else if (vowelsOf(word) != team)
            faults.line(row.line, "the team of \"" + word + "\" is \"" + vowelsOf(word) +
                                      "\", not \"" + team + "\"");
        else
            out.push_back({word, team});
    }
    return out;
}

std::unordered_set<std::string> parseWordList(std::string_view text, shooter::Faults& faults) {
    std::unordered_set<std::string> words;
    int bad = 0;
    shooter::forEachLine(text, [&](int n, std::string_view line) {
        if (line.empty()) return;
        if (plainWord(line))
            words.emplace(line);
        else if (++bad <= kToldLines)
            faults.line(n, "not a word of lower-case letters a to z");
    });
    if (bad > kToldLines)
        faults.add("the file", std::to_string(bad) + " lines in all are not plain words");
    return words;
}

}  // namespace app::activities::vowels
