// The display tree: groups, images, texts and shapes, positioned in design units.
//
// Ownership: a parent owns its children (shared_ptr). Removing an object (removeSelf) detaches it
// and marks it and all its descendants removed; a removed object is never drawn, hit or tweened
// again, and its physics body is destroyed after the current physics step. Code that must outlive
// an object holds a Handle (a weak reference whose liveness can be asked).
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"

namespace eng {

class Group;
struct TouchEvent;

// The caller's own fields on a display object ("what", "origY", ...): any value under a name.
class Fields {
  public:
    template <class T>
    void set(const std::string& key, T value) {
        values_[key] = std::move(value);
    }
    void set(const std::string& key, const char* value) { values_[key] = std::string(value); }
    bool has(const std::string& key) const { return values_.count(key) > 0; }
    void erase(const std::string& key) { values_.erase(key); }

    // The value when it is held as exactly T, else dflt.
    template <class T>
    T get(const std::string& key, T dflt = T{}) const {
        auto it = values_.find(key);
        if (it == values_.end()) return dflt;
        if (auto* p = std::any_cast<T>(&it->second)) return *p;
        return dflt;
    }
    template <class T>
    T* ptr(const std::string& key) {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    // Numbers of any arithmetic type, and booleans as 0 or 1.
    double number(const std::string& key, double dflt = 0) const;
    // Booleans; numbers read true when not 0.
    bool flag(const std::string& key, bool dflt = false) const;
    std::string text(const std::string& key, const std::string& dflt = "") const;

  private:
    std::unordered_map<std::string, std::any> values_;
};

enum class ObjectKind { Group, Image, Text, Rect, RoundedRect, Circle, Mesh, Sprite };

class Object : public std::enable_shared_from_this<Object> {
  public:
    explicit Object(ObjectKind kind) : kind_(kind) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectKind kind() const { return kind_; }

    // Position of the anchor point in the parent's coordinates.
    float x = 0, y = 0;
    float rotation = 0;            // degrees, clockwise
    float xScale = 1, yScale = 1;  // negative mirrors
    float alpha = 1;
    float anchorX = 0.5f, anchorY = 0.5f;  // 0..1 across the object's own box; ignored by groups
    bool isVisible = true;

    // Fill colour of shapes, colour of texts, tint (multiply) of images and sprites.
    Color fill;
    void setFillColor(Color c) { fill = c; }
    void setFillColor(float r, float g, float b, float a = 1) { fill = Color{r, g, b, a}; }

    // The caller's own fields.
    Fields fields;

    // Touch listener: return true to consume the event, false to let it fall through.
    std::function<bool(TouchEvent&)> onTouch;

    // Unscaled size in design units. Groups report the extent of their children.
    virtual float width() const { return 0; }
    virtual float height() const { return 0; }
    virtual void setWidth(float) {}
    virtual void setHeight(float) {}
    void setSize(float w, float h) {
        setWidth(w);
        setHeight(h);
    }
    void translate(float dx, float dy) {
        x += dx;
        y += dy;
    }
    void scale(float sx, float sy) {
        xScale *= sx;
        yScale *= sy;
    }
    void setScale(float s) { xScale = yScale = s; }
    void setAnchor(float ax, float ay) {
        anchorX = ax;
        anchorY = ay;
    }

    Group* parent() const { return parent_; }
    bool removed() const { return removed_; }
    // Detaches the object and marks it and its descendants removed. Safe to call twice.
    void removeSelf();
    void toFront();
    void toBack();

    // The object's own box in its local coordinates (anchor point at the origin).
    virtual Bounds localBounds() const;
    // Local coordinates -> parent coordinates.
    Affine localTransform() const;
    // Local coordinates -> stage (content) coordinates.
    Affine contentTransform() const;
    Point localToContent(float lx, float ly) const { return contentTransform().apply(lx, ly); }
    Point contentToLocal(float cx, float cy) const {
        return contentTransform().inverse().apply(cx, cy);
    }
    // Axis-aligned bounds in stage coordinates (rotation and scale included).
    Bounds contentBounds() const;
    // Visible through every ancestor, and not removed.
    bool visibleOnStage() const;
    // Alpha multiplied down from the root.
    float effectiveAlpha() const;

    std::shared_ptr<Object> self() { return shared_from_this(); }

  protected:
    virtual void onRemoved() {}

  private:
    friend class Group;
    void markRemoved();
    ObjectKind kind_;
    Group* parent_ = nullptr;
    bool removed_ = false;
};

using ObjectPtr = std::shared_ptr<Object>;

// A weak reference to a display object. alive() is false once the object is removed or freed.
template <class T = Object>
class Handle {
  public:
    Handle() = default;
    template <class U>
    Handle(const std::shared_ptr<U>& p) : ptr_(std::static_pointer_cast<T>(p)) {}
    Handle(std::nullptr_t) {}

    bool alive() const {
        auto p = ptr_.lock();
        return p && !p->removed();
    }
    explicit operator bool() const { return alive(); }
    // The object while alive, else null.
    std::shared_ptr<T> get() const {
        auto p = ptr_.lock();
        return (p && !p->removed()) ? p : nullptr;
    }
    bool operator==(const Handle& o) const {
        return !ptr_.owner_before(o.ptr_) && !o.ptr_.owner_before(ptr_);
    }
    void reset() { ptr_.reset(); }

  private:
    std::weak_ptr<T> ptr_;
};

class Group : public Object {
  public:
    Group() : Object(ObjectKind::Group) {}

    // Inserts on top (or at index, 0 being the bottom). An object inserted elsewhere is moved here.
    void insert(const std::shared_ptr<Object>& child);
    void insert(std::size_t index, const std::shared_ptr<Object>& child);
    std::size_t numChildren() const { return children_.size(); }
    std::shared_ptr<Object> child(std::size_t i) const {
        return i < children_.size() ? children_[i] : nullptr;
    }
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    int indexOf(const Object* child) const;

    // Optional clip rectangle in the group's own coordinates: nothing outside it is drawn or hit.
    std::optional<Bounds> clip;

    // How far the children are drawn and hit up and to the left of their own positions: a scroll
    // view's scrolling (0 for a plain group). The clip stays in the group's own coordinates.
    Point childShift() const { return shift_; }
    // Children's coordinates -> the coordinates of the group's parent.
    Affine childrenTransform() const;

    float width() const override { return localBounds().width(); }
    float height() const override { return localBounds().height(); }
    Bounds localBounds() const override;

  protected:
    void setChildShift(Point shift) { shift_ = shift; }

  private:
    friend class Object;
    void detach(Object* child);
    std::vector<std::shared_ptr<Object>> children_;
    Point shift_;
};

// An image file of the resource folder drawn at a size in design units.
class Image : public Object {
  public:
    Image(std::string path, float w, float h)
        : Object(ObjectKind::Image), path_(std::move(path)), w_(w), h_(h) {
        countUse(1);
    }
    ~Image() override;
    const std::string& path() const { return path_; }
    float width() const override { return w_; }
    float height() const override { return h_; }
    void setWidth(float w) override { w_ = w; }
    void setHeight(float h) override { h_ = h; }
    // Part of the image to draw, in texture pixels of the 1x file (whole image when unset).
    std::optional<Bounds> sourceRect;

  protected:
    Image(ObjectKind kind, std::string path, float w, float h)
        : Object(kind), path_(std::move(path)), w_(w), h_(h) {
        countUse(1);
    }
    std::string path_;
    float w_, h_;

  private:
    friend class Object;
    // Live (not removed) images of each path are counted: the renderer releases the pictures
    // that no live image shows.
    void countUse(int delta);
};

enum class TextAlign { Left, Center, Right };

// One or more lines of text in a font of the resource folder's fonts/.
class Text : public Object {
  public:
    Text(std::string text, std::string font, float size, float wrapWidth = 0,
         TextAlign align = TextAlign::Center);
    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    const std::string& font() const { return font_; }
    void setFont(const std::string& f);
    float size() const { return size_; }
    void setSize(float s);
    float wrapWidth() const { return wrap_; }
    TextAlign align() const { return align_; }

    float width() const override;
    float height() const override;
    // The laid-out lines (after wrapping and kept line breaks).
    const std::vector<std::string>& lines() const;
    // Renewed on every change of text, font or size, and unique across all texts: renderers
    // cache by it.
    std::uint64_t revision() const { return revision_; }

  private:
    void layout() const;
    std::string text_, font_;
    float size_, wrap_;
    TextAlign align_;
    std::uint64_t revision_;
    mutable std::uint64_t laidOut_ = 0;
    mutable float w_ = 0, h_ = 0;
    mutable std::vector<std::string> lines_;
};

// Rectangle, rounded rectangle and circle share a fill and an optional stroke.
class Shape : public Object {
  public:
    using Object::Object;
    Color strokeColor{0, 0, 0, 1};
    float strokeWidth = 0;
    void setStrokeColor(Color c) { strokeColor = c; }
};

class Rect : public Shape {
  public:
    Rect(float w, float h) : Shape(ObjectKind::Rect), w_(w), h_(h) {}
    float width() const override { return w_; }
    float height() const override { return h_; }
    void setWidth(float w) override { w_ = w; }
    void setHeight(float h) override { h_ = h; }

  private:
    float w_, h_;
};

class RoundedRect : public Shape {
  public:
    RoundedRect(float w, float h, float radius)
        : Shape(ObjectKind::RoundedRect), w_(w), h_(h), radius(radius) {}
    float width() const override { return w_; }
    float height() const override { return h_; }
    void setWidth(float w) override { w_ = w; }
    void setHeight(float h) override { h_ = h; }

  private:
    float w_, h_;

  public:
    float radius;
};

class Circle : public Shape {
  public:
    explicit Circle(float radius) : Shape(ObjectKind::Circle), radius(radius) {}
    float radius;
    float width() const override { return 2 * radius; }
    float height() const override { return 2 * radius; }
    void setWidth(float w) override { radius = w / 2; }
    void setHeight(float h) override { radius = h / 2; }
};

// Filled triangles in local coordinates (three points each), for widgets that draw their own
// shapes.
class Mesh : public Object {
  public:
    Mesh() : Object(ObjectKind::Mesh) {}
    std::vector<Point> triangles;
    Bounds localBounds() const override;
    float width() const override { return localBounds().width(); }
    float height() const override { return localBounds().height(); }
};

}  // namespace eng
