// Touches, keys and the application's own events.
//
// Touch dispatch: every phase of a touch is hit-tested afresh from the top-most object down,
// unless that touch id has a focus object, which then receives every later phase of it. A
// listener returning true consumes the event; false lets it fall to the next object below.
// Objects without a listener, hidden or fully transparent objects (alpha 0) and removed objects
// are not hit. Hit areas are the transformed boxes (rotation, mirroring and scale included); a
// group's area is the union of its children's. Every touch id is independent.
//
// A focus object that is no longer shown on the stage when the touch's next phase comes (it or
// an ancestor hidden, as a scene that has been left, or detached) receives that phase as
// "cancelled" and nothing more; a touch whose focus object was removed goes to nothing at all.
// Either way the rest of that touch is swallowed until it ends: it reaches no other object. The
// next touch is hit-tested as ever.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace eng {

enum class Phase { Began, Moved, Ended, Cancelled };
const char* phaseName(Phase p);  // "began", "moved", "ended", "cancelled"

struct TouchEvent {
    Phase phase = Phase::Began;
    float x = 0, y = 0;            // stage coordinates
    float xStart = 0, yStart = 0;  // where the touch began
    int id = 0;                    // 0 for the mouse
    double time = 0;
    Object* target = nullptr;  // the object receiving the event
};

struct KeyEvent {
    std::string keyName;  // "back" for Escape and the back key; SDL's lower-case names otherwise
    std::string phase;    // "down" or "up"
};

struct SystemEvent {
    // "applicationStart", "applicationExit", "applicationSuspend", "applicationResume", or
    // "applicationOpen" when the program is opened by a link while it runs.
    std::string type;
    std::string url;  // the link of "applicationOpen"; empty for every other event
};

struct FrameEvent {
    double time = 0;  // ms
    int frame = 0;
};

using ListenerId = std::uint64_t;

class Input {
  public:
    // Gives every later phase of touch id to object (null releases the focus).
    void setFocus(const std::shared_ptr<Object>& object, int id = 0);
    std::shared_ptr<Object> focus(int id = 0) const;

    // Delivers one touch phase (from the backend, a test or a replay). Returns true when consumed.
    bool touch(int id, Phase phase, float x, float y, double time);
    // The object that would be hit first at a stage point (listeners not called).
    std::shared_ptr<Object> hitTest(float x, float y) const;

    // Key listeners, newest first; the first to return true consumes the key.
    ListenerId addKeyListener(std::function<bool(const KeyEvent&)> listener);
    bool key(const KeyEvent& event);

    // Typed text (UTF-8) from the platform's text input, to the newest text listener.
    ListenerId addTextListener(std::function<void(const std::string&)> listener);
    void text(const std::string& utf8);

    void removeListener(ListenerId id);

  private:
    struct TouchState {
        float xStart = 0, yStart = 0;
        bool swallowed = false;  // its focus object went or left the stage
    };
    std::map<int, std::weak_ptr<Object>> focus_;
    std::map<int, TouchState> touches_;
    std::vector<std::pair<ListenerId, std::function<bool(const KeyEvent&)>>> keyListeners_;
    std::vector<std::pair<ListenerId, std::function<void(const std::string&)>>> textListeners_;
    ListenerId next_ = 1;
};

// Listeners on the running program as a whole.
class Runtime {
  public:
    ListenerId addFrameListener(std::function<void(const FrameEvent&)> listener);
    ListenerId addSystemListener(std::function<void(const SystemEvent&)> listener);
    ListenerId addResizeListener(std::function<void()> listener);
    void removeListener(ListenerId id);

    void frame(const FrameEvent& e);
    void system(const SystemEvent& e);
    void resize();

  private:
    template <class F>
    struct Entry {
        ListenerId id;
        F fn;
    };
    std::vector<Entry<std::function<void(const FrameEvent&)>>> frame_;
    std::vector<Entry<std::function<void(const SystemEvent&)>>> system_;
    std::vector<Entry<std::function<void()>>> resize_;
    ListenerId next_ = 1;
};

}  // namespace eng
