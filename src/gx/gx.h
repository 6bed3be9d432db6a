// The toolkit shared by every screen: shadowed text, the voice queue and praise clips, helpers,
// motions, particles, toasts, the progress entry statsAdd, experience and the level-up reward,
// celebrations, sprites, the sticker book and full-screen overlays.
#pragma once

#include "gx/celebrations.h"
#include "gx/cover.h"
#include "gx/levelup.h"
#include "gx/motion.h"
#include "gx/overlay.h"
#include "gx/palettes.h"
#include "gx/particles.h"
#include "gx/reward.h"
#include "gx/sprite.h"
#include "gx/stats.h"
#include "gx/stickers.h"
#include "gx/text.h"
#include "gx/toast.h"
#include "gx/util.h"
#include "gx/voice.h"
