#include "script/scan_dump.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "simulation/battle_effects.h"

namespace kt {
namespace {

std::string dumped(const Battle& battle) {
    JsonWriter w;
    w.beginObject();
    writeScanMember(w, battle);
    w.endObject();
    return w.str();
}

// Arena mode, unit 1 at 300 (5 ticks to its turn), enemy slot B with base speed 52.
Battle arenaBattle() {
    Battle b;
    b.RTA = false;
    b.slot(SlotId::PA).runeSpeed = 300;
    b.slot(SlotId::EPB).baseSpeed = 52;
    b.side(Side::Enemy).towerPercent = 0;
    updateCombatSpeeds(b);
    return b;
}

TEST(ScanDumpTest, AbsentWithoutSightings) {
    EXPECT_EQ(dumped(arenaBattle()), "{}");
}

TEST(ScanDumpTest, OneObjectPerSightingWithOpenEndsAsNull) {
    Battle b = arenaBattle();
    b.enemySightings[1] = BarSighting::bar(35);
    b.enemySightings[2] = BarSighting::moved();
    const nlohmann::json scan = nlohmann::json::parse(dumped(b))["scan"];
    EXPECT_EQ(scan, nlohmann::json::parse(R"([
        {"slot": "EPB", "seen": 35, "combat": [[100, 102]],
         "rune": {"plain": [[48, 50]], "swift": [[49, 51]]}, "reason": ""},
        {"slot": "EPC", "seen": "first", "combat": [[301, null]],
         "rune": {"plain": [[301, null]], "swift": [[302, null]]}, "reason": ""}])"));
}

TEST(ScanDumpTest, NothingFitsGivesEmptyListsAndTheReason) {
    Battle b = arenaBattle();
    b.enemySightings[1] = BarSighting::bar(5);
    const nlohmann::json entry = nlohmann::json::parse(dumped(b))["scan"][0];
    EXPECT_EQ(entry["combat"], nlohmann::json::parse("[[15, 17]]"));
    EXPECT_EQ(entry["rune"]["plain"], nlohmann::json::array());
    EXPECT_EQ(entry["rune"]["swift"], nlohmann::json::array());
    EXPECT_NE(entry["reason"], "");
}

}  // namespace
}  // namespace kt
