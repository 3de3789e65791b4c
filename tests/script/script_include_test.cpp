#include "script/script_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace kt {
namespace {

// A folder of script files, removed with the fixture.
class ScriptFolder {
  public:
    ScriptFolder() {
        // A folder of its own: the same test may run at once under another locale.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kt-include-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder for the scripts");
        }
        root_ = pattern;
    }
    ~ScriptFolder() { std::filesystem::remove_all(root_); }

    void write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    std::filesystem::path path(const std::string& name) const { return root_ / name; }

  private:
    std::filesystem::path root_;
};

struct Played {
    int status;
    std::vector<nlohmann::json> dumps;
    std::string err;
};

Played playFile(const ScriptFolder& folder, const std::string& name, ScriptOptions options = {}) {
    std::ostringstream out, err;
    ScriptRunner runner(options, out, err);
    std::ifstream in(folder.path(name));
    Played run{runner.run(in, folder.path(name)), {}, err.str()};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        run.dumps.push_back(nlohmann::json::parse(line));
    }
    return run;
}

std::string runeSpeedOf(const nlohmann::json& dump, const std::string& field) {
    return dump.at("controls").at(field).at("text").get<std::string>();
}

TEST(ScriptInclude, PlaysTheIncludedLinesInPlaceFromTheIncludingFilesFolder) {
    const ScriptFolder folder;
    folder.write("top.kts",
                 "type playerARuneSpeedInput 1\ninclude setup/units.kts\ndump\n"
                 "type playerDRuneSpeedInput 4\ndump\n");
    // Nested: named from setup/, not from the top script's folder.
    folder.write("setup/units.kts",
                 "# the middle units\ntype playerBRuneSpeedInput 2\ninclude more/last.kts\n");
    folder.write("setup/more/last.kts", "type playerCRuneSpeedInput 3\n");
    const Played run = playFile(folder, "top.kts");
    ASSERT_EQ(run.status, kScriptOk) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(runeSpeedOf(run.dumps[0], "playerARuneSpeedInput"), "1");
    EXPECT_EQ(runeSpeedOf(run.dumps[0], "playerBRuneSpeedInput"), "2");
    EXPECT_EQ(runeSpeedOf(run.dumps[0], "playerCRuneSpeedInput"), "3");
    EXPECT_EQ(runeSpeedOf(run.dumps[1], "playerDRuneSpeedInput"), "4");
}

TEST(ScriptInclude, AFileIncludedTwiceInTurnIsNoCycle) {
    const ScriptFolder folder;
    folder.write("top.kts", "include one.kts\ninclude one.kts\ndump\n");
    folder.write("one.kts", "frame\n");
    const Played run = playFile(folder, "top.kts");
    EXPECT_EQ(run.status, kScriptOk) << run.err;
    EXPECT_EQ(run.dumps.size(), 1u);
}

struct BadIncludeCase {
    const char* name;
    std::map<std::string, std::string> files;  // top.kts is played
    const char* message;                       // the whole of standard error
};

class BadIncludes : public ::testing::TestWithParam<BadIncludeCase> {};

// A bad include stops the whole run as a malformed line does, naming the file and the line.
TEST_P(BadIncludes, StopTheRunWithStatusTwoNamingTheFileAndLine) {
    const ScriptFolder folder;
    for (const auto& [path, text] : GetParam().files) {
        folder.write(path, text);
    }
    for (const bool strict : {false, true}) {
        const Played run = playFile(folder, "top.kts", {.strict = strict});
        EXPECT_EQ(run.status, kScriptMalformed) << run.err;
        EXPECT_EQ(run.dumps.size(), 1u) << "nothing after the bad line runs";
        EXPECT_EQ(run.err, GetParam().message);
    }
}

std::map<std::string, std::string> chainOf(int files) {
    std::map<std::string, std::string> chain{{"top.kts", "dump\ninclude d1.kts\ndump\n"}};
    for (int i = 1; i <= files; ++i) {
        chain["d" + std::to_string(i) + ".kts"] = "include d" + std::to_string(i + 1) + ".kts\n";
    }
    return chain;
}

// Each file includes the next one a hundred times: ten thousand files and more for one line.
std::map<std::string, std::string> includeBomb() {
    std::string a, b;
    for (int i = 0; i < 100; ++i) {
        a += "include b.kts\n";
        b += "include c.kts\n";
    }
    return {{"top.kts", "dump\ninclude a.kts\ndump\n"},
            {"a.kts", a},
            {"b.kts", b},
            {"c.kts", "frame\n"}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadIncludes,
    ::testing::Values(
        BadIncludeCase{"Missing",
                       {{"top.kts", "dump\ninclude setup/none.kts\ndump\n"}},
                       "line 2: cannot read setup/none.kts: include setup/none.kts\n"},
        BadIncludeCase{"Folder",
                       {{"top.kts", "dump\ninclude setup\ndump\n"}, {"setup/a.kts", ""}},
                       "line 2: cannot read setup: it is a directory: include setup\n"},
        BadIncludeCase{"NoName",
                       {{"top.kts", "dump\ninclude  \ndump\n"}},
                       "line 2: expected include FILE: include\n"},
        BadIncludeCase{
            "MissingInANestedFile",
            {{"top.kts", "dump\ninclude a/b.kts\ndump\n"}, {"a/b.kts", "\ninclude c.kts\n"}},
            "a/b.kts line 2: cannot read a/c.kts: include c.kts\n"},
        BadIncludeCase{"MalformedLineInAnIncludedFile",
                       {{"top.kts", "dump\ninclude a/b.kts\ndump\n"}, {"a/b.kts", "frame\njump\n"}},
                       "a/b.kts line 2: unknown command jump: jump\n"},
        BadIncludeCase{"Cycle",
                       {{"top.kts", "dump\ninclude a.kts\ndump\n"},
                        {"a.kts", "include b.kts\n"},
                        {"b.kts", "include ./a.kts\n"}},
                       "b.kts line 1: include cycle: a.kts is already being played: include "
                       "./a.kts\n"},
        BadIncludeCase{"TheTopScriptItself",
                       {{"top.kts", "dump\ninclude setup/../top.kts\ndump\n"}},
                       "line 2: include cycle: top.kts is already being played: include "
                       "setup/../top.kts\n"},
        BadIncludeCase{"DeeperThanTheLimit", chainOf(9),
                       "d8.kts line 1: included files nest more than 8 deep: include d9.kts\n"},
        BadIncludeCase{"TooManyInOneRun", includeBomb(),
                       "a.kts line 100: more than 10000 included files in one run: include "
                       "b.kts\n"},
        BadIncludeCase{"AboveTheScriptsFolder",
                       {{"top.kts", "dump\ninclude a/../../top.kts\ndump\n"}},
                       "line 2: the included file is outside the script's folder: include "
                       "a/../../top.kts\n"},
        BadIncludeCase{"FromTheRoot",
                       {{"top.kts", "dump\ninclude /dev/null\ndump\n"}},
                       "line 2: an included file is named from the script's folder, not from the "
                       "root: include /dev/null\n"}),
    [](const ::testing::TestParamInfo<BadIncludeCase>& c) { return std::string(c.param.name); });

TEST(ScriptInclude, ChainsUpToTheLimitPlay) {
    const ScriptFolder folder;
    auto chain = chainOf(7);
    chain["d8.kts"] = "frame\n";
    for (const auto& [path, text] : chain) {
        folder.write(path, text);
    }
    const Played run = playFile(folder, "top.kts");
    EXPECT_EQ(run.status, kScriptOk) << run.err;
    EXPECT_EQ(run.dumps.size(), 2u);
}

// A refused line in an included file is refused as anywhere else: the run goes on, or with
// --strict stops with status three.
TEST(ScriptInclude, ARefusedLineInAnIncludedFileStopsOnlyAStrictRun) {
    const ScriptFolder folder;
    folder.write("top.kts", "include a.kts\ndump\n");
    folder.write("a.kts", "load nothing-saved\n");
    const Played lenient = playFile(folder, "top.kts");
    EXPECT_EQ(lenient.status, kScriptOk);
    EXPECT_EQ(lenient.dumps.size(), 1u);
    EXPECT_EQ(lenient.err.rfind("a.kts line 1: refused: ", 0), 0u) << lenient.err;
    const Played strict = playFile(folder, "top.kts", {.strict = true});
    EXPECT_EQ(strict.status, kScriptRefused);
    EXPECT_EQ(strict.dumps.size(), 0u);
    EXPECT_EQ(strict.err, lenient.err);
}

}  // namespace
}  // namespace kt
