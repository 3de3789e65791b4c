#pragma once

#include <string>
#include <vector>

#include "model/lineup.h"
#include "model/lineup_store.h"
#include "system/lineup_json.h"

namespace kt {

// The named line-ups and the last set-up inside a line-ups document, in plain C++ for every
// store that keeps one. Entries that are not line-ups are kept untouched.

// The saved names, in the order first saved, each once.
std::vector<std::string> lineUpNames(const LineUpJson& document);
StoredLineUp loadLineUpEntry(const LineUpJson& document, const std::string& name);
// No line-up (and no message) when the document holds no last set-up.
StoredLineUp loadLastSetUp(const LineUpJson& document);

// Why `name` cannot be stored, or empty: the name rules of every screen, and text the file can
// hold as it is.
std::string storedNameProblem(const std::string& name);

// Changes to the document; each returns why it refuses (nothing is changed then), or empty.
std::string saveLineUpEntry(LineUpJson& document, const std::string& name, const LineUp& lineUp);
std::string renameLineUpEntry(LineUpJson& document, const std::string& from, const std::string& to);
std::string removeLineUpEntry(LineUpJson& document, const std::string& name);
std::string saveLastSetUp(LineUpJson& document, const LineUp& lineUp);

}  // namespace kt
