/*
 * Reads the word file into numbered groups and antonym pairs, decides which falling words answer a
 * prompt, and picks each new prompt. parseWords builds the Words value, which the other functions
 * here only read. choosePrompt draws a lane and gets its word from antonymOf or synonymOf, and
 * both of those draw from the group after leaving out the lane's own word. Group numbers count
 * from 1 and group() does not check them, so a number has to come from a parsed pair or lie within
 * 1 to groupCount().
 */
#include "activities/synonyms/words.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/engine.h"

namespace app::activities::synonyms {

namespace {

using Json = nlohmann::json;

// Accepts 1 to 20 bytes of plain a to z, so a capital, a space, a hyphen or any byte of an
// accented UTF-8 letter makes the word a fault.
bool plainWord(const std::string& w) {
    return !w.empty() && w.size() <= 20 &&
           std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The list must not be empty; synonymOf and antonymOf test for that before they call. The - 1
// turns a draw counted from 1 into an index.
std::string draw(const std::vector<std::string>& from) {
    return from[static_cast<std::size_t>(eng::random().upTo(static_cast<int>(from.size())) - 1)];
}

// Compares by value, so a word that is not in the group leaves all three members, in their order.
std::vector<std::string> others(const std::array<std::string, 3>& group, const std::string& word) {
    std::vector<std::string> out;
    for (const auto& w : group)
        if (w != word) out.push_back(w);
    return out;
}

}  // namespace

// A pair is stored once but holds in both directions, so both ends are tested: with the pair {1,
// 2}, partner(2) is 1. The first match is enough because parseWords admits a group to one pair at
// most.
std::optional<int> Words::partner(int n) const {
    for (const auto& pair : antonyms) {
        if (pair[0] == n) return pair[1];
        if (pair[1] == n) return pair[0];
    }
    return std::nullopt;
}

// The search goes on through all groups because a prompt may stand in several: a synonym prompt in
// groups 1 and 4 accepts the other words of both.
bool Words::answers(const std::string& prompt, Kind kind, const std::string& word) const {
    if (word == prompt) return false;
    for (int g = 1; g <= groupCount(); ++g) {
        const auto& members = group(g);
        if (std::find(members.begin(), members.end(), prompt) == members.end()) continue;
        std::optional<int> other = kind == Kind::Synonym ? std::optional<int>(g) : partner(g);
        // A group without a partner has no antonyms to offer, but a later group holding the prompt
        // still may.
        if (!other) continue;
        const auto& answers = group(*other);
        if (std::find(answers.begin(), answers.end(), word) != answers.end()) return true;
    }
    return false;
}

Words parseWords(std::string_view text, shooter::Faults& faults) {
    Words words;
    // The last argument turns exceptions off; text that cannot be parsed comes back as a discarded
    // value, which the next test catches.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        faults.add("the file", "not a JSON object");
        return words;
    }
    // Each group keeps its place, so that the pairs' numbers keep naming the right groups; an
    // unsound group is marked and left out of the pairs.
    std::vector<bool> sound;
    if (!doc.contains("groups") || !doc["groups"].is_array()) {
        faults.add("groups", "a list of groups is wanted");
    } else {
        int n = 0;
        for (const Json& g : doc["groups"]) {
            ++n;
            const std::string where = "group " + std::to_string(n);
            std::array<std::string, 3> members;
            // Once ok is false the later checks are skipped, so an unsound group reports one fault
            // and g is indexed only when it has three entries.
            bool ok = g.is_array() && g.size() == 3;
            if (!ok) faults.add(where, "three words are wanted");
            for (std::size_t i = 0; ok && i < 3; ++i) {
                if (!g[i].is_string() || !plainWord(g[i].get<std::string>())) {
                    faults.add(where, "a word is written in lower-case letters a to z");
                    ok = false;
                } else {
                    members[i] = g[i].get<std::string>();
                }
            }
            // A set drops repeats: "big", "large", "big" leaves two entries and the group is
            // refused.
            if (ok && std::set<std::string>(members.begin(), members.end()).size() != 3) {
                faults.add(where, "its three words must differ");
                ok = false;
            }
            // groups and sound grow together, one entry for each group read, so index n - 1 means
            // group n in both until the renumbering below.
            words.groups.push_back(ok ? members : std::array<std::string, 3>{});
            sound.push_back(ok);
        }
    }
    if (doc.contains("antonyms")) {
        if (!doc["antonyms"].is_array()) faults.add("antonyms", "a list of pairs is wanted");
        int n = 0;
        std::set<int> paired;
        // A value that is not a list is replaced by an empty one, so it gives its single fault and
        // the loop does not run.
        for (const Json& p : doc["antonyms"].is_array() ? doc["antonyms"] : Json::array()) {
            ++n;
            const std::string where = "antonym pair " + std::to_string(n);
            if (!p.is_array() || p.size() != 2 || !p[0].is_number_integer() ||
                !p[1].is_number_integer()) {
                faults.add(where, "two group numbers are wanted");
                continue;
            }
            // Read as long long and checked against the range before the casts to int, so a huge
            // number in the file is refused instead of being cut down to some valid group number.
            const long long a = p[0].get<long long>(), b = p[1].get<long long>();
            const long long count = static_cast<long long>(sound.size());
            // This test must come first, since the ones after it use a - 1 and b - 1 as indexes
            // into sound.
            if (a < 1 || b < 1 || a > count || b > count) {
                faults.add(where, "a group number is 1 to " + std::to_string(count));
            } else if (a == b) {
                faults.add(where, "a group cannot be its own opposite");
            } else if (!sound[static_cast<std::size_t>(a - 1)] ||
                       !sound[static_cast<std::size_t>(b - 1)]) {
                faults.add(where, "it names a group that is not sound");
            } else if (paired.count(static_cast<int>(a)) || paired.count(static_cast<int>(b))) {
                faults.add(where, "a group stands in one pair at most");
            } else {
                // Only an accepted pair claims its groups; a refused pair leaves them free for a
                // later one.
                paired.insert(static_cast<int>(a));
                paired.insert(static_cast<int>(b));
                words.antonyms.push_back({static_cast<int>(a), static_cast<int>(b)});
            }
        }
    }
    // The unsound groups (in no pair) are dropped, and the pairs renumbered to the groups kept.
    if (std::find(sound.begin(), sound.end(), false) != sound.end()) {
        // Indexed by old group number, with slot 0 unused. If group 2 of three is unsound,
        // renumber is {0, 1, 0, 2} and the pair {1, 3} becomes {1, 2}. No pair can turn into 0,
        // because the accepted pairs name sound groups only.
        std::vector<int> renumber(sound.size() + 1, 0);
        std::vector<std::array<std::string, 3>> kept;
        for (std::size_t i = 0; i < sound.size(); ++i)
            if (sound[i]) {
                kept.push_back(words.groups[i]);
                renumber[i + 1] = static_cast<int>(kept.size());
            }
        words.groups = std::move(kept);
        for (auto& pair : words.antonyms) pair = {renumber[pair[0]], renumber[pair[1]]};
    }
    return words;
}

Prompt choosePrompt(const Words& words, const std::array<std::optional<LaneWord>, 4>& lanes,
                    const std::string& previous, bool antonyms, float close, int maxDraws) {
    Prompt p;
    // With every lane empty the loop below would never end, as p.lane would stay 0.
    if (std::none_of(lanes.begin(), lanes.end(), [](const auto& l) { return l.has_value(); }))
        return p;
    for (p.draws = 1;; ++p.draws) {
        const int k = eng::random().upTo(4);
        // Drawn on every turn, even with antonyms off or an empty lane, so each turn takes two
        // numbers from the generator before any word is drawn.
        const bool coin = eng::random().upTo(2) == 1;
        if (const auto& lane = lanes[static_cast<std::size_t>(k - 1)]) {
            std::optional<std::string> antonym;
            if (antonyms && coin) antonym = antonymOf(words, lane->group, lane->word);
            // antonymOf gives nothing for a group without a partner, so such a lane falls back to
            // a synonym even on a coin of 1.
            p.kind = antonym ? Kind::Antonym : Kind::Synonym;
            p.word = antonym ? *antonym : synonymOf(words, lane->group, lane->word);
            p.lane = k;
            p.lookingFor = lane->word;
            if (p.word != previous) break;
        }
        // p.lane is 0 until an occupied lane has been drawn, so the loop runs past maxDraws rather
        // than return without a word. Draws that hit empty lanes count in p.draws too.
        if (p.draws >= maxDraws && p.lane > 0) break;  // the last draw is taken
    }
    // Replaces the drawn prompt without comparing it to previous, so a close lane may repeat it.
    // There is no break, so a later lane wins even when it is farther away: with close at 350,
    // lane 2 at 300 and lane 4 at 340, lane 4 is asked for.
    for (int i = 1; i <= 4; ++i) {
        const auto& lane = lanes[static_cast<std::size_t>(i - 1)];
        if (lane && lane->fromBottom < close) {
            p.word = synonymOf(words, lane->group, lane->word);
            p.kind = Kind::Synonym;
            p.lane = i;
            p.lookingFor = lane->word;
        }
    }
    return p;
}

std::string synonymOf(const Words& words, int n, const std::string& word) {
    auto from = others(words.group(n), word);
    // Keeps draw from an empty list; a group kept by parseWords has three different words and so
    // always leaves two.
    return from.empty() ? word : draw(from);
}

std::optional<std::string> antonymOf(const Words& words, int n, const std::string& word) {
    auto other = words.partner(n);
    if (!other) return std::nullopt;
    // Nothing in parseWords stops a word from standing in both groups of a pair, so it is left out
    // here to keep the prompt different from the falling word.
    auto from = others(words.group(*other), word);
    if (from.empty()) return std::nullopt;
    return draw(from);
}

}  // namespace app::activities::synonyms
