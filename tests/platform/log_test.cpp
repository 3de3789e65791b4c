/*
 * Pins how Log buffers: a sink receives each message, while the kept lines are capped at
 * kMaxKeptLines and the take calls hand out what is kept and empty it.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>

namespace kt {
namespace {

TEST(Log, KeepsTheLatestLinesOfEachKindAndCountsWhatItDropped) {
    Log log;
    int sunk = 0;
    log.setSink([&](bool, const std::string&) { ++sunk; });
    const std::size_t extra = 25;
    for (std::size_t i = 0; i < Log::kMaxKeptLines + extra; ++i) {
        log.line("line " + std::to_string(i));
    }
    log.warning("careful");
    EXPECT_EQ(sunk, static_cast<int>(Log::kMaxKeptLines + extra + 1)) << "the sink sees them all";
    const auto lines = log.takeLines();
    ASSERT_EQ(lines.size(), Log::kMaxKeptLines);
    EXPECT_EQ(lines.front(), "line " + std::to_string(extra));
    EXPECT_EQ(lines.back(), "line " + std::to_string(Log::kMaxKeptLines + extra - 1));
    EXPECT_EQ(log.takeWarnings(), std::vector<std::string>{"careful"});
    EXPECT_EQ(log.takeDropped(), extra);
    // Taking the count also resets it to zero.
    EXPECT_EQ(log.takeDropped(), 0u);
    log.line("again");
    EXPECT_EQ(log.takeLines(), std::vector<std::string>{"again"});
}

}  // namespace
}  // namespace kt
