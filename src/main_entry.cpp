/*
 * Runs the program from the command line, either in a window or, given a script, as a replay
 * without one. Options and script are checked before the engine exists, so bad input ends with
 * code 2 and starts nothing. After that the engine is built, startUp runs on it, and the result of
 * the run or replay becomes the exit code.
 */
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "app.h"
#include "developer.h"
#include "engine/engine.h"
#include "engine/replay.h"
#include "main.h"
#include "options.h"

namespace {

// Follows the system's link to the running executable, so "res" is found beside the program
// whatever folder it was started from. If the link can't be read, the current folder is used.
std::filesystem::path programDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    std::string error;
    if (!app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "tillowby: " << error << "\n" << app::usage();
        return 2;
    }
    if (options.help) {
        std::cout << app::usage();
        return 0;
    }

    std::vector<eng::ReplayStep> steps;
    if (!options.script.empty()) {
        std::error_code ec;
        // Opening a folder as a stream can succeed on Linux and fail only on reading, so it is
        // ruled out first.
        if (std::filesystem::is_directory(options.script, ec)) {
            std::cerr << "tillowby: the script " << options.script.string() << " is a folder\n";
            return 2;
        }
        std::ifstream in(options.script, std::ios::binary);
        if (!in) {
            std::cerr << "tillowby: cannot read the script " << options.script.string() << "\n";
            return 2;
        }
        if (auto bad = eng::parseReplay(in, steps)) {
            std::cerr << "tillowby: " << options.script.string() << ", line " << bad->line << ": "
                      << bad->message << "\n";
            return 2;
        }
    }

    eng::EngineConfig config;
    config.backend = options.script.empty() ? eng::Backend::Sdl : eng::Backend::Null;
    config.windowWidth = options.width;
    config.windowHeight = options.height;
    config.resourceDir = options.resources.empty() ? programDir() / "res" : options.resources;
    config.documentsDir =
        options.documents.empty() ? eng::Files::defaultDocumentsDir() : options.documents;
    config.verbose = options.verbose;
    config.frameLog = options.frameLog;

    try {
        // Has to stand before dropState: locals are destroyed in reverse order, so the state is
        // dropped first and the engine after it, also when startUp throws.
        eng::Engine engine(config);
        // Module state holds display objects, sounds and the database: it goes while the engine
        // lives, on every way out of this block.
        struct DropState {
            ~DropState() { app::resetState(); }
        } dropState;
        if (!options.platformName.empty())
            engine.os().setPlatform(options.platformName, options.platformVersion);
        app::startUp(options);
        // A replay gives 0 when it succeeds and 1 when it fails, the same code as an exception
        // below.
        return options.script.empty()
                   ? engine.run()
                   : (eng::runReplay(engine, steps, std::cerr, app::developerActions()) ? 0 : 1);
    } catch (const std::exception& e) {
        std::cerr << "tillowby: " << e.what() << "\n";
        return 1;
    }
}
