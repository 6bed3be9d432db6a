// Fractions: the car race of the race family (families/race/), whose six checkpoint questions
// practise fractions (questions.h): equivalent fractions, adding, subtracting and multiplying by a
// whole number. Its cars, trucks, oil slicks and sounds are in its member table.
//
// The question overlay. Equivalent: "Which answer" / "is equivalent to" above the fraction asked
// about; a right answer brings the chosen fraction beside it with an "=" and the spoken "Yes,
// these fractions are equivalent!", a wrong one a crossed-out "=" behind the buzzer and "No,
// these fractions are not equivalent." The others show the sum, difference or product at the
// centre; a right answer lines it up with "=" and the answer into the whole equation, with a
// praise; a wrong one shows the question again, with an encouragement and without the answer.
#pragma once

#include <memory>
#include <vector>

#include "activities/families/race/race_scene.h"
#include "activities/fractions/questions.h"

namespace app::activities::fractions {

extern const race::RaceMember kFractions;

class FractionQuestions : public race::RaceQuestions {
  public:
    race::RaceQuestion make(int type) override;
    std::shared_ptr<eng::Group> label(eng::Group& parent, std::size_t i) override;
    void display(race::RaceScene& race, race::QuestionOverlay& overlay) override;
    void right(race::RaceScene& race, race::QuestionOverlay& overlay) override;
    void wrong(race::RaceScene& race, race::QuestionOverlay& overlay) override;

    const FractionQuestion& current() const { return q_; }
    // The parts of the display kept by name (null when the question has none).
    std::shared_ptr<eng::Group> qFraction() const { return qFraction_.get(); }
    std::shared_ptr<eng::Group> qFraction1() const { return qFraction1_.get(); }
    std::shared_ptr<eng::Group> plus() const { return plus_.get(); }
    std::shared_ptr<eng::Group> qFraction2() const { return qFraction2_.get(); }

  private:
    FractionQuestion q_;
    eng::Handle<eng::Group> qFraction_, qFraction1_, plus_, qFraction2_;
};

class Fractions : public race::RaceScene {
  public:
    Fractions();
    FractionQuestions& questions() { return static_cast<FractionQuestions&>(questionKit()); }
};

}  // namespace app::activities::fractions
