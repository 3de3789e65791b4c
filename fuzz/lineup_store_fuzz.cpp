// The line-up store over any file: the fuzzer's bytes are lineups.json, and the store lists,
// loads, saves, renames and removes over it. Whatever the bytes, nothing crashes, a file moved
// aside keeps every byte, and a save that reports success is found afterwards.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "system/lineup_file_store.h"

namespace {

const std::string& folder() {
    static const std::string path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kt-store-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return pattern;
    }();
    return path;
}

void check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path at(folder());
    for (const auto& entry : std::filesystem::directory_iterator(at)) {
        std::filesystem::remove_all(entry.path());
    }
    std::ofstream(at / "lineups.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    kt::LineUpFileStore store(folder());
    const std::vector<std::string> names = store.names();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const auto& entry : std::filesystem::directory_iterator(at)) {
        if (entry.path().filename().string().rfind("lineups.broken-", 0) == 0) {
            std::ifstream moved(entry.path(), std::ios::binary);
            check(std::string(std::istreambuf_iterator<char>(moved), {}) == bytes);
        }
    }
    for (const std::string& name : names) {
        store.load(name);
    }
    store.loadLast();
    const kt::StoreResult saved = store.save("fuzz", kt::LineUp{});
    if (saved.ok) {
        const std::vector<std::string> after = kt::LineUpFileStore(folder()).names();
        check(std::find(after.begin(), after.end(), "fuzz") != after.end());
    }
    if (!names.empty()) {
        store.rename(names.front(), "fuzz renamed");
        store.remove(names.back());
    }
    store.saveLast(kt::LineUp{});
    store.takeNotices();
    return 0;
}
