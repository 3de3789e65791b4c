#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kt {

// Reading a file once, and knowing later whether the path still names what was read. Plain
// POSIX, for every store that keeps a file of its own.

// What the file system says of a file's contents: a file replaced, or rewritten in place, has
// another identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The identity of whatever the path names now (a file or a folder), or none.
std::optional<FileIdentity> identityAtPath(const std::string& path);

struct FileSnapshot {
    enum class State {
        Missing,     // nothing at the path
        Unreadable,  // a folder, or a file that cannot be opened or read
        TooLarge,    // larger than the limit; not read
        Unchanged,   // the identity given as known; not read again
        Read,
    };
    State state = State::Missing;
    FileIdentity identity;  // of what was found, except when Missing
    std::string bytes;      // when Read
};
// Opens the file at `path`, takes its identity from the open descriptor and reads it whole,
// unless it is larger than `maxBytes` or has the identity `known`.
FileSnapshot readFileSnapshot(const std::string& path, std::int64_t maxBytes,
                              const std::optional<FileIdentity>& known = std::nullopt);

}  // namespace kt
