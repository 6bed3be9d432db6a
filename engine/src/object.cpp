/*
 * Implements the display tree: groups own their children through shared pointers, and a child
 * points back at its parent with a raw pointer that insert sets and detach clears. Transforms,
 * visibility and alpha are worked out on demand by walking those parent pointers upwards, so
 * nothing has to be refreshed after a change. Detaching leaves an object usable, while marking it
 * removed spreads down through groups, is not undone here, and gives back an image's share of the
 * use count kept per path.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace eng {

namespace {
std::unordered_map<std::string, int>& liveImages() {
    // Never destroyed: images may outlive every static.
    static auto* uses = new std::unordered_map<std::string, int>();
    return *uses;
}
}  // namespace

// Uses find rather than operator[], so asking about an unknown path adds no entry.
int imageUses(const std::string& path) {
    auto& uses = liveImages();
    auto it = uses.find(path);
    return it == uses.end() ? 0 : it->second;
}

// Erasing at zero keeps only paths in use in the map: two images of one path count 2, then 1, then
// the entry goes.
void Image::countUse(int delta) {
    auto& uses = liveImages();
    if ((uses[path_] += delta) <= 0) uses.erase(path_);
}

// A removed image gave its use back in markRemoved; doing so twice would take one from another
// image of the same path.
Image::~Image() {
    if (!removed()) countUse(-1);
}

// any_cast matches the exact stored type, so each numeric type needs its own line; a string or an
// unsigned value gives dflt.
double Fields::number(const std::string& key, double dflt) const {
    auto it = values_.find(key);
    if (it == values_.end()) return dflt;
    const std::any& v = it->second;
    if (auto* d = std::any_cast<double>(&v)) return *d;
    if (auto* f = std::any_cast<float>(&v)) return *f;
    if (auto* i = std::any_cast<int>(&v)) return *i;
    if (auto* l = std::any_cast<long>(&v)) return static_cast<double>(*l);
    if (auto* ll = std::any_cast<long long>(&v)) return static_cast<double>(*ll);
    if (auto* b = std::any_cast<bool>(&v)) return *b ? 1 : 0;
    return dflt;
}

bool Fields::flag(const std::string& key, bool dflt) const {
    auto it = values_.find(key);
    if (it == values_.end()) return dflt;
    if (auto* b = std::any_cast<bool>(&it->second)) return *b;
    // A stored number counts as true unless it is 0; a value that is no number falls back to dflt.
    return number(key, dflt ? 1 : 0) != 0;
}

std::string Fields::text(const std::string& key, const std::string& dflt) const {
    auto it = values_.find(key);
    if (it == values_.end()) return dflt;
    if (auto* s = std::any_cast<std::string>(&it->second)) return *s;
    return dflt;
}

void Object::removeSelf() {
    if (removed_) return;
    if (parent_) parent_->detach(this);
    markRemoved();
}

void Object::markRemoved() {
    if (removed_) return;
    removed_ = true;
    if (kind_ == ObjectKind::Image || kind_ == ObjectKind::Sprite)
        static_cast<Image*>(this)->countUse(-1);
    onRemoved();
    if (kind_ == ObjectKind::Group) {
        // Children stay attached to the removed group; they are marked so that nothing reaches
        // them.
        for (auto& c : static_cast<Group*>(this)->children_) c->markRemoved();
    }
}

void Object::toFront() {
    if (!parent_) return;
    // The parent may hold the last reference, so this one keeps the object alive between detach
    // and insert.
    auto keep = shared_from_this();
    Group* p = parent_;
    p->detach(this);
    p->insert(keep);
}

void Object::toBack() {
    if (!parent_) return;
    auto keep = shared_from_this();
    Group* p = parent_;
    p->detach(this);
    p->insert(0, keep);
}

Bounds Object::localBounds() const {
    float w = width(), h = height();
    return {-w * anchorX, -h * anchorY, w * (1 - anchorX), h * (1 - anchorY)};
}

Affine Object::localTransform() const {
    return Affine::trs(x, y, rotation, xScale, yScale);
}

Affine Object::contentTransform() const {
    Affine t = localTransform();
    // Each parent multiplies from the left, so the object's own transform applies first and the
    // topmost group's last.
    for (const Group* p = parent_; p; p = p->parent_) t = p->childrenTransform() * t;
    return t;
}

Bounds Object::contentBounds() const {
    return contentTransform().apply(localBounds());
}

bool Object::visibleOnStage() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (o->removed_ || !o->isVisible) return false;
    }
    return true;
}

float Object::effectiveAlpha() const {
    float a = 1;
    for (const Object* o = this; o; o = o->parent_) a *= o->alpha;
    return a;
}

void Group::insert(const std::shared_ptr<Object>& child) {
    insert(children_.size(), child);
}

void Group::insert(std::size_t index, const std::shared_ptr<Object>& child) {
    if (!child || child.get() == this || child->removed_) return;
    // Refuse to make a group its own descendant.
    for (const Object* p = this; p; p = p->parent_)
        if (p == child.get()) return;
    // child may refer to the very element that detach erases from children_, so a copy is taken
    // first.
    auto keep = child;
    if (child->parent_) child->parent_->detach(child.get());
    // Clamped only after the detach, which may have shortened this list: moving A to index 3 in A,
    // B, C leaves B, C, so the index becomes 2.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->parent_ = this;
    if (removed()) keep->markRemoved();
}

int Group::indexOf(const Object* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void Group::detach(Object* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const std::shared_ptr<Object>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    auto keep = *it;  // keep alive until the parent pointer is cleared
    children_.erase(it);
    keep->parent_ = nullptr;
}

Affine Group::childrenTransform() const {
    return localTransform() * Affine::translate(-shift_.x, -shift_.y);
}

Bounds Group::localBounds() const {
    Bounds b = Bounds::none();
    const Affine shifted = Affine::translate(-shift_.x, -shift_.y);
    for (auto& c : children_) {
        if (!c->isVisible) continue;
        b = b.united((shifted * c->localTransform()).apply(c->localBounds()));
    }
    // A group with nothing visible gets a zero box at its origin instead of the empty marker.
    if (b.empty()) return Bounds{0, 0, 0, 0};
    return b;
}

Bounds Mesh::localBounds() const {
    if (triangles.empty()) return {0, 0, 0, 0};
    return Bounds::around(triangles);
}

}  // namespace eng
