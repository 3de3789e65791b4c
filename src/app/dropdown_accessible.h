#pragma once

namespace kt {

// Lets assistive technology read each dropdown as a combo box: its value is the option shown,
// and its action opens the list. Installing more than once does nothing.
void installDropdownAccessibility();

}  // namespace kt
