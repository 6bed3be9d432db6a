// Named scenes and the changes between them.
//
// A scene is made by its registered factory when it is first gone to (or again after removal),
// so every visit after a removal starts from fresh state. Its view is a group in the scene layer,
// below the stage's own objects.
//
// The order of phases when going from scene A to scene B:
//   1. B becomes the current scene and A the previous one; then B is made and B.create() runs,
//      when B is not loaded (so create already sees its own name as currentName());
//   2. A.hide(Will);
//   3. B.show(Will);
//   4. the effect: none, or a cross-fade of the given time in which both views are live;
//   5. A.hide(Did) (A's view is hidden but A stays loaded);
//   6. B.show(Did).
// With no effect, steps 2 to 6 run inside gotoScene. Going to the scene that is already current
// makes a fresh instance of it: the old instance runs hide(Will)/hide(Did) and is destroyed after
// hide(Did); the new one runs create and show.
//
// A gotoScene asked for from inside any scene handler (create, show, hide or destroy) waits until
// the running change is complete, cross-fade included, and then runs with every phase of its own
// in order; several such requests run one after another in the order asked. A gotoScene from
// anywhere else during a cross-fade (a timer, a touch) first completes the running change (steps
// 5 and 6) and then starts the new one. removeScene of a scene that is in a change, or from
// inside a scene handler, takes effect once the change is complete.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/tween.h"

namespace eng {

enum class ScenePhase { Will, Did };

class Scene : public std::enable_shared_from_this<Scene> {
  public:
    virtual ~Scene() = default;
    virtual void create() {}
    virtual void show(ScenePhase) {}
    virtual void hide(ScenePhase) {}
    virtual void destroy() {}

    const std::shared_ptr<Group>& view() const { return view_; }
    const std::string& name() const { return name_; }

  private:
    friend class Scenes;
    std::shared_ptr<Group> view_;
    std::string name_;
};

enum class Effect { None, CrossFade };

struct SceneChange {
    Effect effect = Effect::None;
    double time = 0;
};

class Scenes {
  public:
    explicit Scenes(Group& layer) : layer_(layer) {}
    ~Scenes();

    using Factory = std::function<std::shared_ptr<Scene>()>;
    void registerScene(const std::string& name, Factory factory);
    bool isRegistered(const std::string& name) const { return factories_.count(name) > 0; }

    void gotoScene(const std::string& name, SceneChange change = {});
    // Destroys a loaded scene (its destroy handler, then its view). Nothing when not loaded.
    void removeScene(const std::string& name);
    // Removes every loaded scene; changes still waiting to run are dropped.
    void removeAll();

    // The loaded instance, or null.
    std::shared_ptr<Scene> get(const std::string& name) const;
    bool isLoaded(const std::string& name) const { return get(name) != nullptr; }
    std::string currentName() const { return current_; }
    std::string previousName() const { return previous_; }
    std::shared_ptr<Scene> current() const { return get(current_); }
    bool changing() const { return fading_ != nullptr; }

    // Engine: completes a cross-fade whose time has run out.
    void update(double now);

  private:
    struct Fade {
        std::shared_ptr<Scene> from, to;
        bool fromDestroyAfter = false;
        double end = 0;
    };
    struct Request {
        std::string name;
        SceneChange change;
    };
    void start(const std::string& name, SceneChange change);
    void finish(Fade& fade);
    void destroyInstance(const std::shared_ptr<Scene>& scene);
    void removeNow(const std::string& name);
    // Once no handler runs and no change is under way: the waiting removals, then the waiting
    // changes, one after another.
    void settle();

    Group& layer_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::shared_ptr<Scene>> loaded_;
    std::string current_, previous_;
    std::unique_ptr<Fade> fading_;
    int busy_ = 0;  // nesting depth of scene handlers
    bool settling_ = false;
    bool clearing_ = false;  // removeAll: waiting changes are dropped
    std::vector<std::string> pendingRemovals_;
    std::vector<Request> pendingChanges_;
};

}  // namespace eng
