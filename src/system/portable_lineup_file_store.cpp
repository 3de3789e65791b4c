#include "system/portable_lineup_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

#include "system/lineup_document.h"

namespace kt {

namespace {

constexpr const char* kFileName = "lineups.json";
constexpr auto kLockWait = std::chrono::milliseconds(3000);
// A lock older than this was left by a store that ended without removing it.
constexpr std::time_t kStaleLockSeconds = 30;

StoreResult refused(std::string message) {
    return {false, std::move(message)};
}

// The lock file, taken by creating it; it excludes the Qt store too, which takes the same file.
class LockFile {
  public:
    enum class Outcome { Taken, Busy, Unwritable };

    explicit LockFile(std::string path) : path_(std::move(path)) {}
    ~LockFile() {
        if (held_) {
            ::unlink(path_.c_str());
        }
    }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Waits for a lock another store holds, with short pauses.
    Outcome take() {
        const auto deadline = std::chrono::steady_clock::now() + kLockWait;
        for (;;) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd >= 0) {
                const std::string pid = std::to_string(::getpid()) + "\n";
                const bool written =
                    ::write(fd, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
                ::close(fd);
                held_ = true;
                return written ? Outcome::Taken : Outcome::Unwritable;
            }
            if (errno != EEXIST) {
                return Outcome::Unwritable;
            }
            struct stat status {};
            const bool found = ::stat(path_.c_str(), &status) == 0;
            if (found && S_ISDIR(status.st_mode)) {
                return Outcome::Unwritable;  // never free, and no lock to remove
            }
            if (found && std::time(nullptr) - status.st_mtime > kStaleLockSeconds) {
                ::unlink(path_.c_str());
                continue;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return Outcome::Busy;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

  private:
    std::string path_;
    bool held_ = false;
};

bool makeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local));
}

bool exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// Writes `text` to a new file beside `path` and renames it over `path`: readers see the old
// file or the new one, never a part. An empty text on success, else what went wrong.
std::string replaceFile(const std::string& path, const std::string& text) {
    std::string temporary;
    int fd = -1;
    for (int n = 0; fd < 0 && n < 100; ++n) {
        temporary = path + "." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return std::strerror(errno);
        }
    }
    if (fd < 0) {
        return std::strerror(EEXIST);
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    const int writeError = done == text.size() ? 0 : errno;
    if (::close(fd) != 0 || writeError != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string message = std::strerror(writeError != 0 ? writeError : errno);
        ::unlink(temporary.c_str());
        return message;
    }
    return {};
}

}  // namespace

PortableLineUpFileStore::PortableLineUpFileStore(std::string folder) : folder_(std::move(folder)) {}

std::string PortableLineUpFileStore::defaultFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/') {
        return std::string(data) + "/KeltoTicks";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/share/KeltoTicks";
}

std::string PortableLineUpFileStore::filePath() const {
    return (std::filesystem::path(folder_) / kFileName).string();
}

std::string PortableLineUpFileStore::lockPath() const {
    return filePath() + ".lock";
}

const LineUpDocumentCache::Document& PortableLineUpFileStore::read(bool locked) {
    return cache_.read(
        filePath(), locked, [this] { return moveAside(); }, notices_);
}

std::optional<std::string> PortableLineUpFileStore::moveAside() const {
    const std::string stamp = timeStamp();
    const std::filesystem::path folder(folder_);
    std::string target = (folder / ("lineups.broken-" + stamp + ".json")).string();
    for (int n = 2; exists(target); ++n) {
        target =
            (folder / ("lineups.broken-" + stamp + "-" + std::to_string(n) + ".json")).string();
    }
    if (std::rename(filePath().c_str(), target.c_str()) != 0) {
        return std::nullopt;
    }
    return target;
}

StoreResult PortableLineUpFileStore::write(const LineUpJson& json) {
    if (!makeFolder(folder_)) {
        return refused("The data folder " + folder_ + " cannot be created; nothing was saved.");
    }
    const std::string text =
        json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    if (const std::string error = replaceFile(filePath(), text); !error.empty()) {
        return refused(writeRefusal(folder_, filePath(), text.size(), error));
    }
    return {true, {}};
}

StoreResult PortableLineUpFileStore::change(const std::function<std::string(LineUpJson&)>& edit) {
    if (!makeFolder(folder_)) {
        return refused("The data folder " + folder_ + " cannot be created; nothing was saved.");
    }
    LockFile lock(lockPath());
    if (const LockFile::Outcome taken = lock.take(); taken != LockFile::Outcome::Taken) {
        return refused(lockRefusal(folder_, lockPath(), taken == LockFile::Outcome::Busy));
    }
    LineUpDocumentCache::Document document = read(true);
    if (!document.readOnlyReason.empty()) {
        return refused(document.readOnlyReason);
    }
    if (std::string problem = edit(document.json); !problem.empty()) {
        return refused(std::move(problem));
    }
    return write(document.json);
}

const LineUpJson& PortableLineUpFileStore::lookUp() {
    LockFile lock(lockPath());
    return read(lock.take() == LockFile::Outcome::Taken).json;
}

std::vector<std::string> PortableLineUpFileStore::takeNotices() {
    return std::exchange(notices_, {});
}

}  // namespace kt
