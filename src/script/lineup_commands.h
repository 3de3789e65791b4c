#pragma once

#include <string>

#include "screen/session_host.h"

namespace kt {

// The script's line-up verbs. They act at once and never ask: scripts are explicit.
struct LineUpCommandResult {
    bool ok = true;
    std::string message;  // why it was refused
};

// save NAME: the set-up on screen under NAME, replacing a line-up of that name.
LineUpCommandResult saveLineUp(SessionHost& host, const std::string& name);
// load NAME: a fresh screen with the saved line-up entered; refused during a run.
LineUpCommandResult loadLineUp(SessionHost& host, const std::string& name);
// copy: the set-up on screen as one text line.
std::string copyLineUp(SessionHost& host);
// paste TEXT: a fresh screen with the line-up of a text line entered; refused during a run or
// for a bad line, which changes nothing.
LineUpCommandResult pasteLineUp(SessionHost& host, const std::string& text);

}  // namespace kt
