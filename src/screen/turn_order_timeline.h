#pragma once

#include <cstddef>
#include <optional>

#include "analysis/timeline_entry.h"
#include "model/battle.h"
#include "screen/timeline_strip.h"

namespace kt {

// The turn-order strip's side of the screen: the timeline of the battle as last shown, worked
// out afresh only when the battle or the strip's own controls changed, the chips' page in view,
// the view (chips or lanes) and the chip whose details are open.
class TurnOrderTimeline {
  public:
    // Binds the chips' taps (a tap opens the chip's details, a second tap or a tap elsewhere
    // closes them) and the arrows that page the chips. The strip gives way to `searchHint`, the
    // band that lies over it while a search box is open.
    TurnOrderTimeline(TimelineStripControls& controls, const Element& searchHint);
    TurnOrderTimeline(const TurnOrderTimeline&) = delete;
    TurnOrderTimeline& operator=(const TurnOrderTimeline&) = delete;

    // Brings the strip up to date with `battle`; costs a comparison when nothing changed.
    void refresh(const Battle& battle);
    // Back to the strip's start: its options as built, nothing looked at yet.
    void startOver();

    const Timeline& timeline() const { return timeline_; }
    std::size_t page() const { return page_; }

  private:
    // Where the strip's parts lie: when any of it changes, they are laid out anew.
    struct Layout {
        float chipAreaWidth = 0;
        Position lanesAt;
        Size lanesSize;
        bool lanes = false;
        std::size_t page = 0;
        bool operator==(const Layout&) const = default;
    };
    Layout layoutNow() const;
    void show(const Battle& battle);
    void switchView(bool lanes);
    void tap(std::size_t chip);
    void turnPage(int step);

    TimelineStripControls& controls_;
    const Element& searchHint_;
    std::optional<Battle> shownBattle_;
    TimelineOptions shownOptions_;
    Layout shownLayout_;
    Timeline timeline_;
    std::optional<std::size_t> openChip_;
    std::size_t page_ = 0;
    bool lanesShown_ = false;
};

}  // namespace kt
