#pragma once

#include <QIcon>

namespace kt {

// The window's icon, built into the executable as pixels.
QIcon windowIcon();

}  // namespace kt
