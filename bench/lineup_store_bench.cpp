#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "system/lineup_document.h"
#include "system/lineup_file_store.h"

namespace kt {
namespace {

// A folder holding a line-ups file of `entries` saved line-ups (about 1.6 KB each), removed at
// the end.
class LargeFile {
  public:
    explicit LargeFile(int entries) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kt-store-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder_ = pattern;
        LineUpJson document = freshLineUpDocument();
        for (int i = 0; i < entries; ++i) {
            LineUpJson entry{{"name", "team " + std::to_string(i)}};
            writeLineUpJson(LineUp{}, entry);
            document["lineUps"].push_back(std::move(entry));
        }
        text_ = document.dump(2) + "\n";
        std::ofstream(folder_ + "/lineups.json") << text_;
    }
    ~LargeFile() { std::filesystem::remove_all(folder_); }
    LargeFile(const LargeFile&) = delete;
    LargeFile& operator=(const LargeFile&) = delete;

    const std::string& folder() const { return folder_; }
    const std::string& text() const { return text_; }

  private:
    std::string folder_;
    std::string text_;
};

constexpr int kEntries = 5000;  // about 8 MB

// What every read of a changed file costs: checking and parsing its bytes.
void BM_ParseLargeLineUpFile(benchmark::State& state) {
    const LargeFile file(kEntries);
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseLineUpFile(file.text()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(file.text().size()));
}
BENCHMARK(BM_ParseLargeLineUpFile)->Unit(benchmark::kMillisecond);

// The list again, the file unchanged since the last read: the parsed file is kept.
void BM_NamesOfAnUnchangedLargeFile(benchmark::State& state) {
    const LargeFile file(kEntries);
    LineUpFileStore store(file.folder());
    store.names();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.names());
    }
}
BENCHMARK(BM_NamesOfAnUnchangedLargeFile)->Unit(benchmark::kMillisecond);

// A save into the large file, then the list: one parse per change.
void BM_SaveThenNamesOnALargeFile(benchmark::State& state) {
    const LargeFile file(kEntries);
    LineUpFileStore store(file.folder());
    for (auto _ : state) {
        store.save("team 1", LineUp{});
        benchmark::DoNotOptimize(store.names());
    }
}
BENCHMARK(BM_SaveThenNamesOnALargeFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kt
