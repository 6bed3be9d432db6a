#include "core/kids.h"

namespace app::core::kids {

void load() {}

}  // namespace app::core::kids
