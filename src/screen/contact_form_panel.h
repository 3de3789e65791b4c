#pragma once

#include "platform/element.h"

namespace kt {

// Builds the feedback form's panel (EasyContactFormReference) under `parent`, hidden.
Element& buildContactFormPanel(Element& parent);

}  // namespace kt
