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

#include "platform/utf8.h"
#include "system/file_snapshot.h"
#include "system/lineup_document.h"

namespace kt {

namespace {

constexpr const char* kFileName = "lineups.json";
constexpr const char* kLineUpsKey = "lineUps";
constexpr const char* kNameKey = "name";
constexpr const char* kLastKey = "lastSetUp";
constexpr int kLockWaitMilliseconds = 3000;

// Takes the lock, waiting for it while another store holds it. QLockFile's own wait doubles
// its pauses from 100 ms, which makes a busy file slow; short pauses keep it quick.
bool takeLock(QLockFile& lock) {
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

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// The stored line-up entries are objects with a name; anything else in the list is kept
// untouched. The name of an entry, or null where the entry is not one.
const std::string* entryName(const LineUpJson& entry) {
    if (!entry.is_object()) {
        return nullptr;
    }
    const auto key = entry.find(kNameKey);
    return key != entry.end() && key->is_string() ? &key->get_ref<const std::string&>() : nullptr;
}

// The entry stored under `name`, or null; `Json` is LineUpJson, const or not.
template <typename Json>
Json* findEntry(Json& json, const std::string& name) {
    auto lineUps = json.find(kLineUpsKey);
    if (lineUps == json.end() || !lineUps->is_array()) {
        return nullptr;
    }
    for (Json& entry : *lineUps) {
        const std::string* stored = entryName(entry);
        if (stored != nullptr && *stored == name) {
            return &entry;
        }
    }
    return nullptr;
}

StoredLineUp fromEntry(const LineUpJson& entry, const std::string& label) {
    LineUpFromJson read = lineUpFromJson(entry);
    StoredLineUp stored{read.lineUp, {}, {}};
    for (const std::string& warning : read.warnings) {
        stored.warnings.push_back(label + ": " + warning);
    }
    return stored;
}

StoreResult refused(std::string message) {
    return {false, std::move(message)};
}

// The name rules of every screen, and text the file can hold as it is.
std::string nameProblem(const std::string& name) {
    if (wellFormedUtf8(name) != name) {
        return "a line-up name must be UTF-8 text without NUL";
    }
    return lineUpNameProblem(name);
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

const LineUpFileStore::Document& LineUpFileStore::read(bool locked) {
    const std::string path = filePath();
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
            case FileSnapshot::State::Read: {
                LineUpFileContent content = parseLineUpFile(snapshot.bytes);
                if (!content.brokenReason.empty()) {
                    brokenReason = std::move(content.brokenReason);
                    break;
                }
                document_.json = std::move(content.json);
                if (content.newerFormat > 0) {
                    document_.readOnlyReason =
                        "The line-ups file " + path +
                        " comes from a newer version of Kelto Ticks (format " +
                        std::to_string(content.newerFormat) +
                        "). It is kept as it is, and this version saves nothing to it.";
                }
                readIdentity_ = snapshot.identity;
                return document_;
            }
        }
        if (moveAside(brokenReason, snapshot.identity, locked)) {
            return document_;
        }
    }
    document_.readOnlyReason =
        "The line-ups file " + path + " keeps changing while it is read; nothing was saved.";
    return document_;
}

bool LineUpFileStore::moveAside(const std::string& reason, const FileIdentity& read, bool locked) {
    const std::string path = filePath();
    if (locked) {
        // Only what was read is moved: a file that another program put there since is read
        // afresh instead.
        if (identityAtPath(path) != read) {
            return false;
        }
        const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
        const QDir folder(qt(folder_));
        QString target = folder.filePath("lineups.broken-" + stamp + ".json");
        for (int n = 2; QFileInfo::exists(target); ++n) {
            target =
                folder.filePath("lineups.broken-" + stamp + "-" + QString::number(n) + ".json");
        }
        if (std::rename(path.c_str(), target.toStdString().c_str()) == 0) {
            notices_.push_back("The line-ups file " + path + " " + reason + ". It was moved to " +
                               target.toStdString() + " and a new one is started.");
            return true;
        }
    }
    document_.readOnlyReason = "The line-ups file " + path + " " + reason +
                               " and could not be moved aside. It is left as it is, and nothing "
                               "is saved until it is moved or removed.";
    if (stuckFileReported_ != document_.readOnlyReason) {
        stuckFileReported_ = document_.readOnlyReason;
        notices_.push_back(document_.readOnlyReason);
    }
    return true;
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
        return refused("The line-ups file " + filePath() + " could not be written (" +
                       file.errorString().toStdString() + "); the previous file is unchanged.");
    }
    return {true, {}};
}

StoreResult LineUpFileStore::change(const std::function<std::string(LineUpJson&)>& edit) {
    if (!QDir().mkpath(qt(folder_))) {
        return refused("The data folder " + folder_ + " cannot be created; nothing was saved.");
    }
    QLockFile lock(qt(lockPath()));
    if (!takeLock(lock)) {
        return refused(lock.error() == QLockFile::LockFailedError
                           ? "The line-ups file is busy in another window; nothing was saved."
                           : "The data folder " + folder_ + " is not writable; nothing was saved.");
    }
    Document document = read(true);
    if (!document.readOnlyReason.empty()) {
        return refused(document.readOnlyReason);
    }
    if (std::string problem = edit(document.json); !problem.empty()) {
        return refused(std::move(problem));
    }
    return write(document.json);
}

std::vector<std::string> LineUpFileStore::names() {
    QLockFile lock(qt(lockPath()));
    const Document& document = read(takeLock(lock));
    std::vector<std::string> names;
    const auto lineUps = document.json.find(kLineUpsKey);
    if (lineUps == document.json.end() || !lineUps->is_array()) {
        return names;
    }
    for (const LineUpJson& entry : *lineUps) {
        const std::string* name = entryName(entry);
        if (name != nullptr && std::find(names.begin(), names.end(), *name) == names.end()) {
            names.push_back(*name);
        }
    }
    return names;
}

StoredLineUp LineUpFileStore::load(const std::string& name) {
    QLockFile lock(qt(lockPath()));
    const LineUpJson* entry = findEntry(read(takeLock(lock)).json, name);
    if (!entry) {
        return {std::nullopt, {}, "No line-up is named " + quoted(name) + "."};
    }
    return fromEntry(*entry, "line-up " + quoted(name));
}

StoreResult LineUpFileStore::save(const std::string& name, const LineUp& lineUp) {
    if (const std::string problem = nameProblem(name); !problem.empty()) {
        return refused("Not saved: " + problem + ".");
    }
    return change([&](LineUpJson& json) {
        LineUpJson* entry = findEntry(json, name);
        if (!entry) {
            LineUpJson& lineUps = json[kLineUpsKey];
            lineUps.push_back(LineUpJson{{kNameKey, name}});
            entry = &lineUps.back();
        }
        writeLineUpJson(lineUp, *entry);
        return std::string();
    });
}

StoreResult LineUpFileStore::rename(const std::string& from, const std::string& to) {
    if (const std::string problem = nameProblem(to); !problem.empty()) {
        return refused("Not renamed: " + problem + ".");
    }
    return change([&](LineUpJson& json) -> std::string {
        LineUpJson* entry = findEntry(json, from);
        if (!entry) {
            return "No line-up is named " + quoted(from) + ".";
        }
        if (to != from && findEntry(json, to)) {
            return "A line-up named " + quoted(to) + " exists already.";
        }
        (*entry)[kNameKey] = to;
        return {};
    });
}

StoreResult LineUpFileStore::remove(const std::string& name) {
    return change([&](LineUpJson& json) -> std::string {
        const LineUpJson* entry = findEntry(json, name);
        if (!entry) {
            return "No line-up is named " + quoted(name) + ".";
        }
        LineUpJson& lineUps = json[kLineUpsKey];
        for (auto it = lineUps.begin(); it != lineUps.end(); ++it) {
            if (&*it == entry) {
                lineUps.erase(it);
                break;
            }
        }
        return {};
    });
}

StoredLineUp LineUpFileStore::loadLast() {
    QLockFile lock(qt(lockPath()));
    const Document& document = read(takeLock(lock));
    const auto last = document.json.find(kLastKey);
    if (last == document.json.end() || !last->is_object()) {
        return {};
    }
    return fromEntry(*last, "last set-up");
}

StoreResult LineUpFileStore::saveLast(const LineUp& lineUp) {
    return change([&](LineUpJson& json) {
        LineUpJson& last = json[kLastKey];
        if (!last.is_object()) {
            last = LineUpJson::object();
        }
        writeLineUpJson(lineUp, last);
        return std::string();
    });
}

std::vector<std::string> LineUpFileStore::takeNotices() {
    return std::exchange(notices_, {});
}

}  // namespace kt
