// The key-value store: one text file "<key>.txt" per key in the documents folder, read through a
// cache kept for the whole run and written through at once.
//
// Within a run a value reads back in the form it was set (a number stays a number); a value read
// from its file is text, so after a restart a stored number reads back as text. The whole texts
// "true" and "false" always read back as booleans.
#pragma once

#include <cstddef>
#include <string>

#include "value.h"

namespace app::fileHandler {

// The largest value file read, in bytes: far above anything the program writes. A larger file
// counts as one that cannot be read.
inline constexpr std::size_t kMaxValueBytes = 64 * 1024;

// The stored value of key; with no file for it, dflt, which is stored at once. A file that exists
// but cannot be read, or holds more than kMaxValueBytes, gives dflt and is left as it is. One
// trailing run of CR and LF is dropped.
Value getValue(const std::string& key, const Value& dflt);

// Caches the value and replaces "<key>.txt" with its text form before returning. The file is
// replaced whole (a temporary file beside it, then renamed over it), so a crash leaves either the
// old value or the new one.
void setValue(const std::string& key, const Value& value);

// Holds back the writing of files while it lives, for when many values change at once: values
// set (and defaults stored) meanwhile read back at once from the cache, and their files are all
// written together when the outermost Batch ends, each as setValue would write it but flushed to
// the disk at the same time, so that many changes cost about as long as one. Lives within one
// function; a key's last value is the one written.
class Batch {
  public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

}  // namespace app::fileHandler
