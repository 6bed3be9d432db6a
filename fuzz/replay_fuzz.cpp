// The replay script: any bytes parse to steps whose numbers are plain and bounded, or to an error
// naming a line; nothing reads on without end.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/replay.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

bool coordinate(float v) {
    return std::isfinite(v) && std::fabs(v) <= 100000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<eng::ReplayStep> steps;
    auto error = eng::parseReplay(in, steps);
    if (error) {
        require(error->line >= 1 && !error->message.empty());
        return 0;
    }
    int line = 0;
    for (const auto& st : steps) {
        require(st.line > line);  // one step a line, in order
        line = st.line;
        require(std::isfinite(st.ms) && st.ms >= 0 && st.ms <= 86400000);
        require(coordinate(st.x1) && coordinate(st.y1) && coordinate(st.x2) && coordinate(st.y2));
        using K = eng::ReplayStep::Kind;
        if (st.kind == K::Key || st.kind == K::Shot || st.kind == K::Link)
            require(!st.text.empty() && st.text.find_first_of(" \t\r\n") == std::string::npos);
    }
    return 0;
}
