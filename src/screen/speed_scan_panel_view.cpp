#include "screen/speed_scan_panel_view.h"

#include <string>

#include "screen/place.h"
#include "screen/screen_definition.h"

namespace kt {

namespace {

constexpr float kMargin = 24;
constexpr float kWidth = kScreenSize.width - 2 * kMargin;
constexpr float kLine = 36;
constexpr float kResultHeight = 80;  // tall enough to hold running text that wraps
constexpr float kButtonHeight = 40;
constexpr float kRowHeight = kLine + 4 + kResultHeight + 4 + kButtonHeight;
constexpr float kRowGap = 8;
constexpr float kIntroY = 64;
constexpr float kRowsY = 150;
constexpr float kCloseHeight = 56;
constexpr Color kPanelColor{0.08f, 0.1f, 0.16f, 0.98f};
constexpr Color kRowColor{0.34f, 0.17f, 0.17f, 0.6f};

std::string rowName(std::size_t letter) {
    return std::string("EnemyScanRow") + static_cast<char>('A' + letter);
}

SpeedScanRowControls buildRow(Element& panel, std::size_t letter) {
    const std::string prefix =
        std::string("enemyPlayer") + static_cast<char>('A' + letter) + "Scan";
    SpeedScanRowControls c;
    auto& row =
        place(panel.add<Rect>(rowName(letter)), kMargin,
              kRowsY + static_cast<float>(letter) * (kRowHeight + kRowGap), kWidth, kRowHeight);
    c.row = &row;
    place(row.add<Image>(prefix + "Background"), 0, 0, kWidth, kRowHeight).setColor(kRowColor);
    c.name = &place(row.add<Label>(prefix + "Name"), 8, 0, 200, kLine);
    c.seenInput = &place(row.add<TextInput>(prefix + "SeenInput"), 212, 0, 84, kLine);
    c.seenInput->setMaxLength(8);
    c.seenInput->setCaption("BAR %");
    c.seenInput->setHint(
        "How full this enemy's bar was, 0 to 99 %, when your unit 1 took its first turn");
    c.movedFirstToggle =
        &place(row.add<Toggle>(prefix + "MovedFirstToggle"), 304, 0, kWidth - 312, kLine);
    c.movedFirstToggle->setCaption("Moved first");
    c.movedFirstToggle->setHint("This enemy took a turn before your unit 1");
    c.result = &place(row.add<Label>(prefix + "Result"), 8, kLine + 4, kWidth - 16, kResultHeight);
    const float buttonsY = kLine + 4 + kResultHeight + 4;
    const float buttonWidth = (kWidth - 24) / 2;
    c.useButton =
        &place(row.add<Button>(prefix + "UseButton"), 8, buttonsY, buttonWidth, kButtonHeight);
    c.useButton->setCaption("Use");
    c.useButton->setHint(
        "Types the highest rune speed that fits into this enemy's rune field, without Swift");
    c.useSwiftButton = &place(row.add<Button>(prefix + "UseSwiftButton"), 16 + buttonWidth,
                              buttonsY, buttonWidth, kButtonHeight);
    c.useSwiftButton->setCaption("Use with Swift");
    c.useSwiftButton->setHint(
        "Types the highest rune speed that fits into this enemy's rune field, with Swift on");
    return c;
}

}  // namespace

SpeedScanControls buildSpeedScanPanel(ElementTree& tree) {
    SpeedScanControls c;
    Element& root = tree.root();
    // Where the turn count stands in a run; the button is for the set-up only.
    Element& header = tree.find("EnemySide") != nullptr ? *tree.find("EnemySide") : root;
    c.openButton = &place(header.add<Button>("EnemyScanButton"), 452, 4, 80, 36);
    c.openButton->setCaption("Scan");
    c.openButton->setHint("Work out the enemy's speeds from the bars you saw in a fight");
    c.openButton->mark(markers::EnemyRuneSpeedObjects);

    auto& panel =
        place(root.add<Rect>("SpeedScanPanel"), 0, 0, kScreenSize.width, kScreenSize.height);
    panel.hide();
    c.panel = &panel;
    place(panel.add<Image>("SpeedScanPanelBackground"), 0, 0, kScreenSize.width, kScreenSize.height)
        .setColor(kPanelColor);
    place(panel.add<Label>("SpeedScanPanelTitle", "Reading the enemy's speed"), kMargin, 16, kWidth,
          40);
    place(panel.add<Label>("SpeedScanIntro",
                           "When your unit 1 takes its first turn, type how full each enemy's "
                           "bar is, or tick Moved first for an enemy that moved before it. The "
                           "speeds that give exactly that show below; the other enemies count "
                           "as entered."),
          kMargin, kIntroY, kWidth, 80);
    for (std::size_t letter = 0; letter < kSlotsPerSide; ++letter) {
        c.rows[letter] = buildRow(panel, letter);
    }
    c.closeButton = &place(panel.add<Button>("SpeedScanCloseButton"), kMargin,
                           kScreenSize.height - kCloseHeight - 24, kWidth, kCloseHeight);
    c.closeButton->setCaption("Close");
    return c;
}

void arrangeSpeedScanPanel(ScreenArrangement& arrangement) {
    const Size wide = screenSize(ScreenShape::Wide);
    constexpr float kRightColumn = kScreenSize.width + kMargin;
    constexpr float kWideRowsY = 140;
    arrangement.adopt("SpeedScanPanel", {0, 0}, wide);
    arrangement.adopt("SpeedScanPanelBackground", {0, 0}, wide);
    arrangement.adopt("SpeedScanIntro", {kMargin, 56}, {wide.width - 2 * kMargin, 80});
    for (std::size_t letter = 0; letter < kSlotsPerSide; ++letter) {
        const float x = letter % 2 == 0 ? kMargin : kRightColumn;
        const float y = kWideRowsY + static_cast<float>(letter / 2) * (kRowHeight + kRowGap);
        arrangement.adopt(rowName(letter), {x, y}, {kWidth, kRowHeight});
    }
    arrangement.adopt("SpeedScanCloseButton", {kMargin, wide.height - kCloseHeight - 8},
                      {wide.width - 2 * kMargin, kCloseHeight});
}

}  // namespace kt
