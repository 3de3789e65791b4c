#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "model/lineup_store.h"
#include "screen/calculator_session.h"

namespace kt {

// Makes the session's services from the settings file (or the default one); nullopt on a
// settings error, which it has reported on `err`.
using ServicesFactory = std::function<std::optional<SessionServices>(
    const std::optional<std::string>& settingsFile, std::ostream& err)>;

// Makes the store of saved line-ups in `folder`, or in the user's data folder.
using LineUpStoreFactory =
    std::function<std::unique_ptr<LineUpStore>(const std::optional<std::string>& folder)>;

int scriptMain(int argc, char** argv, const ServicesFactory& makeServices = {},
               const LineUpStoreFactory& makeLineUps = {});

}  // namespace kt
