#include "system/lineup_document.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <utility>

namespace kt {

namespace {

constexpr const char* kFormatKey = "format";
constexpr const char* kLineUpsKey = "lineUps";
constexpr const char* kLastKey = "lastSetUp";

// Why a parsed document is not a line-ups file; empty when it is one.
std::string structureProblem(const LineUpJson& json) {
    if (!json.is_object()) {
        return "does not hold a JSON object";
    }
    const auto format = json.find(kFormatKey);
    if (format == json.end() || !format->is_number_integer() || format->get<std::int64_t>() < 1) {
        return "has no format number";
    }
    if (format->get<std::int64_t>() > kLineUpFileFormat) {
        return {};  // a newer layout is read as far as it can be, and never written
    }
    const auto lineUps = json.find(kLineUpsKey);
    if (lineUps != json.end() && !lineUps->is_array()) {
        return "has a \"lineUps\" member that is not a list";
    }
    const auto last = json.find(kLastKey);
    if (last != json.end() && !last->is_object()) {
        return "has a \"lastSetUp\" member that is not an object";
    }
    return {};
}

// Whether the disk holding `folder` has less than `bytes` free for this user.
bool diskFull(const std::string& folder, std::size_t bytes) {
    struct statvfs disk {};
    return ::statvfs(folder.c_str(), &disk) == 0 &&
           static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize <= bytes;
}

}  // namespace

LineUpJson freshLineUpDocument() {
    LineUpJson json = LineUpJson::object();
    json[kFormatKey] = kLineUpFileFormat;
    json[kLineUpsKey] = LineUpJson::array();
    return json;
}

bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) {
                return true;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

LineUpFileContent parseLineUpFile(std::string_view bytes) {
    LineUpFileContent content{freshLineUpDocument(), {}, 0};
    // Checked before parsing: a deep document costs memory to build and would overflow the
    // stack of the writer that saves it again.
    if (nestsDeeperThan(bytes, kMaxLineUpFileDepth)) {
        content.brokenReason =
            "nests lists or objects deeper than " + std::to_string(kMaxLineUpFileDepth) + " levels";
        return content;
    }
    LineUpJson json = LineUpJson::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded()) {
        content.brokenReason = "is not valid JSON (perhaps cut short)";
        return content;
    }
    if (std::string problem = structureProblem(json); !problem.empty()) {
        content.brokenReason = std::move(problem);
        return content;
    }
    const auto format = json[kFormatKey].get<std::int64_t>();
    content.newerFormat = format > kLineUpFileFormat ? format : 0;
    content.json = std::move(json);
    return content;
}

std::string lockRefusal(const std::string& folder, const std::string& lockPath, bool busy) {
    struct stat status {};
    if (::stat(lockPath.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return "The lock file " + lockPath +
               " is a folder, so no window can take it; nothing was saved until it is removed.";
    }
    if (busy) {
        return "The line-ups file is busy in another window; nothing was saved.";
    }
    if (diskFull(folder, 0)) {
        return "The disk holding the data folder " + folder + " is full; nothing was saved.";
    }
    return "The data folder " + folder + " is not writable; nothing was saved.";
}

std::string writeRefusal(const std::string& folder, const std::string& filePath, std::size_t bytes,
                         const std::string& error) {
    const std::string why = diskFull(folder, bytes) ? "the disk is full" : error;
    return "The line-ups file " + filePath + " could not be written (" + why +
           "); the previous file is unchanged.";
}

const LineUpDocumentCache::Document& LineUpDocumentCache::read(const std::string& path, bool locked,
                                                               const MoveAside& moveAside,
                                                               std::vector<std::string>& notices) {
    // A file that changes between being read and being moved aside is read again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const FileSnapshot snapshot = readFileSnapshot(path, kMaxLineUpFileBytes, readIdentity_);
        if (snapshot.state == FileSnapshot::State::Unchanged) {
            return document_;
        }
        readIdentity_.reset();
        document_ = {freshLineUpDocument(), {}};
        std::string brokenReason;
        switch (snapshot.state) {
            case FileSnapshot::State::Missing:
            case FileSnapshot::State::Unchanged:
                return document_;
            case FileSnapshot::State::Unreadable:
                brokenReason = "cannot be read";
                break;
            case FileSnapshot::State::TooLarge:
                brokenReason = "is too large to be a line-ups file";
                break;
            case FileSnapshot::State::Read:
                if (take(path, snapshot, brokenReason)) {
                    return document_;
                }
                break;
        }
        if (moveBrokenAside(path, brokenReason, snapshot.identity, locked, moveAside, notices)) {
            return document_;
        }
    }
    document_.readOnlyReason =
        "The line-ups file " + path + " keeps changing while it is read; nothing was saved.";
    return document_;
}

const LineUpDocumentCache::Document* LineUpDocumentCache::readWhole(const std::string& path) {
    const FileSnapshot snapshot = readFileSnapshot(path, kMaxLineUpFileBytes, readIdentity_);
    std::string brokenReason;
    switch (snapshot.state) {
        case FileSnapshot::State::Unchanged:
            return &document_;
        case FileSnapshot::State::Missing:
            readIdentity_.reset();
            document_ = {freshLineUpDocument(), {}};
            return &document_;
        case FileSnapshot::State::Read:
            return take(path, snapshot, brokenReason) ? &document_ : nullptr;
        case FileSnapshot::State::Unreadable:
        case FileSnapshot::State::TooLarge:
            break;
    }
    return nullptr;
}

bool LineUpDocumentCache::take(const std::string& path, const FileSnapshot& snapshot,
                               std::string& brokenReason) {
    LineUpFileContent content = parseLineUpFile(snapshot.bytes);
    if (!content.brokenReason.empty()) {
        brokenReason = std::move(content.brokenReason);
        return false;
    }
    readIdentity_ = snapshot.identity;
    document_ = {std::move(content.json), {}};
    if (content.newerFormat > 0) {
        document_.readOnlyReason = "The line-ups file " + path +
                                   " comes from a newer version of Kelto Ticks (format " +
                                   std::to_string(content.newerFormat) +
                                   "). It is kept as it is, and this version saves nothing to it.";
    }
    return true;
}

bool LineUpDocumentCache::moveBrokenAside(const std::string& path, const std::string& reason,
                                          const FileIdentity& read, bool locked,
                                          const MoveAside& moveAside,
                                          std::vector<std::string>& notices) {
    if (locked) {
        // Only what was read is moved: a file that another program put there since is read
        // afresh instead.
        if (identityAtPath(path) != read) {
            return false;
        }
        if (const std::optional<std::string> target = moveAside()) {
            notices.push_back("The line-ups file " + path + " " + reason + ". It was moved to " +
                              *target + " and a new one is started.");
            return true;
        }
    }
    document_.readOnlyReason = "The line-ups file " + path + " " + reason +
                               " and could not be moved aside. It is left as it is, and nothing "
                               "is saved until it is moved or removed.";
    if (stuckFileReported_ != document_.readOnlyReason) {
        stuckFileReported_ = document_.readOnlyReason;
        notices.push_back(document_.readOnlyReason);
    }
    return true;
}

}  // namespace kt
