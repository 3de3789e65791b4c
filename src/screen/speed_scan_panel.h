#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "analysis/speed_scan.h"
#include "analysis/tune_ranges.h"
#include "screen/speed_scan_panel_view.h"

namespace kt {

class KeltoTicks;

// The scan panel's behaviour. What the player saw is set-up data held by the battle
// (enemySightings); the panel reads its fields into it and shows the scan of the battle. Use
// types a fitting rune speed into the enemy's own row, whose handlers then run as after any
// edit.
class SpeedScanPanel {
  public:
    SpeedScanPanel(const SpeedScanControls& controls, KeltoTicks& calculator);
    SpeedScanPanel(const SpeedScanPanel&) = delete;
    SpeedScanPanel& operator=(const SpeedScanPanel&) = delete;

    void open();
    void close();
    // Closed, with empty fields, as built: the battle it reads has started over.
    void startOver();
    // Scans again when the battle changed since the results were shown, and shows them.
    void refresh();

  private:
    // The sighting the row's fields give: moved first when ticked, else a whole percentage
    // from 0 to 99; an empty field gives none, any other text keeps the one before.
    void readSighting(std::size_t letter);
    void use(std::size_t letter, bool swift);
    void show();

    SpeedScanControls controls_;
    KeltoTicks& calculator_;
    std::optional<std::pair<TuneInputs, EnemySightings>> scannedFor_;
    std::vector<EnemyScan> scans_;
};

}  // namespace kt
