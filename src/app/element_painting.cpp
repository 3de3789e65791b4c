#include "app/element_painting.h"

#include <QPainter>
#include <cmath>

#include "app/paint_helpers.h"
#include "app/picture_cache.h"
#include "app/theme.h"

namespace kt {

namespace {

using paint::drawElided;
using paint::fillRounded;
using paint::qt;
using paint::textOn;

// Halves round away from zero: px(1, 1.5) is 2, while px(1, 0.4) is 0, so thin offsets can vanish
// at small scales.
int px(double logical, double scale) {
    return static_cast<int>(std::lround(logical * scale));
}

// A small caption over a value: the layout shared by captioned labels.
void drawCaptioned(QPainter& p, const QRect& r, const QFont& base, double scale,
                   const QString& caption, const QString& value, const QColor& valueColor) {
    const QFont captionFont = theme::captionFont(base, scale);
    const int captionHeight = QFontMetrics(captionFont).height();
    const int top = r.top() + px(1, scale);
    p.setFont(captionFont);
    p.setPen(theme::kTextDim);
    drawElided(p, QRect(r.left(), top, r.width(), captionHeight), Qt::AlignHCenter | Qt::AlignTop,
               caption);
    p.setFont(theme::strongFont(base, scale));
    p.setPen(valueColor);
    // The value starts one scaled pixel higher than the caption's end, to sit close to it. At
    // scale 1, with r 40 high from 0 and a caption 12 high, top is 1 and the value gets rows 12 to
    // 38.
    const QRect valueRect(r.left(), top + captionHeight - px(1, scale), r.width(),
                          r.bottom() - top - captionHeight + px(1, scale));
    drawElided(p, valueRect, Qt::AlignCenter, value);
}

}  // namespace

void paintLabel(QPainter& p, const QRect& r, const Label& label, const QFont& base, double s) {
    const QColor color = theme::toQColor(label.color());
    const QString text = qt(label.text());
    if (!label.caption().empty()) {
        drawCaptioned(p, r, base, s, qt(label.caption()), text, color);
        return;
    }
    p.setPen(color);
    switch (theme::labelRole(label)) {
        case theme::LabelRole::Title:
            p.setFont(theme::strongFont(base, s));
            drawElided(p, r, Qt::AlignLeft | Qt::AlignVCenter, text);
            break;
        case theme::LabelRole::Body:
            p.setFont(theme::textFont(base, s));
            p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
            break;
        case theme::LabelRole::Note:
            p.setFont(theme::captionFont(base, s));
            paint::drawWrapped(p, r, text);
            break;
        case theme::LabelRole::Line:
            p.setFont(theme::textFont(base, s));
            drawElided(p, r, Qt::AlignLeft | Qt::AlignVCenter, text);
            break;
        case theme::LabelRole::Value:
            p.setFont(theme::textFont(base, s));
            drawElided(p, r, Qt::AlignCenter, text);
            break;
        case theme::LabelRole::Small:
            p.setFont(theme::captionFont(base, s));
            drawElided(p, r, Qt::AlignCenter, text);
            break;
    }
}

void paintImage(QPainter& p, const QRect& r, const Image& image, const QFont& base, double s,
                PictureCache& pictures) {
    const QColor color = theme::toQColor(image.color());
    if (image.picture() != nullptr) {
        const QPixmap pixmap = pictures.pixmap(image.picture()->path);
        // A picture that yields no pixmap falls through to the coloured plate and caption below,
        // which thus stand in for it. A loaded one is stretched to r, whatever its own
        // proportions.
        if (!pixmap.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(r, pixmap);
            return;
        }
    }
    // Screen-wide images are backdrops; smaller ones are tiles and badges.
    const bool backdrop = r.width() >= px(500, s) && r.height() >= px(500, s);
    // Both sides must reach the limit, which grows with the scale: at 1.5 it is 750, so 1200 by
    // 700 still counts as a tile.
    if (backdrop) {
        // Every pixel, edges included: nothing under a panel may show through.
        p.fillRect(r, color);
    } else {
        fillRounded(p, r, 8 * s, color);
    }
    if (!image.caption().empty()) {
        p.setPen(textOn(color));
        p.setFont(theme::strongFont(base, s));
        drawElided(p, r, Qt::AlignCenter, qt(image.caption()));
    }
}

// The result is not clamped. A fill of 0.5 over 101 pixels gives 51; zero or less draws only the
// track, and more than the width just widens the clip beyond the bar.
int gaugeFillPixels(const Gauge& gauge, int width) {
    return static_cast<int>(std::lround(static_cast<double>(gauge.fill()) * width));
}

void paintGauge(QPainter& p, const QRect& r, const Gauge& gauge, int fillPixels) {
    const double radius = r.height() / 2.0;
    fillRounded(p, r, radius, theme::kGaugeTrack, theme::kFieldBorder);
    if (fillPixels <= 0) {
        return;
    }
    // Overflow is tested first, so a name that starts with "enemy" and ends with "ATB2" gets the
    // overflow colour.
    const bool overflow = gauge.name().ends_with("ATB2");
    const bool enemy = gauge.name().starts_with("enemy");
    const QColor fill = overflow ? theme::kGaugeOverflow
                        : enemy  ? theme::kDebuff.lighter(115)
                                 : theme::kGaugeFill;
    // The whole bar is drawn again under a clip, so the fill keeps the track's rounded left end
    // and is cut straight at its right edge. The clip replaces the painter's earlier one and stays
    // set afterwards.
    p.setClipRect(QRect(r.left(), r.top(), fillPixels, r.height()));
    fillRounded(p, r, radius, fill);
}

}  // namespace kt
