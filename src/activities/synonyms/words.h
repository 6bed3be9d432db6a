// The words of Synonyms and Antonyms: groups of three words of like meaning, and pairs of groups
// of opposite meaning, read from "activities/synonyms/words.json":
//
//     { "groups": [["big", "large", "huge"], ["small", "little", "tiny"], ...],
//       "antonyms": [[1, 2], ...] }
//
// Groups are numbered from 1 in their order; an antonym pair names two groups. A word may stand
// in more than one group (then in the same sense), never twice in one.
//
// Whether a word answers a prompt is decided word by word, through every group: a synonym of the
// prompt shares a group with it, an antonym stands in a group paired with a group of the prompt.
// The prompt word itself is never an answer.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/families/shooter/content.h"

namespace app::activities::synonyms {

enum class Kind { Synonym, Antonym };

struct Words {
    std::vector<std::array<std::string, 3>> groups;  // group n is groups[n - 1]
    std::vector<std::array<int, 2>> antonyms;        // pairs of group numbers

    int groupCount() const { return static_cast<int>(groups.size()); }
    const std::array<std::string, 3>& group(int n) const {
        return groups[static_cast<std::size_t>(n - 1)];
    }
    // The group paired with group n, or none.
    std::optional<int> partner(int n) const;
    // Whether word answers a prompt of that kind (see above).
    bool answers(const std::string& prompt, Kind kind, const std::string& word) const;
};

// Reads the file's text; every fault goes to faults and the sound groups and pairs are kept (a
// pair naming a group that is missing or already paired is left out).
Words parseWords(std::string_view json, shooter::Faults& faults);

// What the prompt rule knows of a lane's target: its word, the group it was drawn from, and how
// far it is from the screen's bottom edge.
struct LaneWord {
    std::string word;
    int group = 0;
    float fromBottom = 0;
};

struct Prompt {
    std::string word;
    Kind kind = Kind::Synonym;
    int lane = 0;            // the looked-for lane
    std::string lookingFor;  // its word
    int draws = 0;           // how many draws the rule took
};

// The prompt rule. Draw a lane and a coin: with antonyms on, a coin of 1 and the lane's group in
// a pair, the prompt is an antonym of the lane's word, else a synonym of it; draw again while
// the prompt equals previous, at most maxDraws times (the last draw is then taken). Then every
// lane, 1 to 4, whose target is nearer the bottom than close takes the prompt, by a synonym, so
// the highest-numbered such lane is asked for. Empty lanes are passed over; with none at all the
// prompt is empty.
Prompt choosePrompt(const Words& words, const std::array<std::optional<LaneWord>, 4>& lanes,
                    const std::string& previous, bool antonyms, float close, int maxDraws);

// A word of group n other than word, at random (word itself when the group has no other).
std::string synonymOf(const Words& words, int n, const std::string& word);
// A word of the group paired with group n other than word, at random; none without a partner.
std::optional<std::string> antonymOf(const Words& words, int n, const std::string& word);

}  // namespace app::activities::synonyms
