/*
 * Creates display objects and puts them in the object tree. Each factory builds a shared object,
 * sets its position if it takes one, and inserts it into the group its Parent stands for; the
 * caller gets a pointer to that same object. A Parent without a group means the stage of the
 * running engine, so the engine must exist by then: engine() throws without one.
 */
#include "engine/display.h"

#include "impl.h"

namespace eng {

Group* Parent::group() const {
    return group_ ? group_ : &engine().stage();
}

Group& stage() {
    return engine().stage();
}
std::shared_ptr<Group> stagePtr() {
    return engine().stagePtr();
}

void place(Parent parent, const std::shared_ptr<Object>& object) {
    parent.group()->insert(object);
}

std::shared_ptr<Group> newGroup(Parent parent) {
    auto g = std::make_shared<Group>();
    parent.group()->insert(g);
    return g;
}

std::shared_ptr<Image> newImage(Parent parent, const std::string& path, float w, float h) {
    auto img = std::make_shared<Image>(path, w, h);
    parent.group()->insert(img);
    return img;
}

std::shared_ptr<Image> newImage(Parent parent, const std::string& path) {
    // The width and height come from the image cache's entry, so the caller need not know the
    // picture's size.
    const auto& e = engine().impl().images->info(path, engine().design().hiRes());
    return newImage(parent, path, e.unitW, e.unitH);
}

void preloadImage(const std::string& path) {
    auto& images = *engine().impl().images;
    // Looks the picture up just as newImage does, by path and hiRes(), so that both ask for the
    // same entry.
    images.preload(images.info(path, engine().design().hiRes()));
}

std::shared_ptr<Text> newText(Parent parent, const TextOptions& o) {
    auto t = std::make_shared<Text>(o.text, o.font, o.size, o.width, o.align);
    t->x = o.x;
    t->y = o.y;
    parent.group()->insert(t);
    return t;
}

std::shared_ptr<Text> newText(Parent parent, const std::string& text, float x, float y,
                              const std::string& font, float size) {
    // Options not set here, such as the width and the alignment, keep their defaults.
    TextOptions o;
    o.text = text;
    o.x = x;
    o.y = y;
    o.font = font;
    o.size = size;
    return newText(parent, o);
}

std::shared_ptr<Rect> newRect(Parent parent, float x, float y, float w, float h) {
    auto r = std::make_shared<Rect>(w, h);
    r->x = x;
    r->y = y;
    parent.group()->insert(r);
    return r;
}

std::shared_ptr<RoundedRect> newRoundedRect(Parent parent, float x, float y, float w, float h,
                                            float radius) {
    auto r = std::make_shared<RoundedRect>(w, h, radius);
    r->x = x;
    r->y = y;
    parent.group()->insert(r);
    return r;
}

std::shared_ptr<Circle> newCircle(Parent parent, float x, float y, float radius) {
    auto c = std::make_shared<Circle>(radius);
    c->x = x;
    c->y = y;
    parent.group()->insert(c);
    return c;
}

std::shared_ptr<Mesh> newMesh(Parent parent, float x, float y) {
    auto m = std::make_shared<Mesh>();
    m->x = x;
    m->y = y;
    parent.group()->insert(m);
    return m;
}

}  // namespace eng
