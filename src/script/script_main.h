#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "screen/calculator_session.h"

namespace kt {

// Makes the session's services from the settings file (or the default one); nullopt on a
// settings error, which it has reported on `err`.
using ServicesFactory = std::function<std::optional<SessionServices>(
    const std::optional<std::string>& settingsFile, std::ostream& err)>;

int scriptMain(int argc, char** argv, const ServicesFactory& makeServices = {});

}  // namespace kt
