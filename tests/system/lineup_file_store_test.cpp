#include "system/lineup_file_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QSaveFile>
#include <QString>
#include <chrono>
#include <filesystem>
#include <future>
#include <sstream>
#include <thread>

#include "child_process.h"
#include "support/sample_lineups.h"

namespace kt {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::SizeIs;

class LineUpFileStoreTest : public ::testing::Test {
  protected:
    std::string file() const { return folder_.file("lineups.json"); }
    // A new store for each call, so nothing an earlier one holds in memory can answer for the
    // file.
    LineUpFileStore store() const { return LineUpFileStore(folder_.path()); }

    // The files of the folder other than the line-ups file and its lock.
    std::vector<std::string> otherFiles() const {
        // What turns up here was either moved aside or left over from a write. The iterator gives
        // no fixed order, so callers check that there is a single name before they use front().
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            const std::string name = entry.path().filename().string();
            if (name != "lineups.json" && name != "lineups.json.lock") {
                names.push_back(name);
            }
        }
        return names;
    }

    LineUpJson fileJson() const { return LineUpJson::parse(test::readFile(file())); }

    test::TempFolder folder_;
};

TEST_F(LineUpFileStoreTest, EveryFieldComesBackFromTheFile) {
    ASSERT_TRUE(store().save("sample", test::sampleLineUp()).ok);
    const StoredLineUp read = store().load("sample");
    ASSERT_TRUE(read.lineUp) << read.message;
    EXPECT_EQ(*read.lineUp, test::sampleLineUp());
    EXPECT_THAT(read.warnings, IsEmpty());

    // Each edit is applied to a fresh LineUp, so a member missed in writing or reading is reported
    // by its field name. That name also serves as the line-up's name, and all of them collect in
    // the same file.
    for (const test::FieldEdit& edit : test::everyFieldEdit()) {
        LineUp lineUp;
        edit.apply(lineUp);
        ASSERT_TRUE(store().save(edit.field, lineUp).ok) << edit.field;
        EXPECT_EQ(store().load(edit.field).lineUp, lineUp) << edit.field;
    }
}

TEST_F(LineUpFileStoreTest, TheFileReadsAsDocumented) {
    LineUp lineUp;
    lineUp.slot(SlotId::PA) = {test::monster("Tiana"), "120", true};
    // Widened to a double, 0.1f would print as 0.10000000149011612, which the text check at the
    // end tells apart from 0.1.
    lineUp.side(Side::Enemy).surgeValue = 0.1f;
    ASSERT_TRUE(store().save("Arena", lineUp).ok);

    const LineUpJson json = fileJson();
    EXPECT_EQ(json["format"], 1);
    ASSERT_THAT(json["lineUps"], SizeIs(1));
    const LineUpJson& entry = json["lineUps"][0];
    EXPECT_EQ(entry["name"], "Arena");
    EXPECT_EQ(entry["slots"]["PA"],
              LineUpJson::parse(R"({"monster": 482, "runeSpeed": "120", "swiftSet": true})"));
    // What the test did not set is written too, with its start value: monster 0 here, then tower
    // 15 and mode RTA.
    EXPECT_EQ(entry["slots"]["PB"]["monster"], 0);
    EXPECT_EQ(entry["sides"]["player"]["tower"], 15);
    EXPECT_EQ(entry["mode"], "RTA");
    // A float is written as its shortest text, not as the double it widens to.
    EXPECT_THAT(test::readFile(file()), HasSubstr("\"surgeValue\": 0.1,"));
}

TEST_F(LineUpFileStoreTest, NamesSaveOverRenameAndRemove) {
    LineUpFileStore lineUps = store();
    LineUp arena;
    arena.mode = BattleMode::Arena;
    ASSERT_TRUE(lineUps.save("Guild war", LineUp{}).ok);
    ASSERT_TRUE(lineUps.save("Arena", arena).ok);
    // Saving under a name in use replaces that entry where it stands, so Guild war stays ahead of
    // Arena. A rename keeps the entry's place as well.
    ASSERT_TRUE(lineUps.save("Guild war", arena).ok);
    EXPECT_THAT(lineUps.names(), ElementsAre("Guild war", "Arena"));
    EXPECT_EQ(lineUps.load("Guild war").lineUp, arena);

    EXPECT_THAT(lineUps.rename("Arena", "Guild war").message,
                "A line-up named \"Guild war\" exists already.");
    ASSERT_TRUE(lineUps.rename("Arena", "Arena (old)").ok);
    EXPECT_THAT(lineUps.names(), ElementsAre("Guild war", "Arena (old)"));
    ASSERT_TRUE(lineUps.remove("Guild war").ok);
    EXPECT_THAT(lineUps.names(), ElementsAre("Arena (old)"));

    EXPECT_EQ(lineUps.remove("Guild war").message, "No line-up is named \"Guild war\".");
    EXPECT_EQ(lineUps.load("Guild war").message, "No line-up is named \"Guild war\".");
    EXPECT_FALSE(lineUps.load("Guild war").lineUp);
    EXPECT_EQ(lineUps.save("", LineUp{}).message, "Not saved: a line-up needs a name.");
    // A leading space is refused, and so is the byte 0xFF below, which never occurs in UTF-8.
    EXPECT_FALSE(lineUps.rename("Arena (old)", " x").ok);
    EXPECT_EQ(lineUps.save("bad \xff byte", LineUp{}).message,
              "Not saved: a line-up name must be UTF-8 text without NUL.");
}

TEST_F(LineUpFileStoreTest, TheLastSetUpIsKeptApartFromTheNames) {
    EXPECT_FALSE(store().loadLast().lineUp);
    ASSERT_TRUE(store().saveLast(test::sampleLineUp()).ok);
    EXPECT_EQ(store().loadLast().lineUp, test::sampleLineUp());
    EXPECT_THAT(store().names(), IsEmpty());
}

// Both stores work on one file, so each change must start from what is on disk, not from what that
// store saw last. If the first one kept its own view, saving c would bring back a, which the
// second had renamed to a2. For the last set-up the later save wins, so both read b.
TEST_F(LineUpFileStoreTest, TwoStoresSavingInTurnLoseNothing) {
    LineUpFileStore first = store();
    LineUpFileStore second = store();
    LineUp a;
    a.slot(SlotId::PA).runeSpeed = "1";
    LineUp b;
    b.slot(SlotId::PA).runeSpeed = "2";
    ASSERT_TRUE(first.save("a", a).ok);
    ASSERT_TRUE(second.save("b", b).ok);
    ASSERT_TRUE(first.saveLast(a).ok);
    ASSERT_TRUE(second.rename("a", "a2").ok);
    ASSERT_TRUE(first.save("c", LineUp{}).ok);
    ASSERT_TRUE(second.saveLast(b).ok);

    for (LineUpFileStore* lineUps : {&first, &second}) {
        EXPECT_THAT(lineUps->names(), ElementsAre("a2", "b", "c"));
        EXPECT_EQ(lineUps->load("a2").lineUp, a);
        EXPECT_EQ(lineUps->load("b").lineUp, b);
        EXPECT_EQ(lineUps->loadLast().lineUp, b);
    }
    EXPECT_NO_THROW(fileJson());
    // Neither a temporary file nor a file set aside as broken may remain.
    EXPECT_THAT(otherFiles(), IsEmpty());
}

TEST_F(LineUpFileStoreTest, AReadWaitsForAChangeUnderWayInAnotherStore) {
    ASSERT_TRUE(store().save("before", LineUp{}).ok);
    LineUpFileStore lineUps = store();
    EXPECT_THAT(lineUps.names(), ElementsAre("before"));

    // Another store's change: it holds the lock a while before it replaces the file.
    std::promise<void> locked;
    std::thread writer([&] {
        QLockFile lock(QString::fromStdString(file() + ".lock"));
        const bool taken = lock.tryLock(0);
        locked.set_value();
        EXPECT_TRUE(taken);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        test::writeFile(file(), R"({"format": 1, "lineUps": [{"name": "after"}]})");
    });
    locked.get_future().wait();
    EXPECT_THAT(lineUps.names(), ElementsAre("after"));
    writer.join();
}

// A save has to write its values into the entry already in the file instead of replacing it, or
// note, rank and colour would be gone. The list member that is not an object is passed over but
// keeps its place at index 1, and removing Other leaves two entries.
TEST_F(LineUpFileStoreTest, UnknownMembersSurviveARewrite) {
    test::writeFile(file(), R"({
  "format": 1,
  "savedBy": "a later build",
  "lineUps": [
    {"name": "Arena", "note": "vs. guild", "slots": {"PA": {"monster": 3, "rank": 1}},
     "sides": {"player": {"tower": 4, "colour": "red"}}, "mode": "RTA"},
    "not a line-up",
    {"name": "Other", "mode": "Arena"}
  ],
  "lastSetUp": {"mode": "Arena", "window": [10, 20]}
})");
    LineUp lineUp = *store().load("Arena").lineUp;
    EXPECT_EQ(lineUp.slot(SlotId::PA).monster, 3);
    EXPECT_EQ(lineUp.side(Side::Player).towerPercent, 4);
    lineUp.slot(SlotId::PA).monster = 5;
    ASSERT_TRUE(store().save("Arena", lineUp).ok);
    // The default LineUp turns the stored mode from Arena to RTA, while window stays beside it.
    ASSERT_TRUE(store().saveLast(LineUp{}).ok);
    ASSERT_TRUE(store().remove("Other").ok);

    const LineUpJson json = fileJson();
    EXPECT_EQ(json["savedBy"], "a later build");
    EXPECT_EQ(json["lineUps"][0]["note"], "vs. guild");
    EXPECT_EQ(json["lineUps"][0]["slots"]["PA"]["rank"], 1);
    EXPECT_EQ(json["lineUps"][0]["slots"]["PA"]["monster"], 5);
    EXPECT_EQ(json["lineUps"][0]["sides"]["player"]["colour"], "red");
    EXPECT_EQ(json["lineUps"][1], "not a line-up");
    EXPECT_THAT(json["lineUps"], SizeIs(2));
    EXPECT_EQ(json["lastSetUp"]["window"], LineUpJson::parse("[10, 20]"));
    EXPECT_EQ(json["lastSetUp"]["mode"], "RTA");
}

// A bad member costs only itself, and the rest of the line-up still loads. PC, a list, gets one
// warning for the whole slot. The warnings do not follow the file's order: leaderPercent comes
// last in the enemy object but is reported first. 99999999999 is refused in the same words as 2.5;
// it lies beyond the 32-bit limit of 2147483647.
TEST_F(LineUpFileStoreTest, MembersOfTheWrongTypeReadAsStartValuesWithAWarning) {
    test::writeFile(file(), R"({"format": 1, "lineUps": [{"name": "odd",
      "slots": {"PA": {"monster": "Tiana", "runeSpeed": 120, "swiftSet": "yes"},
                "PB": {"monster": 600}, "PC": [], "PD": {"monster": null}},
      "sides": {"enemy": {"tower": 20, "buffDuration": 2.5, "surgeValue": "lots",
                          "leaderPercent": 99999999999}},
      "mode": "PvE"}]})");
    const StoredLineUp read = store().load("odd");
    ASSERT_TRUE(read.lineUp);
    EXPECT_THAT(read.warnings,
                ElementsAre("line-up \"odd\": slots.PA.monster: is not a roster index or null; "
                            "the start value is used",
                            "line-up \"odd\": slots.PA.runeSpeed: is not a text; the start value "
                            "is used",
                            "line-up \"odd\": slots.PA.swiftSet: is not true or false; the start "
                            "value is used",
                            "line-up \"odd\": slots.PC: is not an object; the start value is used",
                            "line-up \"odd\": sides.enemy.leaderPercent: is not a whole number; "
                            "the start value is used",
                            "line-up \"odd\": sides.enemy.buffDuration: is not a whole number; "
                            "the start value is used",
                            "line-up \"odd\": sides.enemy.surgeValue: is not a number; the start "
                            "value is used",
                            "line-up \"odd\": mode: is not \"RTA\" or \"Arena\"; the start value "
                            "is used"));
    // Values of the right type but outside what the screen offers are the screen's to judge; a
    // null monster, from a file of the time a slot could hold none, is the first monster.
    LineUp expected;
    expected.slot(SlotId::PB).monster = 600;
    expected.side(Side::Enemy).towerPercent = 20;
    EXPECT_EQ(*read.lineUp, expected);
    // 600 and 20 came through the load without a warning, and the check for the screen then gives
    // two.
    EXPECT_THAT(checkedForScreen(*read.lineUp).warnings, SizeIs(2));
}

// The name becomes the test's suffix, the content is the file's exact bytes, and the reason is the
// middle part of the expected notice.
struct BrokenFile {
    std::string name;
    std::string content;
    std::string reason;
};

// GoogleTest finds this by its argument type and prints the name instead of the struct's raw
// bytes.
void PrintTo(const BrokenFile& c, std::ostream* out) {
    *out << c.name;
}

class LineUpFileStoreBrokenFile : public LineUpFileStoreTest,
                                  public ::testing::WithParamInterface<BrokenFile> {};

// The first read, here names(), causes the move. takeNotices hands the notices over and empties
// the list, so the call after the save finds nothing new. The moved copy is compared before and
// after that save to show that the new file leaves it alone.
TEST_P(LineUpFileStoreBrokenFile, IsMovedAsideOnceAndNeverOverwritten) {
    test::writeFile(file(), GetParam().content);
    LineUpFileStore lineUps = store();

    EXPECT_THAT(lineUps.names(), IsEmpty());
    const std::vector<std::string> notices = lineUps.takeNotices();
    ASSERT_THAT(otherFiles(), SizeIs(1));
    const std::string moved = otherFiles().front();
    EXPECT_THAT(moved, MatchesRegex(R"(lineups\.broken-[0-9]{8}-[0-9]{6}\.json)"));
    EXPECT_EQ(test::readFile(folder_.file(moved)), GetParam().content);
    EXPECT_THAT(notices, ElementsAre("The line-ups file " + file() + " " + GetParam().reason +
                                     ". It was moved to " + folder_.file(moved) +
                                     " and a new one is started."));

    ASSERT_TRUE(lineUps.save("new", LineUp{}).ok);
    EXPECT_THAT(lineUps.names(), ElementsAre("new"));
    EXPECT_THAT(lineUps.takeNotices(), IsEmpty());
    EXPECT_EQ(test::readFile(folder_.file(moved)), GetParam().content);
}

// A valid line-ups file whose unknown member "x" brings it to `levels` levels of nesting.
std::string nestedFile(int levels) {
    const auto inner = static_cast<std::size_t>(levels - 1);
    return R"({"format": 1, "lineUps": [], "x": )" + std::string(inner, '[') +
           std::string(inner, ']') + "}";
}

// 79 characters long, so the half used below has 39 and breaks off inside the first name, after
// "kep".
const std::string kWholeFile =
    R"({"format": 1, "lineUps": [{"name": "kept", "mode": "Arena"}, {"name": "lost"}]})";

INSTANTIATE_TEST_SUITE_P(
    Files, LineUpFileStoreBrokenFile,
    ::testing::Values(BrokenFile{"Garbage", "\x01\x02 not json",
                                 "is not valid JSON (perhaps cut short)"},
                      BrokenFile{"CutShortMidWrite", kWholeFile.substr(0, kWholeFile.size() / 2),
                                 "is not valid JSON (perhaps cut short)"},
                      BrokenFile{"Empty", "", "is not valid JSON (perhaps cut short)"},
                      BrokenFile{"NotUtf8", "{\"format\": 1, \"x\": \"\xff\"}",
                                 "is not valid JSON (perhaps cut short)"},
                      BrokenFile{"List", "[1, 2]", "does not hold a JSON object"},
                      BrokenFile{"NoFormat", R"({"lineUps": []})", "has no format number"},
                      BrokenFile{"LineUpsNotAList", R"({"format": 1, "lineUps": {}})",
                                 "has a \"lineUps\" member that is not a list"},
                      BrokenFile{"OneLevelTooDeep", nestedFile(65),
                                 "nests lists or objects deeper than 64 levels"},
                      BrokenFile{"NestedBeyondAnyStack", nestedFile(100'000),
                                 "nests lists or objects deeper than 64 levels"}),
    [](const auto& test) { return test.param.name; });

TEST_F(LineUpFileStoreTest, AFileAtTheNestingLimitIsKeptThroughARewrite) {
    // Brackets inside texts are not nesting.
    std::string content = nestedFile(64);
    content.insert(content.size() - 1, R"(, "y": "[[[[{{{{\"[[[[")");
    test::writeFile(file(), content);
    ASSERT_TRUE(store().save("team", LineUp{}).ok);
    EXPECT_THAT(store().names(), ElementsAre("team"));
    EXPECT_EQ(fileJson()["x"], LineUpJson::parse(content)["x"]);
    EXPECT_THAT(store().takeNotices(), IsEmpty());
    EXPECT_THAT(otherFiles(), IsEmpty());
}

TEST_F(LineUpFileStoreTest, AWriteCutShortLeavesThePreviousFileWhole) {
    ASSERT_TRUE(store().save("kept", test::sampleLineUp()).ok);
    const std::string before = test::readFile(file());

    // A writer that dies half-way through its atomic write.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // QSaveFile writes to a temporary file and renames it over the target only in commit(),
        // which is not called here, so the half-written text does not reach lineups.json.
        QSaveFile partial(QString::fromStdString(file()));
        if (partial.open(QIODevice::WriteOnly)) {
            partial.write("{\"format\": 1, \"lineUps\": [");
            partial.flush();
        }
        // Ends the child without running destructors, much as a killed process would end, and
        // keeps it from going on with the parent's tests.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    EXPECT_EQ(test::readFile(file()), before);
    EXPECT_EQ(store().load("kept").lineUp, test::sampleLineUp());
    ASSERT_TRUE(store().save("after", LineUp{}).ok);
    EXPECT_THAT(store().names(), ElementsAre("kept", "after"));
    EXPECT_THAT(store().takeNotices(), IsEmpty());
}

TEST_F(LineUpFileStoreTest, ProcessesReadingAndSavingOverABrokenFileKeepEverySave) {
    constexpr int kProcesses = 12;
    constexpr int kSavesEach = 5;
    // Cut short only at its end, so that reading it takes long enough for others to save.
    const std::string broken =
        R"({"format": 1, "lineUps": [], "x": [)" + std::string(4'000'000, '0') + ", ";
    test::writeFile(file(), broken);
    const test::TempFolder results;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(start[1]);
            char go = 0;
            // Every process starts at once, when the pipe closes.
            [[maybe_unused]] const ssize_t ignored = ::read(start[0], &go, 1);
            LineUpFileStore lineUps(folder_.path());
            std::string saved;
            for (int k = 0; k < kSavesEach; ++k) {
                const std::string name = std::to_string(p) + "-" + std::to_string(k);
                lineUps.names();
                lineUps.load("0-0");
                lineUps.loadLast();
                if (lineUps.save(name, LineUp{}).ok) {
                    saved += name + "\n";
                }
            }
            test::writeFile(results.file(std::to_string(p)), saved);
            _exit(0);
        }
        children.push_back(child);
    }
    close(start[0]);
    close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const std::vector<std::string> names = store().names();
    int savedCount = 0;
    for (int p = 0; p < kProcesses; ++p) {
        std::istringstream saved(test::readFile(results.file(std::to_string(p))));
        for (std::string name; std::getline(saved, name); ++savedCount) {
            EXPECT_THAT(names, Contains(name));
        }
    }
    EXPECT_GT(savedCount, 0);
    ASSERT_THAT(otherFiles(), SizeIs(1));
    EXPECT_EQ(test::readFile(folder_.file(otherFiles().front())), broken);
}

TEST_F(LineUpFileStoreTest, AnUnwritableDataFolderRefusesSavingAndLosesNothing) {
    test::writeFile(folder_.file("plain"), "a regular file");
    // A folder below a regular file cannot be made even by root, whereas a missing write
    // permission would not stop root.
    const std::string below = folder_.file("plain") + "/KeltoTicks";
    LineUpFileStore lineUps(below);

    EXPECT_THAT(lineUps.names(), IsEmpty());
    EXPECT_FALSE(lineUps.loadLast().lineUp);
    const std::string message =
        "The data folder " + below + " cannot be created; nothing was saved.";
    EXPECT_EQ(lineUps.save("team", LineUp{}).message, message);
    EXPECT_EQ(lineUps.saveLast(LineUp{}).message, message);
    EXPECT_FALSE(lineUps.remove("team").ok);
    EXPECT_THAT(lineUps.takeNotices(), IsEmpty());
    EXPECT_EQ(test::readFile(folder_.file("plain")), "a regular file");
}

// Format 2 is above the 1 that this store writes. Names and known members can still be read, but
// all four changing calls return the same message and leave the file as it was, byte for byte.
// Unlike a broken file, it is not moved aside.
TEST_F(LineUpFileStoreTest, AFileFromANewerFormatIsReadButNeverWritten) {
    const std::string newer =
        R"({"format": 2, "lineUps": [{"name": "future", "mode": "Arena", "ranks": [1]}]})";
    test::writeFile(file(), newer);
    LineUpFileStore lineUps = store();

    EXPECT_THAT(lineUps.names(), ElementsAre("future"));
    ASSERT_TRUE(lineUps.load("future").lineUp);
    EXPECT_EQ(lineUps.load("future").lineUp->mode, BattleMode::Arena);

    const std::string message = "The line-ups file " + file() +
                                " comes from a newer version of Kelto Ticks (format 2). It is "
                                "kept as it is, and this version saves nothing to it.";
    EXPECT_EQ(lineUps.save("mine", LineUp{}).message, message);
    EXPECT_EQ(lineUps.rename("future", "past").message, message);
    EXPECT_EQ(lineUps.remove("future").message, message);
    EXPECT_EQ(lineUps.saveLast(LineUp{}).message, message);
    EXPECT_EQ(test::readFile(file()), newer);
    EXPECT_THAT(otherFiles(), IsEmpty());
}

TEST_F(LineUpFileStoreTest, ALockThatIsAFolderIsNamedAsTheReasonNothingIsSaved) {
    ASSERT_TRUE(store().save("kept", LineUp{}).ok);
    std::filesystem::create_directory(file() + ".lock");
    LineUpFileStore lineUps = store();
    EXPECT_EQ(lineUps.save("team", LineUp{}).message,
              "The lock file " + file() +
                  ".lock is a folder, so no window can take it; nothing was saved until it is "
                  "removed.");
    EXPECT_THAT(lineUps.names(), ElementsAre("kept"));
}

TEST_F(LineUpFileStoreTest, AMessageQuotesALongNameCutShort) {
    const std::string name(1'000'000, 'n');
    EXPECT_EQ(store().load(name).message, "No line-up is named \"" + std::string(80, 'n') + "…\".");
}

// A directory under the file's name is treated like a broken file: it is moved as a whole, so its
// contents are found under the new name, and saving works again afterwards.
TEST_F(LineUpFileStoreTest, AFolderInTheFilesPlaceIsMovedAsideWithItsContents) {
    std::filesystem::create_directory(file());
    test::writeFile(file() + "/inside", "x");
    LineUpFileStore lineUps = store();
    EXPECT_THAT(lineUps.names(), IsEmpty());
    EXPECT_THAT(lineUps.takeNotices(), ElementsAre(HasSubstr("cannot be read. It was moved to")));
    ASSERT_THAT(otherFiles(), SizeIs(1));
    EXPECT_EQ(test::readFile(folder_.file(otherFiles().front()) + "/inside"), "x");
    EXPECT_TRUE(lineUps.save("team", LineUp{}).ok);
}

}  // namespace
}  // namespace kt
