// A clipping view whose children scroll under a touch, with momentum, and never a scroll bar.
//
// The view's x and y are its place: the top-left corner of its area in its parent, set from the
// options' left and top and moved (or tweened) like any object's; a drag, a fling or a scrollTo
// never changes them. Children go into the scroll view itself; their coordinates count from the
// top-left corner of its content, which scrolls under the view's area (the group's child shift).
// The content's extent is that of the children (from 0 to their far edges), and only the view's
// area is drawn or hit.
//
// A child that has begun a touch may hand it over with takeFocus(event): the view then scrolls
// with that touch and the child receives no further phase of it.
//
// Taps on the empty area (passTaps): a touch that begins where none of the view's children takes
// it is not the view's at first. Each of its phases falls through to whatever lies beneath the
// view, until the finger has moved more than tapSlop units from where it began, in x or in y;
// then the view takes the touch over and scrolls as if it had held it from the start, and what
// lies beneath hears no more of it. So a tap on the empty area reaches the objects beneath, and
// a drag there still scrolls. Without passTaps the view takes every such touch at once.
#pragma once

#include <memory>
#include <optional>

#include "engine/display.h"
#include "engine/input.h"

namespace eng {
namespace detail {
class Ticker;
}

enum class ScrollDirection { Vertical, Horizontal, Both };

struct ScrollViewOptions {
    float left = 0, top = 0, width = 0, height = 0;
    ScrollDirection direction = ScrollDirection::Vertical;
    std::optional<Color> background;  // fill colour (with its alpha) of the view's area
    float friction = 0.972f;          // share of its speed a fling keeps from frame to frame
    bool passTaps = false;            // taps on the empty area go to what lies beneath
    float tapSlop = 10;               // travel after which such a touch becomes the view's
};

class ScrollView : public Group {
  public:
    explicit ScrollView(const ScrollViewOptions& options);
    ~ScrollView() override;

    // The view scrolls with this touch from now on.
    void takeFocus(const TouchEvent& event);
    // Moves the content to a position (0 or negative: the content's top-left corner relative to
    // the view's), over ms milliseconds; an axis left out stays. Positions past the content's
    // extent stop at its edge.
    void scrollTo(std::optional<float> x, std::optional<float> y, double ms = 0);
    Point contentPosition() const { return {-sx_, -sy_}; }
    // How far the content can move: from 0 down to these (0 or negative).
    Point scrollLimit() const;
    // A drag, a fling or a scrollTo is moving the content.
    bool moving() const;

    float viewWidth() const { return w_; }
    float viewHeight() const { return h_; }
    ScrollDirection direction() const { return dir_; }

  protected:
    void onRemoved() override;

  private:
    friend std::shared_ptr<ScrollView> newScrollView(Parent, const ScrollViewOptions&);
    void build();
    bool handle(TouchEvent& e);
    void beginDrag(const TouchEvent& e);
    void takeTravel();
    void setOffset(float sx, float sy);
    Bounds contentExtent() const;
    Point toView(float x, float y) const;
    bool horizontal() const { return dir_ != ScrollDirection::Vertical; }
    bool vertical() const { return dir_ != ScrollDirection::Horizontal; }

    float w_, h_;
    ScrollDirection dir_;
    std::optional<Color> background_;
    float friction_;
    bool passTaps_;
    float tapSlop_;
    std::optional<int> passing_;  // the touch on the empty area that is not the view's yet
    std::shared_ptr<Rect> area_;  // the view's area: background and touch catcher
    float sx_ = 0, sy_ = 0;       // how far the content has scrolled (0 or more)

    struct Drag {
        int id = 0;
        Point last;  // the view's own coordinates
        // The touch's travel since lastTime, by moves up to moveTime. Several moves may come
        // at one time (all the reports between two frames): they count together.
        double lastTime = 0, moveTime = 0;
        Point travel;
        Point velocity;  // units per ms of the offset
    };
    std::optional<Drag> drag_;
    Point fling_;
    double tickTime_ = 0;
    std::unique_ptr<detail::Ticker> ticker_;
};

std::shared_ptr<ScrollView> newScrollView(Parent parent, const ScrollViewOptions& options);

}  // namespace eng
