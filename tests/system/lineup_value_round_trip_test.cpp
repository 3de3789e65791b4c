#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "child_process.h"
#include "model/lineup_text.h"
#include "model/number_field_text.h"
#include "screen/calculator_session.h"
#include "screen/lineup_entry.h"
#include "system/lineup_file_store.h"

namespace kt {
namespace {

// The edges of the float range, then random finite floats spread over every exponent.
std::vector<float> valuesToTry(std::size_t count) {
    using limits = std::numeric_limits<float>;
    std::vector<float> values = {limits::max(),
                                 -limits::max(),
                                 3.4e38f,
                                 -3e38f,
                                 limits::denorm_min(),
                                 -limits::denorm_min(),
                                 0x1.fffffcp-127f,
                                 limits::min(),
                                 -0.0f,
                                 0.0f,
                                 1e-40f,
                                 0.1f,
                                 1e30f,
                                 -123456.789f};
    std::mt19937 random(2026);
    while (values.size() < count) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    return values;
}

// Line-ups holding `count` values, four each as their surge and purge values.
std::vector<LineUp> lineUpsOfValues(std::size_t count = 600) {
    const std::vector<float> values = valuesToTry(count);
    std::vector<LineUp> lineUps;
    for (std::size_t i = 0; i + 3 < values.size(); i += 4) {
        LineUp lineUp;
        lineUp.side(Side::Player).surgeValue = values[i];
        lineUp.side(Side::Player).purgeValue = values[i + 1];
        lineUp.side(Side::Enemy).surgeValue = values[i + 2];
        lineUp.side(Side::Enemy).purgeValue = values[i + 3];
        lineUps.push_back(lineUp);
    }
    return lineUps;
}

// Every value the same float, bit for bit: -0 is not 0.
void expectSameValues(const LineUp& read, const LineUp& written, const std::string& how) {
    for (Side s : kBothSides) {
        for (const auto member : {&SideSetUp::surgeValue, &SideSetUp::purgeValue}) {
            const float want = written.side(s).*member;
            const float got = read.side(s).*member;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(want))
                << how << ": " << numberFieldText(want) << " came back as " << numberFieldText(got);
        }
    }
}

TEST(LineUpValueRoundTrip, SaveThenLoadKeepsEveryFloat) {
    const test::TempFolder folder;
    LineUpFileStore store(folder.path());
    // Each save writes the file through to the disk: fewer values than elsewhere.
    for (const LineUp& lineUp : lineUpsOfValues(120)) {
        ASSERT_TRUE(store.save("values", lineUp).ok);
        const StoredLineUp read = LineUpFileStore(folder.path()).load("values");
        ASSERT_TRUE(read.lineUp) << read.message;
        expectSameValues(*read.lineUp, lineUp, "save and load");
    }
}

TEST(LineUpValueRoundTrip, CopyThenPasteKeepsEveryFloat) {
    for (const LineUp& lineUp : lineUpsOfValues()) {
        const std::string line = lineUpToText(lineUp);
        const LineUpTextResult read = lineUpFromText(line);
        ASSERT_TRUE(read.lineUp) << line << ": " << read.error;
        expectSameValues(*read.lineUp, lineUp, line);
    }
}

// A value entered on the screen shows a text that fits its field, counts as the same float,
// and is copied as the text the field shows.
TEST(LineUpValueRoundTrip, EnteringOnTheScreenKeepsEveryFloatAndCopiesWhatItShows) {
    for (const LineUp& lineUp : lineUpsOfValues()) {
        CalculatorSession session;
        session.start();
        enterLineUp(session.calculator(), lineUp);
        const LineUp shown = lineUpOf(session.calculator());
        expectSameValues(shown, lineUp, "entered on the screen");
        const std::string copied = lineUpToText(shown);
        for (Side s : kBothSides) {
            const SideControls& fields = session.screen().controls.side(s);
            for (const auto& [letter, field] :
                 {std::pair{'S', fields.surgeValueInput}, {'P', fields.purgeValueInput}}) {
                const std::string& text = field->text();
                EXPECT_LE(text.size(), kNumberFieldLength) << text;
                EXPECT_NE(copied.find('|' + std::string(1, letter) + text + '|'), std::string::npos)
                    << copied << " does not hold " << text;
            }
        }
    }
}

}  // namespace
}  // namespace kt
