// The eighteen activities: the one list of their keys, titles, subjects and families.
//
// An activity key is at once the name of the activity's scene, the key of its lesson-plan
// entries, the `lesson` of its rows in the progress database, the name of its teaching panel's
// content and the first part of its option keys ("geometry_type1" followed by the slot). Six
// activities belong to each subject. The family says which shared round mechanics play the
// activity (src/activities/families/<family>/); an activity of its own family plays rounds of its
// own (src/activities/<key>/).
//
// The registry (registry.cpp) gives every key of this list its scene; the test of the catalog
// holds the other lists of keys (menu rows, lesson plans, reports, teaching slides) to it.
#pragma once

#include <array>
#include <string_view>

namespace app::activities {

enum class Subject { Math, Language, Science };

enum class Family {
    Own,           // rounds of its own: geometry, graphs, wordprobs, reading, spelling
    Race,          // fractions, patterns
    Shooter,       // remainders, synonyms, vowels
    SentenceDrag,  // homophones, punctuation
    Science,       // the science quiz and drag-label rounds in a fixed rotation
};

struct CatalogEntry {
    std::string_view key;
    std::string_view title;  // as the reports and the menu's tile name it
    Subject subject;
    Family family;
};

inline constexpr std::array<CatalogEntry, 18> kCatalog{{
    {"fractions", "Fractions", Subject::Math, Family::Race},
    {"remainders", "Remainders", Subject::Math, Family::Shooter},
    {"geometry", "Angles & Geometry", Subject::Math, Family::Own},
    {"wordprobs", "Word Problems", Subject::Math, Family::Own},
    {"patterns", "Patterns", Subject::Math, Family::Race},
    {"graphs", "Graphs & Grids", Subject::Math, Family::Own},
    {"vowels", "Missing Vowels", Subject::Language, Family::Shooter},
    {"synonyms", "Synonyms & Ants.", Subject::Language, Family::Shooter},
    {"spelling", "Spelling", Subject::Language, Family::Own},
    {"punctuation", "Punctuation", Subject::Language, Family::SentenceDrag},
    {"homophones", "Homophones", Subject::Language, Family::SentenceDrag},
    {"reading", "Reading", Subject::Language, Family::Own},
    {"earth", "The Earth", Subject::Science, Family::Science},
    {"life", "Life Science", Subject::Science, Family::Science},
    {"weather", "Weather", Subject::Science, Family::Science},
    {"electricity", "Electricity", Subject::Science, Family::Science},
    {"magnets", "Magnetism", Subject::Science, Family::Science},
    {"moon", "Moon Phases", Subject::Science, Family::Science},
}};

// The entry of a key, or null for a key that names no activity.
constexpr const CatalogEntry* findActivity(std::string_view key) {
    for (const auto& e : kCatalog)
        if (e.key == key) return &e;
    return nullptr;
}

}  // namespace app::activities
