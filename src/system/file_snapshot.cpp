#include "system/file_snapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kt {

namespace {

FileIdentity identityOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec),
            static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

bool readWhole(int fd, std::int64_t size, std::string& bytes) {
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;  // cut short since the descriptor was identified; what is there is the file
        }
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return true;
}

}  // namespace

std::optional<FileIdentity> identityAtPath(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return identityOf(status);
}

FileSnapshot readFileSnapshot(const std::string& path, std::int64_t maxBytes,
                              const std::optional<FileIdentity>& known) {
    FileSnapshot snapshot;
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.get() < 0) {
        if (::stat(path.c_str(), &status) != 0) {
            return snapshot;
        }
        snapshot.state = FileSnapshot::State::Unreadable;
        snapshot.identity = identityOf(status);
        return snapshot;
    }
    if (::fstat(file.get(), &status) != 0) {
        snapshot.state = FileSnapshot::State::Unreadable;
        return snapshot;
    }
    snapshot.identity = identityOf(status);
    if (!S_ISREG(status.st_mode)) {
        snapshot.state = FileSnapshot::State::Unreadable;
    } else if (snapshot.identity.size > maxBytes) {
        snapshot.state = FileSnapshot::State::TooLarge;
    } else if (known && *known == snapshot.identity) {
        snapshot.state = FileSnapshot::State::Unchanged;
    } else if (!readWhole(file.get(), snapshot.identity.size, snapshot.bytes)) {
        snapshot.state = FileSnapshot::State::Unreadable;
        snapshot.bytes.clear();
    } else {
        snapshot.state = FileSnapshot::State::Read;
    }
    return snapshot;
}

}  // namespace kt
