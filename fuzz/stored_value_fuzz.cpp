// The key-value store's files and the numbers and names read from them: any file content reads
// back as its text (or the default, when it is too large), and the strict readers of slot and
// avatar numbers, numbers and names always give a value in range.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app.h"
#include "core/profile.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "value.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

// One engine for the whole run, on a documents folder of its own that goes with it.
struct Run {
    std::filesystem::path docs =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("tillowby-fuzz-" + std::to_string(::getpid()));
    std::unique_ptr<eng::Engine> engine;
    Run() {
        eng::EngineConfig c;
        c.backend = eng::Backend::Null;
        c.documentsDir = docs;
        engine = std::make_unique<eng::Engine>(c);
    }
    ~Run() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(docs, ec);
    }
};

eng::Engine& engine() {
    static Run run;
    return *run.engine;
}

std::string withoutTrailingLineBreaks(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& e = engine();
    const std::string content(reinterpret_cast<const char*>(data), size);
    auto file = e.files().document("profile_name_2.txt");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    app::resetState();

    app::Value v = app::fileHandler::getValue("profile_name_2", "NA_TBD");
    if (size > app::fileHandler::kMaxValueBytes) {
        require(v == app::Value("NA_TBD"));
    } else {
        std::string text = withoutTrailingLineBreaks(content);
        if (text == "true" || text == "false")
            require(v == app::Value(text == "true"));
        else
            require(v == app::Value(text));
    }

    namespace profile = app::core::profile;
    std::string name = profile::nameFrom(v);
    require(name.size() <= 13 && name.find_first_of("\r\n") == std::string::npos);
    require(size > app::fileHandler::kMaxValueBytes || content.compare(0, name.size(), name) == 0);
    int slot = profile::slotFrom(v), avatar = profile::avatarFrom(v);
    require(slot >= 1 && slot <= 6 && avatar >= 1 && avatar <= 33);
    if (auto n = v.number()) {
        require(std::isfinite(*n));
        auto again = app::Value::parseNumber(app::Value::formatNumber(*n));
        require(again && std::isfinite(*again));
    }
    return 0;
}
