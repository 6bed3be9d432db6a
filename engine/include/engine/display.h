// Making display objects. A null parent puts the object on the stage: the top-level layer above
// every scene, where later objects lie above earlier ones and scene changes do not reach.
#pragma once

#include <memory>
#include <string>

#include "engine/object.h"

namespace eng {

// Where a new object goes: a group, or the stage when null.
class Parent {
  public:
    Parent(std::nullptr_t = nullptr) {}
    Parent(Group* g) : group_(g) {}
    Parent(Group& g) : group_(&g) {}
    template <class G>
    Parent(const std::shared_ptr<G>& g) : group_(g.get()) {}
    Group* group() const;

  private:
    Group* group_ = nullptr;
};

// The stage (top-level layer).
Group& stage();
std::shared_ptr<Group> stagePtr();

std::shared_ptr<Group> newGroup(Parent parent = nullptr);
// An image drawn at w by h design units, centred on (0, 0) until placed.
std::shared_ptr<Image> newImage(Parent parent, const std::string& path, float w, float h);
// An image at its natural size (pixels of the 1x file as design units); 0 by 0 when missing.
std::shared_ptr<Image> newImage(Parent parent, const std::string& path);
// Decodes a picture ahead of its first use, off the loop's thread where there is a window, so
// that the frame that first shows it does not wait for it.
void preloadImage(const std::string& path);

struct TextOptions {
    std::string text;
    float x = 0, y = 0;
    std::string font = "PoetsenOne-Regular";
    float size = 24;
    float width = 0;  // wrap width; 0 keeps each line whole
    TextAlign align = TextAlign::Center;
};
std::shared_ptr<Text> newText(Parent parent, const TextOptions& options);
std::shared_ptr<Text> newText(Parent parent, const std::string& text, float x, float y,
                              const std::string& font, float size);

std::shared_ptr<Rect> newRect(Parent parent, float x, float y, float w, float h);
std::shared_ptr<RoundedRect> newRoundedRect(Parent parent, float x, float y, float w, float h,
                                            float radius);
std::shared_ptr<Circle> newCircle(Parent parent, float x, float y, float radius);
std::shared_ptr<Mesh> newMesh(Parent parent, float x = 0, float y = 0);

// Puts an object made elsewhere (a widget, a sprite) into its parent.
void place(Parent parent, const std::shared_ptr<Object>& object);

}  // namespace eng
