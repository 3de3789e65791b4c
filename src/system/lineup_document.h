#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/file_snapshot.h"
#include "system/lineup_json.h"

namespace kt {

// The rules of the line-ups file as bytes (docs/lineups.md), in plain C++ for every store that
// keeps one: what a file's bytes hold, and when they are broken.

inline constexpr int kLineUpFileFormat = 1;
// Far above any real file: a larger one is not a line-ups file and is not read into memory.
inline constexpr std::int64_t kMaxLineUpFileBytes = 16 * 1024 * 1024;
// The deepest nesting of objects and lists a line-ups file may hold. The layout itself needs
// five levels; members a later version adds get the rest. The limit keeps every document the
// store holds, and so everything it writes, within what its recursive writer can take.
inline constexpr int kMaxLineUpFileDepth = 64;

// A document with the current format and no line-ups.
LineUpJson freshLineUpDocument();

// Whether the JSON text opens objects and lists more than `limit` deep. Brackets inside strings
// do not count; for a text that is not JSON the answer is of no use, and the parser refuses it.
bool nestsDeeperThan(std::string_view text, int limit);

struct LineUpFileContent {
    LineUpJson json;
    // Why the bytes are not a line-ups file ("is not valid JSON (perhaps cut short)"), to follow
    // the file's path in a message; empty when they are one.
    std::string brokenReason;
    // The format number, when it is newer than this version writes; 0 otherwise.
    std::int64_t newerFormat = 0;
};
// The document the bytes of a line-ups file hold, or why they are broken.
LineUpFileContent parseLineUpFile(std::string_view bytes);

// Why a change could not take the lock at `lockPath`, as the user is told: the lock is a
// folder, the disk is full, another window holds it (`busy`), or the folder is not writable.
std::string lockRefusal(const std::string& folder, const std::string& lockPath, bool busy);

// Why writing `bytes` bytes of the line-ups file at `filePath` failed, as the user is told: the
// disk is full, or what the system said (`error`).
std::string writeRefusal(const std::string& folder, const std::string& filePath, std::size_t bytes,
                         const std::string& error);

// The document a store last read from its line-ups file, read afresh unless the path still
// names the file last read. Each store brings only how it moves a broken file aside.
class LineUpDocumentCache {
  public:
    struct Document {
        LineUpJson json;
        // Why it must not be written (a newer format, a broken file left in place); empty when
        // it may.
        std::string readOnlyReason;
    };
    // Renames the broken file at the path to a free name beside it: the new path, or none
    // when it could not be renamed.
    using MoveAside = std::function<std::optional<std::string>()>;

    // The document of the file at `path`. With the lock held (`locked`), a broken file is moved
    // aside; without it, it is left in place. What the user is to be told goes to `notices`.
    const Document& read(const std::string& path, bool locked, const MoveAside& moveAside,
                         std::vector<std::string>& notices);
    // The document of the file at `path` when it is missing or a line-ups file, read without
    // the lock; none when it is broken, which only a read under the lock may move aside.
    const Document* readWhole(const std::string& path);

  private:
    // Takes the document of a file read whole: false, with why, when its bytes are broken.
    bool take(const std::string& path, const FileSnapshot& snapshot, std::string& brokenReason);
    // Moves aside the broken file that was read, or reports it stuck where it is. False when
    // the path names another file by now, which is then to be read.
    bool moveBrokenAside(const std::string& path, const std::string& reason,
                         const FileIdentity& read, bool locked, const MoveAside& moveAside,
                         std::vector<std::string>& notices);

    Document document_;
    std::optional<FileIdentity> readIdentity_;
    // A broken file that could not be moved aside is reported once, not on every read.
    std::string stuckFileReported_;
};

}  // namespace kt
