#include "system/lineup_file_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>
#include <chrono>
#include <cstdio>
#include <thread>

#include "system/file_snapshot.h"
#include "system/lineup_document.h"

namespace kt {

namespace {

constexpr const char* kFileName = "lineups.json";
constexpr int kLockWaitMilliseconds = 3000;

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Takes the lock, waiting for it while another store holds it. QLockFile's own wait doubles
// its pauses from 100 ms, which makes a busy file slow; short pauses keep it quick.
bool takeLock(QLockFile& lock, const std::string& path) {
    if (QFileInfo(qt(path)).isDir()) {
        return false;  // never free: not worth the wait
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kLockWaitMilliseconds);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError ||
            std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

StoreResult refused(std::string message) {
    return {false, std::move(message)};
}

}  // namespace

LineUpFileStore::LineUpFileStore(std::string folder) : folder_(std::move(folder)) {}

std::string LineUpFileStore::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath("KeltoTicks")
        .toStdString();
}

std::string LineUpFileStore::filePath() const {
    return QDir(qt(folder_)).filePath(kFileName).toStdString();
}

std::string LineUpFileStore::lockPath() const {
    return filePath() + ".lock";
}

const LineUpDocumentCache::Document& LineUpFileStore::read(bool locked) {
    return cache_.read(
        filePath(), locked, [this] { return moveAside(); }, notices_);
}

const LineUpJson& LineUpFileStore::lookUp() {
    // Every change replaces the file whole, so a look-up needs the lock only to wait for a
    // change under way or to move a broken file aside. Taking it costs a write synced to the
    // disk, which at launch would hold up the window's first paint.
    if (!QFileInfo::exists(qt(lockPath()))) {
        if (const LineUpDocumentCache::Document* whole = cache_.readWhole(filePath())) {
            return whole->json;
        }
    }
    QLockFile lock(qt(lockPath()));
    return read(takeLock(lock, lockPath())).json;
}

std::optional<std::string> LineUpFileStore::moveAside() const {
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    const QDir folder(qt(folder_));
    QString target = folder.filePath("lineups.broken-" + stamp + ".json");
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = folder.filePath("lineups.broken-" + stamp + "-" + QString::number(n) + ".json");
    }
    if (std::rename(filePath().c_str(), target.toStdString().c_str()) != 0) {
        return std::nullopt;
    }
    return target.toStdString();
}

StoreResult LineUpFileStore::write(const LineUpJson& json) {
    if (!QDir().mkpath(qt(folder_))) {
        return refused("The data folder " + folder_ + " cannot be created; nothing was saved.");
    }
    const std::string text =
        json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    QSaveFile file(qt(filePath()));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        return refused(
            writeRefusal(folder_, filePath(), text.size(), file.errorString().toStdString()));
    }
    return {true, {}};
}

StoreResult LineUpFileStore::change(const std::function<std::string(LineUpJson&)>& edit) {
    if (!QDir().mkpath(qt(folder_))) {
        return refused("The data folder " + folder_ + " cannot be created; nothing was saved.");
    }
    QLockFile lock(qt(lockPath()));
    if (!takeLock(lock, lockPath())) {
        return refused(
            lockRefusal(folder_, lockPath(), lock.error() == QLockFile::LockFailedError));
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

std::vector<std::string> LineUpFileStore::takeNotices() {
    return std::exchange(notices_, {});
}

}  // namespace kt
