#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "analysis/tune_range.h"
#include "model/battle.h"
#include "screen/screen_controls.h"
#include "screen/screen_state.h"

namespace kt {

// The analysis results the screen shows beside the battle.
struct ShownAnalysis {
    const std::array<float, 3>& runeSpeedRequired;  // ranked units 2, 3 and 4
    const TuneRanges& tune;
    TuneOpponent tuneOpponent;
    // Changes whenever `tune` is found again, so that the lines are written only then.
    std::uint64_t tuneGeneration;
};

// Brings the controls that show the battle up to date from the battle, the screen's own state
// and the analysis results. It only writes controls, and only those whose shown value differs:
// it never changes the battle, never runs a handler (a toggle is set without its event), and an
// unchanged input costs a comparison. No handler writes the controls it writes.
class ScreenRender {
  public:
    explicit ScreenRender(ScreenControls& controls) : controls_(controls) {}
    ScreenRender(const ScreenRender&) = delete;
    ScreenRender& operator=(const ScreenRender&) = delete;

    // Everything but the bars' progress: speeds, effects, turn counts, rows, the phase's
    // controls, switching, the skill button, the mode, the panels of a run and the analysis.
    void render(const Battle& battle, const ScreenState& screen, const ShownAnalysis& analysis);
    // The screen started over: the bars' texts are written again and the tune lines wait for
    // their ranges to be found anew.
    void startOver() {
        barTextsShown_ = false;
        shownTune_.reset();
    }
    // The bars of a run as they stand: a run-phase frame shows them. True when a text changed.
    bool renderBars(const Battle& battle);

  private:
    void renderPhase(bool running);
    void renderUnit(SlotId id, const UnitSlot& unit, EffectCounts counts);
    void renderEffectAvailability(const Battle& battle, bool shown);
    void renderSwitching(const ScreenState& screen);
    void renderSkills(const ScreenState& screen);
    void renderRuneRequirements(const ScreenState& screen, const ShownAnalysis& analysis);
    void renderTuneLines(const Battle& battle, const ScreenState& screen,
                         const ShownAnalysis& analysis);
    bool renderBar(SlotId id, float bar);

    // What a unit's row last showed, so that an unchanged number is not formatted again.
    struct ShownUnit {
        std::uint32_t baseSpeed = 0xFFFF'FFFFu;  // a NaN pattern that no speed holds
        std::uint32_t combatSpeed = 0xFFFF'FFFFu;
        int buffCount = -1;
        int debuffCount = -1;
    };
    struct ShownBar {
        std::uint32_t bits = 0xFFFF'FFFFu;
        std::uint64_t textRevision = 0;  // the label's revision after the text was last written
        std::uint32_t fillBits = 0xFFFF'FFFFu;  // the bar the gauges were last filled for
    };
    struct ShownTune {
        std::uint64_t generation = 0;
        TuneOpponent opponent = TuneOpponent::Enemy;
        std::array<float, kSlotCount> typed{};
        // The player's row places while they are held, when the lines follow the rows.
        std::optional<std::array<std::size_t, kSlotsPerSide>> heldPlaces;
        bool operator==(const ShownTune&) const = default;
    };

    ScreenControls& controls_;
    std::optional<bool> shownPhase_;
    std::array<ShownUnit, kSlotCount> shownUnits_{};
    std::array<ShownBar, kSlotCount> shownBars_{};
    bool barTextsShown_ = false;
    std::optional<ShownTune> shownTune_;
};

}  // namespace kt
