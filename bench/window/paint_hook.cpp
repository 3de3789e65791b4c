// Preloaded into a window program that a benchmark measures (LD_PRELOAD), it reports every flush
// of a window's backing store to the platform: the moment painted pixels leave the program. Each
// flush writes its CLOCK_MONOTONIC time in nanoseconds, one a line, to the file descriptor named
// by KT_PAINT_FD. It watches the paints from below Qt Widgets, so it relies on nothing that the
// program reports itself, and it sees the reference windows the same way as the calculator.
#include <dlfcn.h>
#include <unistd.h>

#include <QBackingStore>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

int reportFd() {
    const char* fd = std::getenv("KT_PAINT_FD");
    return fd != nullptr ? std::atoi(fd) : -1;
}

void report() {
    static const int fd = reportFd();
    if (fd < 0) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (n > 0 && write(fd, line, static_cast<std::size_t>(n)) < 0) {
        // The benchmark stopped listening: nothing to report to.
    }
}

}  // namespace

// Qt Widgets calls this through the dynamic linker, so the preloaded definition comes first; it
// hands on to Qt's own.
void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset) {
    using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);
    static const auto qtFlush = reinterpret_cast<Flush>(
        dlvsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint", "Qt_6"));
    qtFlush(this, region, window, offset);
    report();
}
