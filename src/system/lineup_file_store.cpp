#include "system/lineup_file_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>

#include "platform/utf8.h"
#include "system/lineup_document.h"

namespace kt {

namespace {

constexpr const char* kFileName = "lineups.json";
constexpr const char* kLineUpsKey = "lineUps";
constexpr const char* kNameKey = "name";
constexpr const char* kLastKey = "lastSetUp";
constexpr int kLockWaitMilliseconds = 3000;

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

// The entry stored under `name`, or null.
LineUpJson* findEntry(LineUpJson& json, const std::string& name) {
    auto lineUps = json.find(kLineUpsKey);
    if (lineUps == json.end() || !lineUps->is_array()) {
        return nullptr;
    }
    for (LineUpJson& entry : *lineUps) {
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

LineUpFileStore::Document LineUpFileStore::read() {
    Document document{freshLineUpDocument(), {}};
    const QString path = qt(filePath());
    const QFileInfo info(path);
    if (!info.exists()) {
        return document;
    }
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        moveAside("cannot be read", document);
        return document;
    }
    if (file.size() > kMaxLineUpFileBytes) {
        moveAside("is too large to be a line-ups file", document);
        return document;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    LineUpFileContent content = parseLineUpFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!content.brokenReason.empty()) {
        moveAside(content.brokenReason, document);
        return document;
    }
    document.json = std::move(content.json);
    if (content.newerFormat > 0) {
        document.readOnlyReason = "The line-ups file " + filePath() +
                                  " comes from a newer version of Kelto Ticks (format " +
                                  std::to_string(content.newerFormat) +
                                  "). It is kept as it is, and this version saves nothing to it.";
    }
    return document;
}

void LineUpFileStore::moveAside(const std::string& reason, Document& document) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    const QDir folder(qt(folder_));
    QString target = folder.filePath("lineups.broken-" + stamp + ".json");
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = folder.filePath("lineups.broken-" + stamp + "-" + QString::number(n) + ".json");
    }
    const std::string path = filePath();
    if (QFile::rename(qt(path), target)) {
        notices_.push_back("The line-ups file " + path + " " + reason + ". It was moved to " +
                           target.toStdString() + " and a new one is started.");
        return;
    }
    document.readOnlyReason = "The line-ups file " + path + " " + reason +
                              " and could not be moved aside. It is left as it is, and nothing "
                              "is saved until it is moved or removed.";
    if (stuckFileReported_ != document.readOnlyReason) {
        stuckFileReported_ = document.readOnlyReason;
        notices_.push_back(document.readOnlyReason);
    }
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
    QLockFile lock(qt(filePath() + ".lock"));
    if (!lock.tryLock(kLockWaitMilliseconds)) {
        return refused(lock.error() == QLockFile::LockFailedError
                           ? "The line-ups file is busy in another window; nothing was saved."
                           : "The data folder " + folder_ + " is not writable; nothing was saved.");
    }
    Document document = read();
    if (!document.readOnlyReason.empty()) {
        return refused(document.readOnlyReason);
    }
    if (std::string problem = edit(document.json); !problem.empty()) {
        return refused(std::move(problem));
    }
    return write(document.json);
}

std::vector<std::string> LineUpFileStore::names() {
    const Document document = read();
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
    Document document = read();
    const LineUpJson* entry = findEntry(document.json, name);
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
    const Document document = read();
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
