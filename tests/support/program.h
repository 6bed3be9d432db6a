// Runs the built program as a user would, in processes of its own, with a time limit: what it
// printed on standard error and how it ended.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/engine_fixture.h"

extern char** environ;

namespace testing_support {

struct ProgramRun {
    bool finished = false;  // false: it was still running at the time limit and was killed
    int status = -1;        // the exit status when it exited
    bool signalled = false;
    long peakKiB = 0;    // the most memory it held (resident), in KiB
    double seconds = 0;  // from its start to its end
    std::string err;     // standard error
};

// One started instance of the program; standard error goes to a file in dir.
class Program {
  public:
    Program(const std::vector<std::string>& args, const std::filesystem::path& dir,
            const std::string& tag = "run") {
        errFile_ = dir / (tag + "-stderr.txt");
        std::vector<std::string> argv{TILLOWBY_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargv;
        for (auto& a : argv) cargv.push_back(a.data());
        cargv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (posix_spawn(&pid_, cargv[0], &fa, nullptr, cargv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Waits for the end, at most seconds; a program still running then is killed.
    ProgramRun wait(double seconds) {
        ProgramRun r;
        if (pid_ <= 0) return r;
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int st = 0;
        pid_t got = 0;
        rusage usage{};
        while ((got = wait4(pid_, &st, WNOHANG, &usage)) == 0 &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        r.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        if (got == 0) {
            kill(pid_, SIGKILL);
            wait4(pid_, &st, 0, &usage);
        } else {
            r.peakKiB = usage.ru_maxrss;
            r.finished = true;
            r.signalled = WIFSIGNALED(st);
            if (WIFEXITED(st)) r.status = WEXITSTATUS(st);
        }
        pid_ = -1;
        std::ifstream in(errFile_);
        r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return r;
    }

  private:
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::filesystem::path errFile_;
};

inline ProgramRun runProgram(const std::vector<std::string>& args, const std::filesystem::path& dir,
                             double seconds = 60) {
    return Program(args, dir).wait(seconds);
}

}  // namespace testing_support
