#include "web/narrow_arrangement.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kt {

namespace {

constexpr float kPortraitWidth = kScreenSize.width;
constexpr float kPortraitHeight = kScreenSize.height;

// Lines of 36 pixels, 4 apart; a row's lines start 5 pixels into it.
constexpr float kLine1 = 5;
constexpr float kLine2 = 45;
constexpr float kLine3 = 85;
constexpr float kLineHeight = 36;
constexpr float kRowX = 4;
constexpr float kRowWidth = NarrowArrangement::kWidth - 2 * kRowX;
constexpr float kRowHeight = 126;
constexpr float kRowPitch = kRowHeight + 4;
// A side's header takes two lines; the rows come under it.
constexpr float kHeaderHeight = 84;
constexpr float kSideHeight = kHeaderHeight + kSlotsPerSide * kRowPitch;
constexpr float kTopBarHeight = 84;
constexpr float kControlBarHeight = 182;
constexpr float kPlayerSideY = kTopBarHeight;
constexpr float kControlBarY = kPlayerSideY + kSideHeight;
constexpr float kEnemySideY = kControlBarY + kControlBarHeight;
constexpr float kHeight = kEnemySideY + kSideHeight;
// In a row: the tune line and the rune speed needed share the third line with Swift.
constexpr float kSwiftWidth = 72;
constexpr float kTuneX = 82;
// A tune line's small print may wrap to three lines where its line is narrow (unit 1's line
// held in a ranked row's place): its box takes them all, centred where the third line is.
constexpr float kTuneLineHeight = 42;
constexpr float kRightX = 256;
constexpr float kRightWidth = 92;
constexpr float kSkillSpotWidth = 88;
// The run buttons share the first line of the bar.
constexpr float kRunButtonWidth = 82;
// The strip's chips: across the narrow strip, under its line of controls.
constexpr float kStripY = 130;
constexpr float kChipAreaX = 8;
constexpr float kChipAreaY = 24;
constexpr float kChipAreaWidth = NarrowArrangement::kWidth - 2 * kChipAreaX;

// The panels laid over the whole screen keep their margins; what lies between them narrows. On
// the smallest phones the margins narrow instead, so that the panels' text wraps as it does on
// the others.
constexpr float kOverlayMargin = 24;
constexpr float kSmallestOverlayMargin = 8;

std::size_t indexAt(const std::array<Rect*, kSlotsPerSide>& spots, Position position) {
    for (std::size_t k = 0; k < spots.size(); ++k) {
        if (spots[k]->position() == position) {
            return k;
        }
    }
    return spots.size();
}

}  // namespace

float NarrowArrangement::widthFor(float viewportWidth) {
    return viewportWidth < kWidth ? kSmallestWidth : kWidth;
}

Size NarrowArrangement::size() const {
    return {width_, kHeight};
}

NarrowArrangement::NarrowArrangement(Screen& screen, float width)
    : screen_(screen),
      width_(width),
      across_(width / kWidth),
      overlayMargin_(width < kWidth ? kSmallestOverlayMargin : kOverlayMargin) {
    ElementTree& tree = screen.tree;
    ScreenControls& c = screen.controls;
    const auto named = [&](const std::string& name) -> Element& { return *tree.find(name); };

    plan(tree.root(), 0, 0, kWidth, kHeight);
    plan(named("TopBar"), 0, 0, kWidth, kTopBarHeight);
    plan(named("InfoPageMainFunctionButton"), 280, 8, 72, 32);
    plan(named("LineUpsButton"), 8, 44, 54, 32);
    plan(*c.rtaImage, 66, 47, 58, 26);
    plan(*c.arenaImage, 66, 47, 58, 26);
    plan(*c.hideTickSizeButtons, 128, 44, 116, 32);
    planChildren(*c.hideTickSizeButtons);
    plan(*c.hideAdvancedButton, 248, 44, 102, 32);
    plan(*c.hideSimpleButton, 248, 44, 102, 32);

    plan(named("PlayerSide"), 0, kPlayerSideY, kWidth, kSideHeight);
    plan(named("EnemySide"), 0, kEnemySideY, kWidth, kSideHeight);
    planRows(Side::Player);
    planRows(Side::Enemy);
    plan(named("EnemyScanButton"), 272, 44, 80, 36);
    // The third line's ends keep their widths (Swift its mark, RUNE NEEDED its caption); the
    // tune line between them takes what is left.
    const float rightX = kRowX + rightColumnX();
    for (std::size_t rank = 0; rank < kSlotsPerSide; ++rank) {
        const float y = kHeaderHeight + static_cast<float>(rank) * kRowPitch + kLine3;
        Label* tune = rank == 0 ? c.tune.unitOne : c.tune.ranked[rank - 1];
        const float tuneX = drawnIn(kRowX) + kTuneX;
        // The first row has no rune speed needed: its line keeps its width.
        const float tuneEnd = rank == 0 ? kRowX + kRightX : rightX - 4;
        planExactly(*tune, tuneX, y - (kTuneLineHeight - kLineHeight) / 2, tuneEnd - tuneX,
                    kTuneLineHeight);
        if (rank > 0) {
            planExactly(*c.runeRequirementLabels[rank - 1], rightX, y, kRightWidth, kLineHeight);
        }
    }

    plan(named("ControlBar"), 0, kControlBarY, kWidth, kControlBarHeight);
    const auto holder = [&](Element& e, float x, float y, float w) {
        plan(e, x, y, w, 44);
        for (const auto& child : e.children()) {
            plan(*child, 0, 0, w, 44);
        }
    };
    holder(*c.startHolder, 8, 8, 168);
    holder(*c.restartHolder, 8, 8, kRunButtonWidth);
    holder(*c.addTickHolder, 94, 8, kRunButtonWidth);
    holder(*c.addTurnHolder, 180, 8, kRunButtonWidth);
    holder(*c.playAsShownHolder, 266, 8, kWidth - 8 - 266);
    plan(*c.totalTurnCount, 244, 56, 108, 44);
    plan(*c.hideEnemyAutoBuildButtons, 180, 8, 170, 92);
    plan(*c.enemyAutoBuildButton, 0, 0, 170, 44);
    plan(*c.enemyAutoBuildAlikeButton, 0, 48, 170, 44);
    plan(*c.tune.opponentToggle, 8, 104, 250, 22);
    plan(*c.timeline.strip, 0, kStripY, kWidth, 52);
    plan(*c.timeline.chipArea, kChipAreaX, kChipAreaY, kChipAreaWidth, 28);
    plan(*c.searchHintText, 8, kStripY + 8, kWidth - 16, 36);
    // The search band takes the chips' place.
    plan(*c.searchInputBackGround, kChipAreaX, kControlBarY + kStripY + kChipAreaY, kChipAreaWidth,
         28);
    // A chip's details open below the enemy team's header, as in portrait.
    plan(*c.timeline.detail, 4, kEnemySideY + kHeaderHeight + 2, kWidth - 8, 56);
    plan(named("TimelineDetailBackground"), 0, 0, kWidth - 8, 56);
    plan(*c.timeline.detailText, 8, 2, kWidth - 24, 52);

    for (const char* overlay :
         {"infoPageMain", "EasyContactFormReference", "SpeedScanPanel", "LineUpPanel"}) {
        planOverlay(named(overlay), 0, 0);
    }
    // The help pages' text wraps to more lines: it takes the height the screen has gained.
    const float closeY = kHeight - 80;
    planExactly(*c.infoButtons[static_cast<std::size_t>(InfoButton::Close)], overlayMargin_, closeY,
                width_ - 2 * overlayMargin_, 56);
    for (std::size_t page = 0; page < kInfoPageCount; ++page) {
        planExactly(named("infoPage" + std::to_string(page) + "Text"), overlayMargin_, 72,
                    width_ - 2 * overlayMargin_, closeY - 16 - 72);
    }
}

float NarrowArrangement::drawnIn(float x) const {
    return std::round(x * across_);
}

float NarrowArrangement::rightColumnX() const {
    return drawnIn(kRowWidth) - (kRowWidth - kRightX);
}

void NarrowArrangement::plan(Element& e, float x, float y, float w, float h) {
    planExactly(e, drawnIn(x), y, drawnIn(w), h);
}

void NarrowArrangement::planExactly(Element& e, float x, float y, float w, float h) {
    // A later plan for the same element replaces the earlier one.
    for (Placement& p : narrow_) {
        if (p.element == &e) {
            p.position = {x, y};
            p.size = {w, h};
            return;
        }
    }
    portrait_.push_back({&e, e.position(), e.size()});
    narrow_.push_back({&e, {x, y}, {w, h}});
}

void NarrowArrangement::planChildren(Element& e) {
    for (const auto& child : e.children()) {
        plan(*child, child->position().x, child->position().y, child->size().width,
             child->size().height);
    }
}

float NarrowArrangement::overlayX(float x) const {
    if (x <= kOverlayMargin) {
        return x * overlayMargin_ / kOverlayMargin;
    }
    if (x >= kPortraitWidth - kOverlayMargin) {
        return width_ - (kPortraitWidth - x) * overlayMargin_ / kOverlayMargin;
    }
    const float scale = (width_ - 2 * overlayMargin_) / (kPortraitWidth - 2 * kOverlayMargin);
    return overlayMargin_ + (x - kOverlayMargin) * scale;
}

void NarrowArrangement::planOverlay(Element& e, float parentLeft, float parentNarrowLeft) {
    const float left = parentLeft + e.position().x;
    const float narrowLeft = overlayX(left);
    const float narrowRight = overlayX(left + e.size().width);
    const float height = e.size().height >= kPortraitHeight ? kHeight : e.size().height;
    planExactly(e, narrowLeft - parentNarrowLeft, e.position().y, narrowRight - narrowLeft, height);
    for (const auto& child : e.children()) {
        planOverlay(*child, left, narrowLeft);
    }
}

void NarrowArrangement::planRows(Side side) {
    ScreenControls& c = screen_.controls;
    SideControls& s = c.side(side);
    // The tower's caption and list keep their widths, at the right end of the header.
    planExactly(*s.towerHolder, drawnIn(kWidth - 8) - 140, 4, 140, 36);
    plan(*s.leadHolder, 8, 44, 188, 36);
    plan(*s.buffDurationInput->parent(), 8, 44, 332, 36);
    planChildren(*s.buffDurationInput->parent());
    plan(*s.turnCountLabel, 272, 44, 80, 36);
    for (std::size_t rank = 0; rank < kSlotsPerSide; ++rank) {
        const float y = kHeaderHeight + static_cast<float>(rank) * kRowPitch;
        plan(*s.rankPositions[rank], kRowX, y, kRowWidth, kRowHeight);
        // The skill spots lie on the root, beside the rows wherever the side is: in a run, on
        // the third line before the rune speed needed.
        const float sideY = side == Side::Player ? kPlayerSideY : kEnemySideY;
        planExactly(*s.skillHolderSpots[rank], kRowX + rightColumnX() - 4 - kSkillSpotWidth,
                    sideY + y + kLine3, kSkillSpotWidth, kLineHeight);
    }
    for (SlotId id : slotsOf(side)) {
        SlotControls& slot = c.slot(id);
        for (const auto& child : slot.row->children()) {
            // The row's backdrop.
            if (child->size().width >= kPortraitWidth / 2 && child->position().x == 0) {
                plan(*child, 0, 0, kRowWidth, kRowHeight);
            }
        }
        plan(*slot.dropdown, 6, kLine1, 170, kLineHeight);
        plan(*slot.searchBox, 6, kLine1, 170, kLineHeight);
        plan(*slot.searchButton, 180, kLine1, 44, kLineHeight);
        plan(*slot.baseSpeedText, 228, kLine1, 52, kLineHeight);
        plan(*slot.runeSpeedInput, 284, kLine1, 64, kLineHeight);
        planExactly(*slot.combatSpeedText, rightColumnX(), kLine2, kRightWidth, kLineHeight);
        planExactly(*slot.swiftSetCheck, 6, kLine3, kSwiftWidth, kLineHeight);
        // The bar's figure keeps its width; the bars take the rest.
        plan(*slot.atb->parent(), 180, kLine1, 168, kLineHeight);
        const float barWidth = drawnIn(168) - 60;
        planExactly(*slot.atb, 0, 5, barWidth, 12);
        planExactly(*slot.atb2, 0, 20, barWidth, 12);
        planExactly(*slot.atbText, barWidth + 4, 0, 56, kLineHeight);
    }
}

void NarrowArrangement::placeRanked(bool toNarrow) {
    ScreenControls& c = screen_.controls;
    const auto& placements = toNarrow ? narrow_ : portrait_;
    // Which rank place each row and the skill holder are at, before the places move.
    std::vector<std::pair<Element*, std::size_t>> rows;
    for (Side side : kBothSides) {
        for (SlotId id : slotsOf(side)) {
            Rect* row = c.slot(id).row;
            rows.emplace_back(row, indexAt(c.side(side).rankPositions, row->position()));
        }
    }
    std::pair<const std::array<Rect*, kSlotsPerSide>*, std::size_t> holderSpot{nullptr, 0};
    for (Side side : kBothSides) {
        const auto& spots = c.side(side).skillHolderSpots;
        if (const std::size_t k = indexAt(spots, c.allUnitSpellsHolder->position());
            k < spots.size()) {
            holderSpot = {&spots, k};
        }
    }
    for (const Placement& p : placements) {
        p.element->setSize(p.size);
        p.element->setPosition(p.position);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto [row, rank] = rows[i];
        const Side side = i < kSlotsPerSide ? Side::Player : Side::Enemy;
        const Rect* place = c.side(side).rankPositions[std::min(rank, kSlotsPerSide - 1)];
        row->setSize(place->size());
        if (rank < kSlotsPerSide) {
            row->setPosition(place->position());
        }
    }
    if (holderSpot.first != nullptr) {
        c.allUnitSpellsHolder->setPosition((*holderSpot.first)[holderSpot.second]->position());
    }
}

void NarrowArrangement::apply() {
    if (applied_) {
        return;
    }
    applied_ = true;
    placeRanked(true);
}

void NarrowArrangement::undo() {
    if (!applied_) {
        return;
    }
    applied_ = false;
    placeRanked(false);
}

}  // namespace kt
