#include "system/portable_lineup_file_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLockFile>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>

#include "child_process.h"
#include "support/sample_lineups.h"
#include "system/lineup_file_store.h"

namespace kt {
namespace {

// The store of builds without Qt keeps the Qt store's file: both are given the same file and
// the same calls, and must answer, write and move aside alike.

struct StartingFile {
    const char* what;
    std::string content;      // none: no file
    std::string folder = {};  // a folder of this name in the data folder, when not empty
};

void PrintTo(const StartingFile& c, std::ostream* os) {
    *os << c.what;
}

// Everything a store answers and leaves behind, with its folder and the time stamps of moved
// files written alike.
std::unique_ptr<LineUpStore> makeStore(bool portable, const std::string& folder) {
    if (portable) {
        return std::make_unique<PortableLineUpFileStore>(folder);
    }
    return std::make_unique<LineUpFileStore>(folder);
}

std::string transcript(const StartingFile& start, bool portable) {
    test::TempFolder folder;
    const std::string file = folder.file("lineups.json");
    if (!start.folder.empty()) {
        std::filesystem::create_directory(folder.file(start.folder));
    }
    if (!start.content.empty()) {
        test::writeFile(file, start.content);
    }
    std::ostringstream out;
    const auto result = [&](const StoreResult& r) { out << r.ok << ' ' << r.message << '\n'; };
    const auto loaded = [&](const StoredLineUp& r) {
        out << (r.lineUp ? r.lineUp == test::sampleLineUp() : -1) << ' ' << r.message;
        for (const std::string& warning : r.warnings) {
            out << " | " << warning;
        }
        out << '\n';
    };
    const auto notices = [&](LineUpStore& store) {
        for (const std::string& notice : store.takeNotices()) {
            out << "notice " << notice << '\n';
        }
    };
    {
        const std::unique_ptr<LineUpStore> made = makeStore(portable, folder.path());
        LineUpStore& store = *made;
        for (const std::string& name : store.names()) {
            out << "name " << name << '\n';
        }
        notices(store);
        loaded(store.load("old"));
        loaded(store.loadLast());
        result(store.save("team", test::sampleLineUp()));
        result(store.save("bad\nname", LineUp{}));
        result(store.rename("team", "old"));
        result(store.rename("missing", "other"));
        result(store.save("team", LineUp{}));
        result(store.rename("team", "old"));
        result(store.saveLast(test::sampleLineUp()));
        loaded(store.loadLast());
        result(store.remove("team"));
        result(store.remove("team"));
        loaded(store.load("old"));
        notices(store);
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        files.push_back(name + (entry.is_directory() ? "/" : " " + test::readFile(entry.path())));
    }
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        out << "file " << f << '\n';
    }
    std::string text = out.str();
    for (std::size_t at; (at = text.find(folder.path())) != std::string::npos;) {
        text.replace(at, folder.path().size(), "FOLDER");
    }
    return std::regex_replace(text, std::regex("broken-[0-9]{8}-[0-9]{6}"), "broken-STAMP");
}

class PortableStoreAgrees : public ::testing::TestWithParam<StartingFile> {};

TEST_P(PortableStoreAgrees, WithTheQtStore) {
    EXPECT_EQ(transcript(GetParam(), true), transcript(GetParam(), false));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PortableStoreAgrees,
    ::testing::Values(
        StartingFile{"NoFile", ""},
        StartingFile{"SavedLineUps",
                     R"({"format": 1, "lineUps": [{"name": "old", "mode": "Arena"}, 3,
                        {"name": "old"}], "extra": [1, {"a": null}]})"},
        StartingFile{"MembersOfTheWrongType",
                     R"({"format": 1, "lineUps": [{"name": "old", "mode": 5, "slots": []}],
                        "lastSetUp": {"sides": 1}})"},
        StartingFile{"CutShort", R"({"format": 1, "lineUps": [)"},
        StartingFile{"NotAnObject", "[1, 2]"}, StartingFile{"NotUtf8", "{\"a\": \"\xff\"}"},
        StartingFile{"NestedTooDeep", std::string(70, '[') + std::string(70, ']')},
        StartingFile{"NewerFormat", R"({"format": 2, "lineUps": [{"name": "old"}]})"},
        StartingFile{"FolderInItsPlace", "", "lineups.json"},
        StartingFile{"LockIsAFolder", R"({"format": 1, "lineUps": [{"name": "old"}]})",
                     "lineups.json.lock"}),
    [](const auto& test) { return std::string(test.param.what); });

TEST(PortableLineUpFileStore, WaitsForTheQtStoresLockAndThenRefusesAsBusy) {
    test::TempFolder folder;
    QLockFile held(QString::fromStdString(folder.file("lineups.json.lock")));
    ASSERT_TRUE(held.tryLock(0));
    PortableLineUpFileStore store(folder.path());
    EXPECT_EQ(store.save("team", LineUp{}).message,
              "The line-ups file is busy in another window; nothing was saved.");
    held.unlock();
    EXPECT_TRUE(store.save("team", LineUp{}).ok);
    EXPECT_THAT(LineUpFileStore(folder.path()).names(), ::testing::ElementsAre("team"));
}

}  // namespace
}  // namespace kt
