// The toolkit shared by every screen: shadowed text, the voice queue and praise clips, helpers,
// motions, particles, toasts and the progress entry statsAdd.
#pragma once

#include "gx/cover.h"
#include "gx/motion.h"
#include "gx/palettes.h"
#include "gx/particles.h"
#include "gx/stats.h"
#include "gx/text.h"
#include "gx/toast.h"
#include "gx/util.h"
#include "gx/voice.h"
