// Patterns: the boat race of the race family (families/race/), whose six checkpoint questions
// ask for the missing piece of a pattern (questions.h): a cell of an in-out table, a term of a
// growing or a multiplying sequence, or a time in a row of times. Its boats, barges, whirlpools,
// wake and sounds are in its member table.
//
// The question overlay: the two question lines at the top, then the table (its blank cell shows
// "?") or the sequence at the centre; the answers grow with their wheels. A right answer fills
// the blank (the table's cell, or the whole sequence written out) with a praise; a wrong one
// leaves it blank, with an encouragement.
#pragma once

#include <memory>

#include "activities/families/race/race_scene.h"
#include "activities/patterns/questions.h"

namespace app::activities::patterns {

extern const race::RaceMember kPatterns;

class PatternQuestions : public race::RaceQuestions {
  public:
    race::RaceQuestion make(int type) override;
    std::shared_ptr<eng::Group> label(eng::Group& parent, std::size_t i) override;
    void display(race::RaceScene& race, race::QuestionOverlay& overlay) override;
    void right(race::RaceScene& race, race::QuestionOverlay& overlay) override;
    void wrong(race::RaceScene& race, race::QuestionOverlay& overlay) override;

    const PatternQuestion& current() const { return q_; }
    // The table's blank cell (type 1) and the sequence (types 2 to 4); null when not shown.
    std::shared_ptr<eng::Text> questionMark() const { return questionMark_.get(); }
    std::shared_ptr<eng::Group> sequenceText() const { return sequenceText_.get(); }
    // Every cell of the table, row by row, "in" first (empty unless type 1).
    std::vector<std::shared_ptr<eng::Text>> cells() const;

  private:
    PatternQuestion q_;
    eng::Handle<eng::Text> questionMark_;
    eng::Handle<eng::Group> sequenceText_;
    std::vector<eng::Handle<eng::Text>> cells_;
};

class Patterns : public race::RaceScene {
  public:
    Patterns();
    PatternQuestions& questions() { return static_cast<PatternQuestions&>(questionKit()); }
};

}  // namespace app::activities::patterns
