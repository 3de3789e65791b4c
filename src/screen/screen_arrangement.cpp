#include "screen/screen_arrangement.h"

namespace kt {

namespace {

constexpr Size kWideSize{1080, 556};
// The right-hand column of the wide screen, and the left margin both columns share.
constexpr float kRightColumn = 564;
constexpr float kMargin = 24;
constexpr float kWideTextWidth = kWideSize.width - 2 * kMargin;

struct Move {
    std::string name;
    float x, y, w, h;
};

// Where the wide arrangement puts each panel and control that it moves; everything else keeps
// its portrait place inside its panel.
std::vector<Move> wideMoves(const Screen& screen) {
    const ElementTree& tree = screen.tree;
    const auto same = [&](const std::string& name, float x, float y) -> Move {
        const Element* e = tree.find(name);
        return {name, x, y, e->size().width, e->size().height};
    };
    const auto full = [](std::string name) -> Move {
        return {std::move(name), 0, 0, kWideSize.width, kWideSize.height};
    };
    std::vector<Move> moves = {
        {"TopBar", 0, 0, kWideSize.width, 48},
        same("InfoPageMainFunctionButton", kWideSize.width - 80, 8),
        same("PlayerSide", 0, 48),
        same("EnemySide", kScreenSize.width, 48),
        // The run buttons under your team; the turn-order strip, and the search band in the
        // chips' place, under both teams.
        {"ControlBar", 0, 452, kWideSize.width, 104},
        {"TimelineStrip", 0, 52, kWideSize.width, 52},
        {"TimelineChips", 8, 24, kWideSize.width - 16, 28},
        {"SearchInputBackGroundReference", 8, 452 + 76, kWideSize.width - 16, 28},
        // A chip's details open in the free space above the strip, under the enemy team.
        same("TimelineDetail", kScreenSize.width + 4, 452 + 4),
        full("infoPageMain"),
        full("InfoMenuBackground"),
        same("YoutubeGuideButton", kRightColumn, 76),
        same("DiscordInviteButton", kRightColumn + 167, 76),
        same("TwitchInviteButton", kRightColumn + 334, 76),
        same("ContactFormButton", kRightColumn, 136),
        same("ContactFormUnavailableText", kRightColumn, 188),
        // The last help page's button, below the left column's room.
        same("InfoPageSpeedScanButton", kRightColumn, 236),
        same("CloseInfoPagesButton", kRightColumn, 476),
        full("infoPagesHoldeReference"),
        full("EasyContactFormReference"),
        full("ContactFormBackground"),
        {"ContactMessageCaption", kRightColumn, 88, 492, 32},
        {"ContactMessageInput", kRightColumn, 124, 492, 340},
        same("ContactSubmitButton", kRightColumn, 480),
        same("ContactSendingNotice", kRightColumn, 480),
        same("ContactResetButton", kRightColumn + 168, 480),
        same("ContactCloseButton", kRightColumn + 336, 480),
        same("ContactSentScreen", (kWideSize.width - 492) / 2, 138),
        same("ContactErrorScreen", (kWideSize.width - 492) / 2, 138),
    };
    for (std::size_t page = 0; page < kInfoPageCount; ++page) {
        const std::string name = "infoPage" + std::to_string(page);
        moves.push_back(full(name));
        moves.push_back(full(name + "Background"));
        moves.push_back({name + "Title", kMargin, 24, kWideTextWidth, 40});
        moves.push_back({name + "Text", kMargin, 72, kWideTextWidth, 390});
    }
    // The enemy's skill spots sit beside its rows, wherever the panel goes.
    const float enemyShiftX = kScreenSize.width;
    const float enemyShiftY = 48 - tree.find("EnemySide")->position().y;
    for (std::size_t k = 1; k <= kSlotsPerSide; ++k) {
        const Element* spot = tree.find("ESlot" + std::to_string(k) + "SkillHolder");
        moves.push_back(
            same(spot->name(), spot->position().x + enemyShiftX, spot->position().y + enemyShiftY));
    }
    return moves;
}

}  // namespace

Size screenSize(ScreenShape shape) {
    return shape == ScreenShape::Wide ? kWideSize : kScreenSize;
}

ScreenShape shapeFor(int windowWidth, int windowHeight) {
    return windowWidth > windowHeight ? ScreenShape::Wide : ScreenShape::Portrait;
}

ScreenArrangement::ScreenArrangement(Screen& screen) : screen_(screen) {
    // Still portrait here, so adopting a move only records it.
    for (const Move& m : wideMoves(screen)) {
        adopt(m.name, {m.x, m.y}, {m.w, m.h});
    }
}

bool ScreenArrangement::arrange(ScreenShape shape) {
    if (shape == shape_) {
        return false;
    }
    // The skill holder sits on one of the spots: it goes where that spot goes.
    Element& holder = *screen_.controls.allUnitSpellsHolder;
    const Element* holderSpot = nullptr;
    for (const SideControls& side : screen_.controls.sides) {
        for (const Rect* spot : side.skillHolderSpots) {
            if (spot->position() == holder.position()) {
                holderSpot = spot;
            }
        }
    }
    shape_ = shape;
    apply(shape == ScreenShape::Wide ? wide_ : portrait_);
    screen_.tree.root().setSize(screenSize(shape));
    if (holderSpot != nullptr) {
        holder.setPosition(holderSpot->position());
    }
    return true;
}

void ScreenArrangement::adopt(const std::string& name, Position position, Size size) {
    const Element* e = screen_.tree.find(name);
    portrait_.push_back({name, e->position(), e->size()});
    wide_.push_back({name, position, size});
    if (shape_ == ScreenShape::Wide) {
        apply({wide_.back()});
    }
}

void ScreenArrangement::apply(const std::vector<Placement>& placements) {
    for (const Placement& p : placements) {
        Element* e = screen_.tree.find(p.name);
        e->setSize(p.size);
        e->setPosition(p.position);
    }
}

}  // namespace kt
