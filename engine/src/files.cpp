#include "engine/files.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace eng {

Files::Files(std::filesystem::path resources, std::filesystem::path documents)
    : resources_(std::move(resources)), documents_(std::move(documents)) {
    if (!documents_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(documents_, ec);
    }
}

std::filesystem::path Files::defaultDocumentsDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "tillowby";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "tillowby";
}

std::optional<std::string> Files::readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::optional<std::string> Files::readText(const std::filesystem::path& path,
                                           std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(maxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return std::nullopt;
    auto got = static_cast<std::size_t>(in.gcount());
    if (got > maxBytes) return std::nullopt;
    text.resize(got);
    return text;
}

std::filesystem::path Files::temporaryPath(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += ".tmp." + std::to_string(::getpid());
    return tmp;
}

namespace {

// Writes content to a new file at tmp; its open descriptor, or -1 (and nothing left at tmp) when
// the file cannot be made or written whole.
int writeTemporary(const std::filesystem::path& tmp, const std::string& content) {
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ::close(fd);
            std::remove(tmp.c_str());
            return -1;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return fd;
}

// Closes a written temporary and, when it reached the disk, renames it over its target.
bool putInPlace(int fd, bool synced, const std::filesystem::path& tmp,
                const std::filesystem::path& path) {
    bool ok = synced;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

// How many files are flushed at once: the disk's journal then commits them together.
constexpr std::size_t kSyncThreads = 8;

}  // namespace

bool Files::writeTextAtomic(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::path tmp = temporaryPath(path);
    int fd = writeTemporary(tmp, content);
    if (fd < 0) return false;
    return putInPlace(fd, ::fsync(fd) == 0, tmp, path);
}

std::vector<bool> Files::writeTextsAtomic(
    const std::vector<std::pair<std::filesystem::path, std::string>>& files) {
    const std::size_t n = files.size();
    std::vector<std::filesystem::path> tmps(n);
    std::vector<int> fds(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        tmps[i] = temporaryPath(files[i].first);
        fds[i] = writeTemporary(tmps[i], files[i].second);
    }

    // Each flush waits on the disk: flushing from several threads lets their waits overlap.
    std::vector<char> synced(n, 0);
    std::atomic<std::size_t> next{0};
    auto flushSome = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < n;)
            synced[i] = fds[i] >= 0 && ::fsync(fds[i]) == 0;
    };
    std::vector<std::thread> helpers;
    const std::size_t helpersWanted = n > 1 ? std::min(kSyncThreads, n) - 1 : 0;
    for (std::size_t k = 0; k < helpersWanted; ++k) {
        try {
            helpers.emplace_back(flushSome);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones there (and this one) do the rest
        }
    }
    flushSome();
    for (std::thread& t : helpers) t.join();

    std::vector<bool> stored(n, false);
    for (std::size_t i = 0; i < n; ++i)
        if (fds[i] >= 0) stored[i] = putInPlace(fds[i], synced[i] != 0, tmps[i], files[i].first);
    return stored;
}

}  // namespace eng
