#pragma once

class QApplication;

namespace kt {

// The application-wide style and palette that the window's own painting builds on.
void applyLook(QApplication& app);

}  // namespace kt
