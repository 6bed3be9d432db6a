// The read-only resource folder and the per-user documents folder, and plain text files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Files {
  public:
    Files(std::filesystem::path resources, std::filesystem::path documents);

    const std::filesystem::path& resourceDir() const { return resources_; }
    const std::filesystem::path& documentsDir() const { return documents_; }
    std::filesystem::path resource(const std::string& relative) const {
        return resources_ / relative;
    }
    std::filesystem::path document(const std::string& relative) const {
        return documents_ / relative;
    }

    // The default documents folder: $XDG_DATA_HOME/tillowby, else ~/.local/share/tillowby.
    static std::filesystem::path defaultDocumentsDir();

    // The whole file; nothing when it does not exist or cannot be read.
    static std::optional<std::string> readText(const std::filesystem::path& path);
    // The same, and nothing when the file holds more than maxBytes (no more than that is read).
    static std::optional<std::string> readText(const std::filesystem::path& path,
                                               std::size_t maxBytes);
    // Writes a temporary file beside the target, flushes it and renames it over the target, so a
    // crash leaves either the old content or the new. False when anything failed (the old file
    // then stays as it was). The temporary file's name is this process's own, so that two
    // programs writing the same file at once each rename a whole file of their own.
    static bool writeTextAtomic(const std::filesystem::path& path, const std::string& content);
    // Many writes of writeTextAtomic made at once, for when several files change together: every
    // temporary file is written first, then all are flushed to the disk together (much sooner
    // than one after another), then each is renamed over its target. For each file, in order,
    // whether it now holds its new content; a file that failed keeps its old content. Two entries
    // must not name the same file.
    static std::vector<bool> writeTextsAtomic(
        const std::vector<std::pair<std::filesystem::path, std::string>>& files);
    // The temporary file of path for this process: "<path>.tmp.<process id>".
    static std::filesystem::path temporaryPath(const std::filesystem::path& path);

  private:
    std::filesystem::path resources_, documents_;
};

}  // namespace eng
