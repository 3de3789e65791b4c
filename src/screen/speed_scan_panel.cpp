#include "screen/speed_scan_panel.h"

#include "analysis/tune_reasons.h"
#include "kelto_ticks.h"
#include "model/number_text.h"
#include "screen/scan_words.h"

namespace kt {

namespace {

SlotId enemySlot(std::size_t letter) {
    return slotOf(Side::Enemy, letter);
}

}  // namespace

SpeedScanPanel::SpeedScanPanel(const SpeedScanControls& controls, KeltoTicks& calculator)
    : controls_(controls), calculator_(calculator) {
    controls_.openButton->onClick = [this] { open(); };
    controls_.closeButton->onClick = [this] { close(); };
    for (std::size_t letter = 0; letter < kSlotsPerSide; ++letter) {
        SpeedScanRowControls& row = controls_.rows[letter];
        row.seenInput->onTextChanged = [this, letter] { readSighting(letter); };
        row.movedFirstToggle->onChanged = [this, letter](bool) { readSighting(letter); };
        row.useButton->onClick = [this, letter] { use(letter, false); };
        row.useSwiftButton->onClick = [this, letter] { use(letter, true); };
    }
    refresh();
}

void SpeedScanPanel::open() {
    refresh();
    controls_.panel->show();
}

void SpeedScanPanel::close() {
    controls_.panel->hide();
}

void SpeedScanPanel::startOver() {
    for (SpeedScanRowControls& row : controls_.rows) {
        row.seenInput->setTextWithoutNotify({});
        row.seenInput->setInvalid(false);
        row.movedFirstToggle->setOnWithoutNotify(false);
    }
    scannedFor_.reset();
    close();
    refresh();
}

void SpeedScanPanel::readSighting(std::size_t letter) {
    const SpeedScanRowControls& row = controls_.rows[letter];
    std::optional<BarSighting>& seen = calculator_.battle.enemySightings[letter];
    const std::string& text = row.seenInput->text();
    const auto percent = parseInt32(text);
    const bool isPercent = percent && *percent >= 0 && *percent <= kHighestSeenPercent;
    // The window outlines a text that is not used, as it does in every number field.
    row.seenInput->setInvalid(!text.empty() && !isPercent);
    if (row.movedFirstToggle->on()) {
        seen = BarSighting::moved();
    } else if (text.empty()) {
        seen.reset();
    } else if (isPercent) {
        seen = BarSighting::bar(*percent);
    } else if (seen && seen->movedFirst) {
        // The tick is off again and the field holds no percentage.
        seen.reset();
    }
    refresh();
}

void SpeedScanPanel::use(std::size_t letter, bool swift) {
    refresh();
    const SlotId slot = enemySlot(letter);
    for (const EnemyScan& scan : scans_) {
        if (scan.slot != slot) {
            continue;
        }
        if (const auto rune = runeToUse(scan, swift)) {
            SlotControls& row = calculator_.controls().slot(slot);
            row.swiftSetCheck->setOn(swift);
            row.runeSpeedInput->setText(std::to_string(*rune));
        }
    }
    refresh();
}

void SpeedScanPanel::refresh() {
    const Battle& battle = calculator_.battle;
    auto inputs = std::pair{tuneInputsOf(battle), battle.enemySightings};
    if (scannedFor_ != inputs) {
        scannedFor_ = std::move(inputs);
        scans_ = scanEnemySpeeds(battle);
    }
    show();
}

void SpeedScanPanel::show() {
    const Battle& battle = calculator_.battle;
    for (std::size_t letter = 0; letter < kSlotsPerSide; ++letter) {
        SpeedScanRowControls& row = controls_.rows[letter];
        const SlotId slot = enemySlot(letter);
        row.name->setText(std::string(1, letterOf(slot)) + " \u00b7 " + monsterName(battle, slot));
        const EnemyScan* scan = nullptr;
        for (const EnemyScan& s : scans_) {
            if (s.slot == slot) {
                scan = &s;
            }
        }
        row.result->setText(scan != nullptr ? scanWords(*scan) : "Nothing seen entered.");
        row.useButton->setInteractive(scan != nullptr && runeToUse(*scan, false).has_value());
        row.useSwiftButton->setInteractive(scan != nullptr && runeToUse(*scan, true).has_value());
    }
}

}  // namespace kt
