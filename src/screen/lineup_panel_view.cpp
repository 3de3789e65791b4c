#include "screen/lineup_panel_view.h"

#include <string>

#include "screen/place.h"
#include "screen/screen_definition.h"

namespace kt {

namespace {

constexpr float kMargin = 24;
constexpr float kWidth = kScreenSize.width - 2 * kMargin;
constexpr float kRowHeight = 48;
constexpr float kButtonWidth = 156;
// Three buttons fill a row from margin to margin, and the rest is split over the two gaps. On a
// screen 540 wide, that would be (492 - 468) / 2 = 12.
constexpr float kButtonGap = (kWidth - 3 * kButtonWidth) / 2;
constexpr Color kPanelColor{0.08f, 0.1f, 0.16f, 0.98f};
constexpr Color kConfirmColor{0.14f, 0.17f, 0.26f, 1};
constexpr Color kShadeColor{0, 0, 0, 0.55f};
constexpr float kConfirmHeight = 240;
constexpr float kCloseHeight = 56;

// The n-th of three buttons in a row.
Button& button(Element& parent, std::string name, std::string caption, int n, float y) {
    // n runs from 0 to 2; button 2 ends exactly at the right edge of the kWidth column.
    auto& b = place(parent.add<Button>(std::move(name)),
                    kMargin + static_cast<float>(n) * (kButtonWidth + kButtonGap), y, kButtonWidth,
                    kRowHeight);
    b.setCaption(std::move(caption));
    return b;
}

Label& caption(Element& parent, std::string name, std::string text, float y) {
    return place(parent.add<Label>(std::move(name), std::move(text)), kMargin, y, kWidth, 32);
}

// Covers the whole panel, so that nothing else is pressed until the question is answered.
void buildConfirm(Element& panel, LineUpPanelControls& c) {
    constexpr float kTop = 320;
    constexpr float kHeight = kConfirmHeight;
    auto& cover =
        place(panel.add<Rect>("LineUpConfirm"), 0, 0, kScreenSize.width, kScreenSize.height);
    cover.hide();
    c.confirm = &cover;
    place(cover.add<Image>("LineUpConfirmShade"), 0, 0, kScreenSize.width, kScreenSize.height)
        .setColor(kShadeColor);
    // The box's children are placed from its own corner, so they move along when the box does.
    auto& box = place(cover.add<Rect>("LineUpConfirmBox"), kMargin, kTop, kWidth, kHeight);
    place(box.add<Image>("LineUpConfirmBackground"), 0, 0, kWidth, kHeight).setColor(kConfirmColor);
    c.confirmText =
        &place(box.add<Label>("LineUpConfirmText"), kMargin, kMargin, kWidth - 2 * kMargin, 120);
    // Yes and No sit at 240 - 48 - 24 = 168, which leaves 24 below the text that ends at 24 + 120
    // = 144.
    c.confirmYes = &place(box.add<Button>("LineUpConfirmYesButton"), kMargin,
                          kHeight - kRowHeight - kMargin, kButtonWidth, kRowHeight);
    c.confirmYes->setCaption("Yes");
    c.confirmNo = &place(box.add<Button>("LineUpConfirmNoButton"), kWidth - kMargin - kButtonWidth,
                         kHeight - kRowHeight - kMargin, kButtonWidth, kRowHeight);
    c.confirmNo->setCaption("No");
}

}  // namespace

LineUpPanelControls buildLineUpPanel(ElementTree& tree) {
    LineUpPanelControls c;
    Element& root = tree.root();
    // Without a top bar the button goes on the root, at the same offsets.
    Element& topBar = tree.find("TopBar") != nullptr ? *tree.find("TopBar") : root;
    c.openButton = &place(topBar.add<Button>("LineUpsButton"), 110, 8, 54, 32);
    c.openButton->setCaption("Teams");

    auto& panel = place(root.add<Rect>("LineUpPanel"), 0, 0, kScreenSize.width, kScreenSize.height);
    panel.hide();
    c.panel = &panel;
    place(panel.add<Image>("LineUpPanelBackground"), 0, 0, kScreenSize.width, kScreenSize.height)
        .setColor(kPanelColor);
    place(panel.add<Label>("LineUpPanelTitle", "Saved line-ups"), kMargin, kMargin, kWidth, 40);

    // Each group keeps the same steps: the row under a caption starts 36 below it (88 to 124), and
    // a button row under a field 60 below that (124 to 184). Shift a whole group together.
    caption(panel, "LineUpNameCaption", "Save the teams on screen as", 88);
    c.nameInput = &place(panel.add<TextInput>("LineUpNameInput"), kMargin, 124, kWidth, kRowHeight);
    c.saveButton = &button(panel, "LineUpSaveButton", "Save", 0, 184);

    caption(panel, "LineUpListCaption", "Saved line-ups", 264);
    c.list = &place(panel.add<Dropdown>("LineUpList"), kMargin, 300, kWidth, kRowHeight);
    c.loadButton = &button(panel, "LineUpLoadButton", "Load", 0, 360);
    c.renameButton = &button(panel, "LineUpRenameButton", "Rename", 1, 360);
    c.deleteButton = &button(panel, "LineUpDeleteButton", "Delete", 2, 360);

    caption(panel, "LineUpShareCaption", "Share as one line of text", 440);
    c.copyButton = &button(panel, "LineUpCopyButton", "Copy", 0, 476);
    c.pasteButton = &button(panel, "LineUpPasteButton", "Paste", 1, 476);

    c.message = &place(panel.add<Label>("LineUpMessage"), kMargin, 552, kWidth, 300);
    c.closeButton =
        &place(panel.add<Button>("LineUpCloseButton"), kMargin, 880, kWidth, kCloseHeight);
    c.closeButton->setCaption("Close");
    // The question is added after the panel's other children, which it has to cover.
    buildConfirm(panel, c);
    return c;
}

void arrangeLineUpPanel(ScreenArrangement& arrangement) {
    const Size wide = screenSize(ScreenShape::Wide);
    // The right column starts one margin past the portrait width, so the controls that are not
    // adopted here can keep their portrait places on the left.
    constexpr float kRightColumn = kScreenSize.width + kMargin;
    // The question's cover has to grow with the panel; at portrait width it would leave Close, in
    // the right column, open to presses while a question waits.
    for (const char* full :
         {"LineUpPanel", "LineUpPanelBackground", "LineUpConfirm", "LineUpConfirmShade"}) {
        arrangement.adopt(full, {0, 0}, wide);
    }
    arrangement.adopt("LineUpMessage", {kRightColumn, 88}, {kWidth, 300});
    arrangement.adopt("LineUpCloseButton", {kRightColumn, 476}, {kWidth, kCloseHeight});
    // Only the box is adopted: its size stays the same, so its text and buttons still fit.
    arrangement.adopt("LineUpConfirmBox",
                      {(wide.width - kWidth) / 2, (wide.height - kConfirmHeight) / 2},
                      {kWidth, kConfirmHeight});
}

}  // namespace kt
