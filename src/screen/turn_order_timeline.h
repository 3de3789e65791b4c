#pragma once

#include <cstddef>
#include <optional>

#include "analysis/timeline_entry.h"
#include "model/battle.h"
#include "screen/timeline_strip.h"

namespace kt {

// The turn-order strip's side of the screen: the timeline of the battle as last shown, worked
// out afresh only when the battle or the strip's own controls changed, and the chip whose
// details are open.
class TurnOrderTimeline {
  public:
    // Binds the chips' taps: a tap opens the chip's details, a second tap closes them. The strip
    // gives way to `searchHint`, the band that lies over it while a search box is open.
    TurnOrderTimeline(TimelineStripControls& controls, const Element& searchHint);
    TurnOrderTimeline(const TurnOrderTimeline&) = delete;
    TurnOrderTimeline& operator=(const TurnOrderTimeline&) = delete;

    // Brings the strip up to date with `battle`; costs a comparison when nothing changed.
    void refresh(const Battle& battle);
    const Timeline& timeline() const { return timeline_; }

  private:
    void tap(std::size_t chip);

    TimelineStripControls& controls_;
    const Element& searchHint_;
    std::optional<Battle> shownBattle_;
    TimelineOptions shownOptions_;
    Timeline timeline_;
    std::optional<std::size_t> openChip_;
};

}  // namespace kt
