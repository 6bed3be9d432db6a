// Every widget the engine draws itself.
#pragma once

#include "engine/alert.h"
#include "engine/image_button.h"
#include "engine/progress_disc.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
