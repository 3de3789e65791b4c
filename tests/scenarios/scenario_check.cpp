// Runs one scenario script through the script driver and checks the dump fields it must produce.
//
// Expectation lines: `<dump number> <path> <JSON value>` (path segments joined by '.', array
// positions as numbers), `exit <status>`, or `stderr <text that must appear>`; '#' starts a
// comment.
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "script/script_runner.h"
#include "support/memory_lineups.h"

namespace {

// Follows the path one segment at a time and returns a pointer into root, so the result is usable
// only while root lives. A missing key, an index out of range or a path that goes on below a plain
// value gives null. An empty path has no segments and yields root itself.
const nlohmann::json* walk(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* node = &root;
    std::stringstream segments(path);
    std::string segment;
    while (std::getline(segments, segment, '.')) {
        if (node->is_array()) {
            char* end = nullptr;
            const long i = std::strtol(segment.c_str(), &end, 10);
            // The number must use up the whole segment, so "1x" is no index.
            if (*end != '\0' || i < 0 || static_cast<std::size_t>(i) >= node->size()) {
                return nullptr;
            }
            node = &(*node)[static_cast<std::size_t>(i)];
        } else if (node->is_object() && node->contains(segment)) {
            node = &(*node)[segment];
        } else {
            return nullptr;
        }
    }
    return node;
}

// Numbers compare as doubles, so an expected 3 matches a dumped 3.0. Arrays apply the same rule
// element by element; everything else, objects included, uses the JSON library's own comparison.
bool equalValues(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number()) {
        return a.get<double>() == b.get<double>();
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!equalValues(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    return a == b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kt_scenario_check SCRIPT EXPECT\n";
        return 2;
    }
    if (const char* locale = std::getenv("KT_TEST_LOCALE")) {
        // Number texts must not follow the locale; without it installed nothing would be checked.
        if (std::setlocale(LC_ALL, locale) == nullptr) {
            std::cerr << "the locale " << locale << " is not installed on this machine\n";
            return 1;
        }
        std::locale::global(std::locale(locale));
    }
    std::ifstream script(argv[1]);
    std::ifstream expect(argv[2]);
    if (!script || !expect) {
        std::cerr << "cannot read " << (!script ? argv[1] : argv[2]) << '\n';
        return 2;
    }
    std::ostringstream out;
    std::ostringstream err;
    int status = 0;
    {
        // Each scenario starts without saved line-ups and leaves none behind.
        kt::test::MemoryLineUpStore lineUps;
        kt::ScriptRunner runner({}, out, err, {}, &lineUps);
        status = runner.run(script, argv[1]);
    }
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        dumps.push_back(nlohmann::json::parse(line));
    }

    int failures = 0;
    int expectedStatus = 0;
    std::string line;
    for (int number = 1; std::getline(expect, line); ++number) {
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        std::istringstream words(line.substr(first));
        std::string head;
        words >> head;
        std::string rest;
        std::getline(words, rest);
        rest.erase(0, rest.find_first_not_of(" \t"));
        if (head == "exit") {
            expectedStatus = std::atoi(rest.c_str());
            continue;
        }
        if (head == "stderr") {
            if (err.str().find(rest) == std::string::npos) {
                std::cerr << argv[2] << ':' << number << ": stderr lacks \"" << rest << "\"\n";
                ++failures;
            }
            continue;
        }
        const int dump = std::atoi(head.c_str());
        const auto blank = rest.find_first_of(" \t");
        const std::string path = rest.substr(0, blank);
        const std::string wanted = blank == std::string::npos ? "" : rest.substr(blank + 1);
        if (dump < 1 || static_cast<std::size_t>(dump) > dumps.size()) {
            std::cerr << argv[2] << ':' << number << ": no dump " << head << " (" << dumps.size()
                      << " written)\n";
            ++failures;
            continue;
        }
        nlohmann::json expected;
        try {
            expected = nlohmann::json::parse(wanted);
        } catch (const std::exception& e) {
            std::cerr << argv[2] << ':' << number << ": bad expected value: " << e.what() << '\n';
            ++failures;
            continue;
        }
        const nlohmann::json* actual = walk(dumps[static_cast<std::size_t>(dump - 1)], path);
        if (actual == nullptr) {
            std::cerr << argv[2] << ':' << number << ": dump " << dump << " has no " << path
                      << '\n';
            ++failures;
        } else if (!equalValues(*actual, expected)) {
            std::cerr << argv[2] << ':' << number << ": dump " << dump << ' ' << path << " is "
                      << actual->dump() << ", expected " << expected.dump() << '\n';
            ++failures;
        }
    }
    if (status != expectedStatus) {
        std::cerr << argv[1] << ": exit status " << status << ", expected " << expectedStatus
                  << '\n'
                  << err.str();
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
