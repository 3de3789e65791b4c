#pragma once

#include "platform/controls.h"
#include "platform/element_tree.h"
#include "screen/screen_arrangement.h"

namespace kt {

// The controls of the saved line-ups panel and of the top-bar button that opens it.
struct LineUpPanelControls {
    Button* openButton = nullptr;  // LineUpsButton, in the top bar
    Element* panel = nullptr;      // LineUpPanel
    TextInput* nameInput = nullptr;
    Button* saveButton = nullptr;
    Dropdown* list = nullptr;  // the saved names
    Button* loadButton = nullptr;
    Button* renameButton = nullptr;
    Button* deleteButton = nullptr;
    Button* copyButton = nullptr;
    Button* pasteButton = nullptr;
    Label* message = nullptr;
    Button* closeButton = nullptr;
    Element* confirm = nullptr;  // the question asked before replacing or deleting
    Label* confirmText = nullptr;
    Button* confirmYes = nullptr;
    Button* confirmNo = nullptr;
};

// Adds the panel over the whole screen, hidden, and its button to the screen's top bar.
LineUpPanelControls buildLineUpPanel(ElementTree& tree);

// Gives the panel its wide arrangement: the controls in the left column as in portrait, the
// message and Close in the right one, the question in the middle.
void arrangeLineUpPanel(ScreenArrangement& arrangement);

}  // namespace kt
