#include "screen/timeline_lanes.h"

#include <algorithm>
#include <string>

#include "analysis/effect_spans.h"
#include "screen/place.h"
#include "screen/timeline_look.h"

namespace kt {

namespace {

// Lane geometry (logical pixels) within the view: the axis line on top, then the lanes; a
// lane's label column on the left, the ticks' plot to its right.
constexpr float kInset = 4;
constexpr float kAxisHeight = 20;
constexpr float kLabelWidth = 92;
constexpr float kPlotLeft = kLabelWidth + 14;
// Room on the right for a mark moved off the last tick.
constexpr float kPlotRightMargin = 30;
constexpr float kMarkWidth = 14;
constexpr float kMarkHeight = 18;
constexpr float kArrowWidth = 10;
constexpr float kArrowHeight = 13;
constexpr float kSpanHeight = 3;
constexpr float kAxisValueWidth = 40;
constexpr float kAxisCaptionWidth = 48;
constexpr std::size_t kAxisValues = 6;
// Every turn's mark, a skill's star on each, and room for the arrows and spans the longest
// look-ahead shows (an arrow per unit a surge or cut reaches).
constexpr std::size_t kMarks = kTimelineMaxLength;
constexpr std::size_t kArrows = kTimelineMaxLength * kSlotsPerSide;
constexpr std::size_t kSpans = kTimelineMaxLength * 2;

constexpr Color kViewBackground{0.10f, 0.12f, 0.18f, 1};
constexpr Color kPlayerLane{0.16f, 0.22f, 0.34f, 1};
constexpr Color kEnemyLane{0.34f, 0.17f, 0.17f, 1};
constexpr Color kDimText{0.70f, 0.74f, 0.82f, 1};
constexpr Color kBuffSpan{0.24f, 0.78f, 0.39f, 1};
constexpr Color kSlowSpan{0.98f, 0.55f, 0.25f, 1};
constexpr Color kSurgeArrow{1.0f, 0.85f, 0.30f, 1};
constexpr Color kCutArrow{1.0f, 0.62f, 0.88f, 1};

template <class T>
std::vector<T*> pool(Group& panel, std::size_t count, const char* marker) {
    std::vector<T*> parts;
    for (std::size_t k = 0; k < count; ++k) {
        T& part = panel.add<T>("");
        if (marker != nullptr) {
            part.mark(marker);
        }
        part.hide();
        parts.push_back(&part);
    }
    return parts;
}

// The step between the axis's values: 1, 2 or 5 times a power of ten, no more than five steps
// to the end.
int axisStep(int lastTick) {
    for (int scale = 1;; scale *= 10) {
        for (int step : {scale, 2 * scale, 5 * scale}) {
            if (lastTick / step <= 5) {
                return step;
            }
        }
    }
}

// Hands out a pool's parts in order and hides the ones left over.
template <class T>
class Dealer {
  public:
    explicit Dealer(std::vector<T*>& parts) : parts_(parts) {}
    Dealer(const Dealer&) = delete;
    Dealer& operator=(const Dealer&) = delete;
    ~Dealer() {
        for (std::size_t k = next_; k < parts_.size(); ++k) {
            parts_[k]->hide();
        }
    }
    T* next() { return next_ < parts_.size() ? parts_[next_++] : nullptr; }

  private:
    std::vector<T*>& parts_;
    std::size_t next_ = 0;
};

// The axis runs from the first entry's tick to the last one's: in the set-up the start-up
// ticks before the first turn would only crowd the turns together.
struct Plot {
    float left = 0;
    float width = 0;
    int firstTick = 0;
    int lastTick = 1;
    float x(int tick) const {
        const int span = std::max(1, lastTick - firstTick);
        return left + width * static_cast<float>(tick - firstTick) / static_cast<float>(span);
    }
};

}  // namespace

TimelineLaneControls buildTimelineLanes(Element& root) {
    TimelineLaneControls c;
    c.panel = &root.add<Group>("");
    c.panel->add<Image>("").setColor(kViewBackground);
    for (SlotId unit : kAllSlots) {
        TimelineLane& lane = c.lanes[index(unit)];
        lane.back = &c.panel->add<Image>("");
        lane.back->setColor(sideOf(unit) == Side::Player ? kPlayerLane : kEnemyLane);
        lane.name = &c.panel->add<Label>("");
        lane.name->mark("TimelineText");
    }
    c.axisCaption = &c.panel->add<Label>("", "ticks");
    c.axisCaption->mark("TimelineText");
    c.axisCaption->setColor(kDimText);
    c.panel->hide();
    return c;
}

void addTimelineLaneParts(TimelineLaneControls& c) {
    if (!c.axisValues.empty()) {
        return;
    }
    c.axisValues = pool<Label>(*c.panel, kAxisValues, "TimelineText");
    c.spans = pool<Image>(*c.panel, kSpans, nullptr);
    c.marks = pool<Image>(*c.panel, kMarks, nullptr);
    c.stars = pool<Label>(*c.panel, kMarks, "TimelineText");
    c.arrows = pool<Label>(*c.panel, kArrows, "TimelineText");
}

void showTimelineLanes(TimelineLaneControls& c, const Timeline& timeline, const Battle& battle,
                       Position at, Size area, bool atTurn) {
    place(*c.panel, at.x, at.y, area.width, area.height);
    place(static_cast<Image&>(*c.panel->children().front()), 0, 0, area.width, area.height);
    const float laneTop = kInset + kAxisHeight + 2;
    const float pitch = (area.height - laneTop - kInset) / static_cast<float>(kSlotCount);
    const float laneHeight = pitch - 4;
    const auto laneY = [&](SlotId unit) {
        return laneTop + static_cast<float>(index(unit)) * pitch;
    };
    for (SlotId unit : kAllSlots) {
        TimelineLane& lane = c.lanes[index(unit)];
        place(*lane.back, kInset, laneY(unit), area.width - 2 * kInset, laneHeight);
        place(*lane.name, kInset + 4, laneY(unit), kLabelWidth - 4, laneHeight);
        const auto monster = static_cast<std::size_t>(battle.slot(unit).monster);
        lane.name->setText(std::string(1, letterOf(unit)) + " " +
                           std::string(kRosterEntries[monster].name));
    }

    Plot plot{kPlotLeft, area.width - kPlotLeft - kPlotRightMargin, 1};
    if (!timeline.entries.empty()) {
        plot.firstTick = timeline.entries.front().ticks;
        plot.lastTick = std::max(plot.firstTick + 1, timeline.entries.back().ticks);
    }
    place(*c.axisCaption, kInset + 4, kInset, kAxisCaptionWidth, kAxisHeight);
    {
        Dealer<Label> values(c.axisValues);
        const int step = axisStep(plot.lastTick - plot.firstTick);
        for (int tick = (plot.firstTick + step - 1) / step * step; tick <= plot.lastTick;
             tick += step) {
            Label* value = values.next();
            if (value == nullptr) {
                break;
            }
            const float x =
                std::min(plot.x(tick) - kAxisValueWidth / 2, area.width - kInset - kAxisValueWidth);
            place(*value, x, kInset, kAxisValueWidth, kAxisHeight);
            value->setText(std::to_string(tick));
            value->setColor(kDimText);
            value->show();
        }
    }

    {
        // Spans along the bottom of the lane: buffs above slows, so both show at once.
        Dealer<Image> spans(c.spans);
        for (const EffectSpan& span : effectSpans(timeline)) {
            Image* part = spans.next();
            if (part == nullptr) {
                break;
            }
            const bool buff = span.kind == SpanKind::Buff;
            const float y = laneY(span.unit) + laneHeight - (buff ? 8 : 4);
            const float left = plot.x(span.from);
            place(*part, left, y, std::max(4.0f, plot.x(span.to) - left), kSpanHeight);
            part->setColor(buff ? kBuffSpan : kSlowSpan);
            part->show();
        }
    }

    // Marks that would touch on one lane move right, so that each stays readable, as far as the
    // lane's end. An arrow that would touch the one before it on its lane is left out: the
    // chips' details tell of every surge and cut.
    const float lastX = area.width - kInset - kMarkWidth;
    const auto spot = [&](int tick, float end) {
        return std::min(lastX, std::max(plot.x(tick) - kMarkWidth / 2, end + 1));
    };
    std::array<float, kSlotCount> markEnd{};
    std::array<float, kSlotCount> arrowEnd{};
    markEnd.fill(-kMarkWidth);
    arrowEnd.fill(-kArrowWidth);
    Dealer<Image> marks(c.marks);
    Dealer<Label> stars(c.stars);
    Dealer<Label> arrows(c.arrows);
    for (std::size_t k = 0; k < timeline.entries.size(); ++k) {
        const TimelineEntry& entry = timeline.entries[k];
        const SlotId unit = entry.acting.slot;
        const float x = spot(entry.ticks, markEnd[index(unit)]);
        markEnd[index(unit)] = x + kMarkWidth;
        // Under the line of arrows, above the spans.
        const float y = laneY(unit) + kArrowHeight + 1;
        if (Image* mark = marks.next()) {
            place(*mark, x, y, kMarkWidth, kMarkHeight);
            mark->setColor(turnColor(sideOf(unit) == Side::Player, atTurn && k == 0));
            mark->show();
        }
        if (entry.skill) {
            if (Label* star = stars.next()) {
                place(*star, x, y, kMarkWidth, kMarkHeight);
                star->setText("\u2726");
                star->show();
            }
        }
        for (const TimelineEffect& effect : entry.effects) {
            const bool surge = effect.kind == TimelineEffectKind::Surge;
            if (!surge && effect.kind != TimelineEffectKind::Cut) {
                continue;
            }
            for (std::size_t letter = 0; letter < kSlotsPerSide; ++letter) {
                const SlotId target = slotOf(effect.side, letter);
                if (!effect.units[letter]) {
                    continue;
                }
                const float ax = plot.x(entry.ticks) - kArrowWidth / 2;
                if (ax <= arrowEnd[index(target)]) {
                    continue;
                }
                Label* arrow = arrows.next();
                if (arrow == nullptr) {
                    continue;
                }
                arrowEnd[index(target)] = ax + kArrowWidth;
                place(*arrow, ax, laneY(target), kArrowWidth, kArrowHeight);
                arrow->setText(surge ? "\u25B2" : "\u25BC");
                arrow->setColor(surge ? kSurgeArrow : kCutArrow);
                arrow->show();
            }
        }
    }
}

}  // namespace kt
