#include "screen/turn_order_timeline.h"

#include "analysis/timeline.h"

namespace kt {

TurnOrderTimeline::TurnOrderTimeline(TimelineStripControls& controls, const Element& searchHint)
    : controls_(controls), searchHint_(searchHint) {
    for (std::size_t k = 0; k < controls_.chips.size(); ++k) {
        controls_.chips[k].chip->onClick = [this, k] { tap(k); };
    }
}

void TurnOrderTimeline::refresh(const Battle& battle) {
    controls_.strip->setShown(!searchHint_.shown());
    const TimelineOptions options = timelineOptions(controls_);
    if (shownBattle_ && options == shownOptions_ && *shownBattle_ == battle) {
        return;
    }
    timeline_ = lookAhead(battle, options);
    shownBattle_ = battle;
    shownOptions_ = options;
    // Only a run past its start-up has a turn that it is at.
    showTimeline(controls_, timeline_, options.length, battle.running && battle.maxCalcCompleted);
    if (openChip_ && *openChip_ >= timeline_.entries.size()) {
        openChip_.reset();
    }
    showTimelineDetail(controls_, openChip_);
}

void TurnOrderTimeline::tap(std::size_t chip) {
    openChip_ = openChip_ == chip ? std::nullopt : std::optional<std::size_t>(chip);
    showTimelineDetail(controls_, openChip_);
}

}  // namespace kt
