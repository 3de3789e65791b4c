#pragma once

#include <QRect>

#include "platform/controls.h"

class QFont;
class QPainter;

namespace kt {

class PictureCache;

// How the passive elements look, drawn into `r` at `scale`: shared by their own widgets and by
// the container that paints them itself.
void paintLabel(QPainter& p, const QRect& r, const Label& label, const QFont& base, double scale);
void paintImage(QPainter& p, const QRect& r, const Image& image, const QFont& base, double scale,
                PictureCache& pictures);
// `fillPixels` of the bar's width are filled.
void paintGauge(QPainter& p, const QRect& r, const Gauge& gauge, int fillPixels);
int gaugeFillPixels(const Gauge& gauge, int width);

}  // namespace kt
