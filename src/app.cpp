/*
 * Keeps the one Context behind state<T>(), g() and resetState().
 */
#include "app.h"

namespace app {

Context& context() {
    static Context c;
    return c;
}

void resetState() {
    // References obtained earlier from g() or state<T>() dangle after this.
    context().clear();
}

Globals& g() {
    return state<Globals>();
}

bool catchTouch(eng::TouchEvent&) {
    return true;
}

}  // namespace app
