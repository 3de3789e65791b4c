#include "screen/speed_scan_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/screen_fixture.h"

namespace kt::test {
namespace {

// One user step on enemy slot B's line of the scan panel.
struct Step {
    std::optional<std::string> text;  // typed into the bar field
    std::optional<bool> movedFirst;   // the tick set
};

struct SightingCase {
    const char* name;
    std::vector<Step> steps;
    std::optional<BarSighting> seen;  // what the battle holds for slot B after them
    bool invalid;                     // the field's text is not used, and so outlined
};

class SpeedScanPanelTest : public ScreenTest, public ::testing::WithParamInterface<SightingCase> {
  protected:
    Element& find(const std::string& name) { return *session().tree().find(name); }
};

TEST_P(SpeedScanPanelTest, TheFieldsGiveTheSighting) {
    auto& field = static_cast<TextInput&>(find("enemyPlayerBScanSeenInput"));
    auto& tick = static_cast<Toggle&>(find("enemyPlayerBScanMovedFirstToggle"));
    static_cast<Button&>(find("EnemyScanButton")).click();
    for (const Step& step : GetParam().steps) {
        if (step.text) {
            field.setText(*step.text);
        }
        if (step.movedFirst) {
            tick.setOn(*step.movedFirst);
        }
    }
    EXPECT_EQ(kt().battle.enemySightings[1], GetParam().seen);
    EXPECT_EQ(field.invalid(), GetParam().invalid);
    for (std::size_t other : {0u, 2u, 3u}) {
        EXPECT_FALSE(kt().battle.enemySightings[other]) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedScanPanelTest,
    ::testing::Values(
        SightingCase{"Percent", {{"47", {}}}, BarSighting::bar(47), false},
        SightingCase{"Bounds", {{"0", {}}, {"99", {}}}, BarSighting::bar(99), false},
        SightingCase{
            "OutOfRangeKeepsTheLast", {{"47", {}}, {"100", {}}}, BarSighting::bar(47), true},
        SightingCase{
            "JunkKeepsTheLast", {{"47", {}}, {"4x", {}}, {"-1", {}}}, BarSighting::bar(47), true},
        SightingCase{"EmptyFieldIsNothingSeen", {{"47", {}}, {"", {}}}, std::nullopt, false},
        SightingCase{"MovedFirstOverridesTheField", {{"47", true}}, BarSighting::moved(), false},
        SightingCase{"UntickedTheFieldCountsAgain",
                     {{"47", true}, {{}, false}},
                     BarSighting::bar(47),
                     false},
        SightingCase{
            "UntickedWithJunkIsNothingSeen", {{"junk", true}, {{}, false}}, std::nullopt, true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kt::test
