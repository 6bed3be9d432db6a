// A disc or ring filled clockwise from 12 o'clock to a fraction, drawn with meshes.
#pragma once

#include <memory>

#include "engine/display.h"

namespace eng {
namespace detail {
class Ticker;
}

struct ProgressDiscOptions {
    float x = 0, y = 0;
    float radius = 50;
    float innerRadius = 0;  // above 0: a ring with a hole of this radius
    Color background{1, 1, 1, 0.25f};
    Color fill{1, 1, 1, 1};
    float fraction = 0;
};

class ProgressDisc : public Group {
  public:
    explicit ProgressDisc(const ProgressDiscOptions& options);
    ~ProgressDisc() override;

    float fraction() const { return fraction_; }
    // At once (a running animation stops).
    void setFraction(float f);
    // From the present fraction to f over ms milliseconds at an even pace.
    void animateTo(float f, double ms);
    bool animating() const;

    float radius() const { return radius_; }
    float innerRadius() const { return inner_; }
    Mesh& backgroundMesh() { return *back_; }
    Mesh& fillMesh() { return *front_; }

  private:
    friend std::shared_ptr<ProgressDisc> newProgressDisc(Parent, const ProgressDiscOptions&);
    void build(const ProgressDiscOptions& o);
    void show(float f);
    void sector(Mesh& m, float f) const;

    float radius_, inner_;
    float fraction_ = 0;
    std::shared_ptr<Mesh> back_, front_;
    std::unique_ptr<detail::Ticker> ticker_;
};

std::shared_ptr<ProgressDisc> newProgressDisc(Parent parent, const ProgressDiscOptions& options);

}  // namespace eng
