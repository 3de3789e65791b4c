#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

#include "screen/calculator_session.h"
#include "screen/name_search.h"

namespace {

// The texts a user's keystrokes produce when typing every one-, two- and three-letter prefix of
// the roster's names key by key: the box emptied, then one letter, two letters, three letters.
std::vector<std::string> keystrokeTexts() {
    std::set<std::string> prefixes;
    for (std::string_view name : kt::roster().MonNamesArray) {
        prefixes.emplace(name.substr(0, 3));
    }
    std::vector<std::string> texts;
    for (const std::string& prefix : prefixes) {
        texts.emplace_back();
        for (std::size_t n = 1; n <= prefix.size(); ++n) {
            texts.push_back(prefix.substr(0, n));
        }
    }
    return texts;
}

// One keystroke in a slot's search box: the whole search with its list rebuild and the pick,
// which sets the monster and recalculates and re-ranks the side.
void BM_SearchPerKeystroke(benchmark::State& state) {
    const auto texts = keystrokeTexts();
    kt::CalculatorSession session;
    session.start();
    kt::TextInput& box = *session.screen().controls.slot(kt::SlotId::PA).searchBox;
    session.screen().controls.slot(kt::SlotId::PA).searchButton->click();
    std::size_t next = 0;
    for (auto _ : state) {
        box.setText(texts[next]);
        next = next + 1 == texts.size() ? 0 : next + 1;
        benchmark::DoNotOptimize(session.calculator().screen.matches(kt::SlotId::PA).data());
        session.log().takeLines();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["keystrokes"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_SearchPerKeystroke);

// The matching alone, for the same keystrokes (an empty box searches nothing).
void BM_NameMatchingPerKeystroke(benchmark::State& state) {
    auto texts = keystrokeTexts();
    std::erase(texts, std::string());
    std::size_t next = 0;
    for (auto _ : state) {
        auto found = kt::namesContaining(texts[next], kt::roster().MonNamesArray);
        benchmark::DoNotOptimize(found.data());
        next = next + 1 == texts.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NameMatchingPerKeystroke);

}  // namespace
