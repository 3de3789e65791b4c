/*
 * Times a whole script run, from building the runner to the last key, where the script's final
 * command types 200,000 sevens into one text field. Both benchmarks share one routine and differ
 * only in the field and in the clicks that come before the typing.
 */
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "script/script_runner.h"

namespace {

// `keys` costs what is typed, not its square: a field that is full takes each further key in
// constant time.
void typeLongText(benchmark::State& state, const std::string& prelude, const char* field) {
    const std::string script = prelude + "keys " + field + ' ' +
                               std::string(static_cast<std::size_t>(state.range(0)), '7');
    for (auto _ : state) {
        std::ostringstream out, err;
        kt::ScriptRunner runner({}, out, err);
        std::istringstream in(script);
        benchmark::DoNotOptimize(runner.run(in));
    }
    // Each key counts as one item, so the reported rate stays comparable if the length changes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_KeysIntoNumberField(benchmark::State& state) {
    typeLongText(state, "", "playerARuneSpeedInput");
}
BENCHMARK(BM_KeysIntoNumberField)->Arg(200'000)->Unit(benchmark::kMillisecond);

void BM_KeysIntoFeedbackMessage(benchmark::State& state) {
    typeLongText(state, "click InfoPageMainFunctionButton\nclick ContactFormButton\n",
                 "ContactMessageInput");
}
BENCHMARK(BM_KeysIntoFeedbackMessage)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace
