#include "screen/turn_order_timeline.h"

#include <algorithm>

#include "analysis/timeline.h"

namespace kt {

namespace {

bool overlaps(const Element& a, Position at, Size size) {
    const Position p = a.position();
    return p.x < at.x + size.width && at.x < p.x + a.size().width && p.y < at.y + size.height &&
           at.y < p.y + a.size().height;
}

}  // namespace

TurnOrderTimeline::TurnOrderTimeline(TimelineStripControls& controls, const Element& searchHint)
    : controls_(controls), searchHint_(searchHint) {
    for (std::size_t k = 0; k < controls_.chips.size(); ++k) {
        controls_.chips[k].chip->onClick = [this, k] { tap(k); };
    }
    controls_.detailCloser->onClick = [this] {
        openChip_.reset();
        showTimelineDetail(controls_, openChip_);
    };
    controls_.pageBack->onClick = [this] { turnPage(-1); };
    controls_.pageOn->onClick = [this] { turnPage(1); };
}

void TurnOrderTimeline::startOver() {
    controls_.length->setValueWithoutNotify(kTimelineDefaultLength - kTimelineMinLength);
    controls_.playSkills->setOnWithoutNotify(true);
    controls_.lanesView->setOnWithoutNotify(false);
    if (lanesShown_) {
        switchView(false);
    }
    shownBattle_.reset();
    shownOptions_ = {};
    shownLayout_ = {};
    timeline_ = {};
    openChip_.reset();
    page_ = 0;
    showTimelineDetail(controls_, openChip_);
    controls_.detailText->setText({});
    // As built: nothing shows until the strip first looks ahead.
    controls_.strip->show();
    for (TimelineChipControls& chip : controls_.chips) {
        chip.chip->hide();
    }
    for (Element* part : std::initializer_list<Element*>{controls_.nowMark, controls_.limitMark,
                                                         controls_.pageBack, controls_.pageOn}) {
        part->hide();
    }
}

TurnOrderTimeline::Layout TurnOrderTimeline::layoutNow() const {
    const Element& enemy = *controls_.enemySide;
    return {controls_.chipArea->size().width, enemy.position(), enemy.size(),
            controls_.lanesView->on(), page_};
}

void TurnOrderTimeline::refresh(const Battle& battle) {
    controls_.strip->setShown(!searchHint_.shown());
    const TimelineOptions options = timelineOptions(controls_);
    const bool sameBattle = shownBattle_ && options == shownOptions_ && *shownBattle_ == battle;
    if (sameBattle && layoutNow() == shownLayout_) {
        return;
    }
    if (!sameBattle) {
        // Restart ends the run the details spoke of; the chips start again at their first page.
        if (shownBattle_ && shownBattle_->running && !battle.running) {
            openChip_.reset();
            page_ = 0;
        }
        timeline_ = lookAhead(battle, options);
        shownBattle_ = battle;
        shownOptions_ = options;
    }
    show(battle);
}

void TurnOrderTimeline::show(const Battle& battle) {
    const int length = shownOptions_.length;
    const ChipLayout chips = chipLayout(controls_.chipArea->size().width, length);
    page_ = std::min(page_, pageCount(chips, length) - 1);
    if (controls_.lanesView->on() != lanesShown_) {
        switchView(controls_.lanesView->on());
    }
    // Only a run past its start-up has a turn that it is at.
    const bool runPhase = battle.running && battle.maxCalcCompleted;
    if (lanesShown_) {
        markTimelineTurns(controls_, timeline_, length, runPhase);
        const Element& enemy = *controls_.enemySide;
        const bool atTurn =
            runPhase && !timeline_.entries.empty() && timeline_.entries[0].turn == 0;
        showTimelineLanes(controls_.lanes, timeline_, battle, enemy.position(), enemy.size(),
                          atTurn);
        // A skill button that would lie on the lanes waits until the enemy team is back.
        Element& holder = *controls_.skillHolder;
        holder.setShown(!overlaps(holder, enemy.position(), enemy.size()));
    } else {
        showTimeline(controls_, timeline_, length, runPhase, page_);
    }
    if (openChip_ && *openChip_ >= timeline_.entries.size()) {
        openChip_.reset();
    }
    showTimelineDetail(controls_, openChip_);
    shownLayout_ = layoutNow();
}

void TurnOrderTimeline::switchView(bool lanes) {
    lanesShown_ = lanes;
    // The lanes take the enemy team's place; the chips' details belong to the chips.
    controls_.enemySide->setShown(!lanes);
    controls_.chipArea->setShown(!lanes);
    if (lanes) {
        addTimelineLaneParts(controls_.lanes);
    }
    controls_.lanes.panel->setShown(lanes);
    if (!lanes) {
        controls_.skillHolder->show();
    }
    openChip_.reset();
}

void TurnOrderTimeline::tap(std::size_t chip) {
    openChip_ = openChip_ == chip ? std::nullopt : std::optional<std::size_t>(chip);
    showTimelineDetail(controls_, openChip_);
}

void TurnOrderTimeline::turnPage(int step) {
    const ChipLayout chips = chipLayout(controls_.chipArea->size().width, shownOptions_.length);
    const std::size_t last = pageCount(chips, shownOptions_.length) - 1;
    page_ = step < 0 ? (page_ == 0 ? 0 : page_ - 1) : std::min(last, page_ + 1);
    if (shownBattle_) {
        show(*shownBattle_);
    }
}

}  // namespace kt
