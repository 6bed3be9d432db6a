// The words of Missing Vowels: the vowel-team list ("activities/vowels/teams.tsv", rows "word TAB
// team") and the word list that decides which filled gaps are words ("activities/vowels/
// words.txt", one lower-case word a line, made by the asset pipeline from a system dictionary).
//
// A vowel is one of a, e, i, o and u (y is not). In every word of the vowel-team list the vowels
// stand together in one run, which is the word's team; its gapped form has one "_" for each
// letter of the run ("beach" is "b__ch"). A gap is filled with a team by putting the team in the
// first "_" and dropping the others, so a gap of three letters filled with a team of two gives a
// word one letter shorter.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "activities/families/shooter/content.h"

namespace app::activities::vowels {

struct TeamWord {
    std::string word, team;
};

// The letters a, e, i, o and u of word, in order, joined.
std::string vowelsOf(std::string_view word);
// word with every vowel replaced by "_".
std::string gapped(std::string_view word);
// gap with its first "_" replaced by team and every other "_" removed.
std::string fill(std::string_view gap, std::string_view team);
// A gap as a label shows it: a space between two "_", so that each missing letter can be counted.
std::string shownGap(std::string_view gap);
// Whether the vowels of word stand together in one run (a word without vowels has none).
bool oneRun(std::string_view word);

// The rows of the vowel-team list. A row whose word is not plain lower-case letters, has not one
// run of vowels, or names another team than its run is a fault and left out.
std::vector<TeamWord> parseTeams(std::string_view text, shooter::Faults& faults);

// The word list. A line that is not a plain lower-case word is a fault (the first ten are told)
// and left out; blank lines are skipped.
std::unordered_set<std::string> parseWordList(std::string_view text, shooter::Faults& faults);

}  // namespace app::activities::vowels
