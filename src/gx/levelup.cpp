#include "gx/levelup.h"

namespace app::gx {

bool checkLevelUp() {
    return false;
}

}  // namespace app::gx
