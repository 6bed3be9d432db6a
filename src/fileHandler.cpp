#include "fileHandler.h"

#include <filesystem>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

#include "app.h"
#include "engine/engine.h"

namespace app::fileHandler {

namespace {

struct Store {
    // The value last set or read for each key in this run.
    std::map<std::string, Value> cache;
    bool toldUnsaved = false;  // the user has been told that a setting could not be saved
    int batches = 0;           // Batches alive
    // The values set while a Batch lives, by key: written when the outermost one ends.
    std::map<std::string, Value> held;
};

std::filesystem::path fileOf(const std::string& key) {
    return eng::files().document(key + ".txt");
}

// The "true"/"false" rule: the exact texts become booleans, everything else comes back as it is.
Value answer(const Value& v) {
    if (const std::string* s = v.asText()) {
        if (*s == "true") return Value(true);
        if (*s == "false") return Value(false);
    }
    return v;
}

std::string withoutTrailingLineBreaks(std::string text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == '\r' || text[end - 1] == '\n')) --end;
    text.resize(end);
    return text;
}

}  // namespace

Value getValue(const std::string& key, const Value& dflt) {
    auto& cache = state<Store>().cache;
    if (auto it = cache.find(key); it != cache.end()) return answer(it->second);

    auto path = fileOf(key);
    std::error_code ec;
    // Anything under this name counts as there, a link that leads nowhere and a name we cannot
    // even look at included: only a name that is plainly free takes the default.
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found) {
        std::optional<std::string> content;
        if (std::filesystem::is_regular_file(std::filesystem::status(path, ec)))
            content = eng::Files::readText(path, kMaxValueBytes);
        if (!content) {
            // There is something under this name that we cannot read (or a file far larger
            // than any value): answer the default but keep whatever is on disk, and try the
            // file again on the next read.
            eng::engine().log("fileHandler: cannot read " + path.string() + "; using the default");
            return answer(dflt);
        }
        Value v(withoutTrailingLineBreaks(std::move(*content)));
        cache[key] = v;
        return answer(v);
    }

    setValue(key, dflt);
    return answer(dflt);
}

namespace {

void reportUnsaved(const std::filesystem::path& path) {
    eng::engine().log("fileHandler: cannot write " + path.string() + "; the old file stays");
    auto& store = state<Store>();
    if (store.toldUnsaved) return;
    store.toldUnsaved = true;
    eng::engine().warn("cannot save the setting " + path.string() +
                       "; settings are not kept while " + eng::files().documentsDir().string() +
                       " cannot be written to. Check that the disk has room and the folder can be "
                       "written to, or start with --documents DIR.");
}

}  // namespace

void setValue(const std::string& key, const Value& value) {
    auto& store = state<Store>();
    store.cache[key] = value;
    if (store.batches > 0) {
        store.held.insert_or_assign(key, value);
        return;
    }
    auto path = fileOf(key);
    if (!eng::Files::writeTextAtomic(path, value.text())) reportUnsaved(path);
}

Batch::Batch() {
    ++state<Store>().batches;
}

Batch::~Batch() {
    auto& store = state<Store>();
    if (--store.batches > 0) return;
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    files.reserve(store.held.size());
    for (const auto& [key, value] : store.held) files.emplace_back(fileOf(key), value.text());
    store.held.clear();
    const std::vector<bool> stored = eng::Files::writeTextsAtomic(files);
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!stored[i]) reportUnsaved(files[i].first);
}

}  // namespace app::fileHandler
