#pragma once

#include <string>

#include "screen/session_host.h"
#include "script/script_commands.h"

namespace kt {

// The script's line-up verbs. They act at once and never ask: scripts are explicit.
struct LineUpCommandResult {
    bool ok = true;
    std::string message;  // why it was refused
};

// save NAME: the set-up on screen under NAME, replacing a line-up of that name.
LineUpCommandResult saveLineUp(SessionHost& host, const std::string& name);
// load NAME: the screen started over with the saved line-up entered; refused during a run.
LineUpCommandResult loadLineUp(SessionHost& host, const std::string& name);
// copy: the set-up on screen as one text line.
std::string copyLineUp(SessionHost& host);
// paste TEXT: the screen started over with the line-up of a text line entered; refused during a
// run or for a bad line, which changes nothing.
LineUpCommandResult pasteLineUp(SessionHost& host, const std::string& text);

// The script lines of the four verbs: a refusal is reported as refused, a missing NAME or TEXT
// is a malformed line.
LineOutcome playSaveLineUp(const LineContext& line, std::string_view args);
LineOutcome playLoadLineUp(const LineContext& line, std::string_view args);
LineOutcome playCopyLineUp(const LineContext& line, std::string_view args);
LineOutcome playPasteLineUp(const LineContext& line, std::string_view args);

}  // namespace kt
