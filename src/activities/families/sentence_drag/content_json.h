// The JSON of one row, for the members' row parsers (only their .cpp files include this).
#pragma once

#include <nlohmann/json.hpp>

#include "activities/families/sentence_drag/content.h"

namespace app::activities::sentence_drag {

struct RowReader {
    const nlohmann::json& json;
};

}  // namespace app::activities::sentence_drag
