#include "app/painted_views.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "app/paint_helpers.h"
#include "app/picture_cache.h"
#include "app/theme.h"

namespace kt {

namespace {

using paint::drawElided;
using paint::fillRounded;
using paint::textOn;

QString qt(const std::string& s) {
    return QString::fromStdString(s);
}

int px(double logical, double scale) {
    return static_cast<int>(std::lround(logical * scale));
}

// A small caption over a value: the layout shared by captioned labels.
void drawCaptioned(QPainter& p, const QRect& r, const QFont& base, double scale,
                   const QString& caption, const QString& value, const QColor& valueColor) {
    const QFont captionFont = theme::scaledFont(base, theme::kFontCaption, scale, true);
    const int captionHeight = QFontMetrics(captionFont).height();
    const int top = r.top() + px(1, scale);
    p.setFont(captionFont);
    p.setPen(theme::kTextDim);
    drawElided(p, QRect(r.left(), top, r.width(), captionHeight), Qt::AlignHCenter | Qt::AlignTop,
               caption);
    p.setFont(theme::scaledFont(base, theme::kFontValue, scale, true));
    p.setPen(valueColor);
    const QRect valueRect(r.left(), top + captionHeight - px(1, scale), r.width(),
                          r.bottom() - top - captionHeight + px(1, scale));
    drawElided(p, valueRect, Qt::AlignCenter, value);
}

}  // namespace

ContainerView::ContainerView(Element& element, QWidget* parent) : QWidget(parent) {
    setObjectName(qt(element.name()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool ContainerView::refreshHitRegion() {
    QRegion region;
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow() || !w->isVisibleTo(this)) {
            continue;
        }
        if (auto* container = dynamic_cast<ContainerView*>(w)) {
            region += container->hitRegion().translated(container->pos());
        } else {
            region += w->geometry();
        }
    }
    if (region == hitRegion_) {
        return false;
    }
    hitRegion_ = region;
    const bool empty = region.isEmpty();
    setAttribute(Qt::WA_TransparentForMouseEvents, empty);
    if (empty) {
        clearMask();
    } else {
        setMask(region);
    }
    return true;
}

LabelView::LabelView(Label& label, QWidget* parent, ViewContext& context)
    : QWidget(parent), label_(&label), context_(context) {
    setObjectName(qt(label.name()));
}

void LabelView::sync(Aspect aspect) {
    if (aspect == Aspect::Text || aspect == Aspect::Color) {
        update();
    }
}

void LabelView::paintEvent(QPaintEvent*) {
    if (label_ == nullptr) {
        return;
    }
    QPainter p(this);
    const double s = context_.scale();
    const QColor color = theme::toQColor(label_->color());
    const QString text = qt(label_->text());
    if (!label_->caption().empty()) {
        drawCaptioned(p, rect(), font(), s, qt(label_->caption()), text, color);
        return;
    }
    p.setPen(color);
    switch (theme::labelRole(*label_)) {
        case theme::LabelRole::Title:
            p.setFont(theme::scaledFont(font(), theme::kFontTitle, s, true));
            drawElided(p, rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
            break;
        case theme::LabelRole::Body:
            p.setFont(theme::scaledFont(font(), theme::kFontBody, s));
            p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
            break;
        case theme::LabelRole::Line:
            p.setFont(theme::scaledFont(font(), theme::kFontBody, s));
            drawElided(p, rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
            break;
        case theme::LabelRole::Value:
            p.setFont(theme::scaledFont(font(), theme::kFontControl, s));
            drawElided(p, rect(), Qt::AlignCenter, text);
            break;
    }
}

ButtonView::ButtonView(Button& button, QWidget* parent, ViewContext& context)
    : QAbstractButton(parent), button_(&button), context_(context) {
    setObjectName(qt(button.name()));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (button_ != nullptr) {
            button_->click();
        }
    });
    sync(Aspect::Interactive);
}

void ButtonView::sync(Aspect aspect) {
    if (aspect == Aspect::Interactive && button_ != nullptr) {
        setEnabled(button_->interactive());
        update();
    }
}

void ButtonView::paintEvent(QPaintEvent*) {
    if (button_ == nullptr) {
        return;
    }
    QPainter p(this);
    const double s = context_.scale();
    const theme::ButtonRole role = theme::buttonRole(*button_);
    QColor fill = theme::buttonFill(role);
    if (!isEnabled()) {
        fill.setAlphaF(0.4f);
    } else if (isDown()) {
        fill = fill.darker(130);
    } else if (underMouse()) {
        fill = fill.lighter(115);
    }
    const QColor border = role == theme::ButtonRole::Normal || role == theme::ButtonRole::Menu
                              ? theme::kButtonBorder
                              : fill.lighter(125);
    fillRounded(p, rect(), 7 * s, fill, hasFocus() ? theme::kFocus : border);
    p.setPen(isEnabled() ? textOn(fill) : theme::kTextDim.darker(140));
    const bool menu = role == theme::ButtonRole::Menu;
    p.setFont(theme::scaledFont(font(), menu ? theme::kFontBody : theme::kFontControl, s,
                                role != theme::ButtonRole::Normal || menu));
    const int pad = px(menu ? 16 : 4, s);
    drawElided(p, rect().adjusted(pad, 0, -pad, 0),
               (menu ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
               qt(button_->caption()));
}

ToggleView::ToggleView(Toggle& toggle, QWidget* parent, ViewContext& context)
    : QAbstractButton(parent), toggle_(&toggle), context_(context) {
    setObjectName(qt(toggle.name()));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // The toggle's state lives in the element; a click asks the element to flip it.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (toggle_ != nullptr) {
            toggle_->setOn(!toggle_->on());
        }
    });
}

void ToggleView::sync(Aspect aspect) {
    if (aspect == Aspect::Value) {
        update();
    }
}

void ToggleView::paintEvent(QPaintEvent*) {
    if (toggle_ == nullptr) {
        return;
    }
    QPainter p(this);
    const double s = context_.scale();
    const bool on = toggle_->on();
    const QColor accent = theme::toggleAccent(*toggle_);
    QColor fill = on ? accent : theme::kField;
    if (isDown()) {
        fill = fill.darker(125);
    }
    fillRounded(p, rect(), height() / 2.0, fill,
                hasFocus() ? theme::kFocus : (on ? accent.lighter(120) : theme::kFieldBorder));

    p.setPen(on ? textOn(fill) : theme::kText);
    p.setFont(theme::scaledFont(font(), theme::kFontControl, s, on));
    int left = px(6, s);
    // A round mark on the left, filled when on; a narrow chip shows its state by its fill alone.
    if (width() >= px(70, s)) {
        const double d = std::min(height() * 0.42, 14 * s);
        const QRectF dot(px(8, s), (height() - d) / 2.0, d, d);
        p.setPen(QPen(on ? textOn(fill) : theme::kTextDim, std::max(1.0, 1.4 * s)));
        p.setBrush(on ? textOn(fill) : Qt::transparent);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(dot);
        p.setPen(on ? textOn(fill) : theme::kText);
        left = static_cast<int>(dot.right()) + px(4, s);
    }
    drawElided(p, QRect(left, 0, width() - left - px(6, s), height()),
               Qt::AlignHCenter | Qt::AlignVCenter, qt(toggle_->caption()));
}

ImageView::ImageView(Image& image, QWidget* parent, ViewContext& context)
    : QWidget(parent), image_(&image), context_(context) {
    setObjectName(qt(image.name()));
}

void ImageView::sync(Aspect aspect) {
    if (aspect == Aspect::Color || aspect == Aspect::State) {
        update();
    }
}

void ImageView::paintEvent(QPaintEvent*) {
    if (image_ == nullptr) {
        return;
    }
    QPainter p(this);
    const double s = context_.scale();
    const QColor color = theme::toQColor(image_->color());
    if (image_->picture() != nullptr) {
        const QPixmap pixmap = context_.pictures().pixmap(image_->picture()->path);
        if (!pixmap.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(rect(), pixmap);
            return;
        }
    }
    // Screen-wide images are backdrops; smaller ones are tiles and badges.
    const bool backdrop = width() >= px(500, s) && height() >= px(500, s);
    if (backdrop) {
        // Every pixel, edges included: nothing under a panel may show through.
        p.fillRect(rect(), color);
    } else {
        fillRounded(p, rect(), 8 * s, color);
    }
    if (!image_->caption().empty()) {
        p.setPen(textOn(color));
        p.setFont(theme::scaledFont(font(), theme::kFontControl, s, true));
        drawElided(p, rect(), Qt::AlignCenter, qt(image_->caption()));
    }
}

GaugeView::GaugeView(Gauge& gauge, QWidget* parent) : QWidget(parent), gauge_(&gauge) {
    setObjectName(qt(gauge.name()));
}

int GaugeView::fillPixels() const {
    if (gauge_ == nullptr) {
        return 0;
    }
    return static_cast<int>(std::lround(static_cast<double>(gauge_->fill()) * width()));
}

void GaugeView::sync(Aspect aspect) {
    // The bar is rewritten every frame of a run; only a visible change is worth a repaint.
    if (aspect == Aspect::Fill && fillPixels() != paintedFill_) {
        update();
    }
}

void GaugeView::placed() {
    paintedFill_ = -1;
}

void GaugeView::paintEvent(QPaintEvent*) {
    if (gauge_ == nullptr) {
        return;
    }
    QPainter p(this);
    const double radius = height() / 2.0;
    fillRounded(p, rect(), radius, theme::kGaugeTrack, theme::kFieldBorder);
    paintedFill_ = fillPixels();
    if (paintedFill_ <= 0) {
        return;
    }
    const bool overflow = gauge_->name().ends_with("ATB2");
    const bool enemy = gauge_->name().starts_with("enemy");
    const QColor fill = overflow ? theme::kGaugeOverflow
                        : enemy  ? theme::kDebuff.lighter(115)
                                 : theme::kGaugeFill;
    p.setClipRect(QRect(0, 0, paintedFill_, height()));
    fillRounded(p, rect(), radius, fill);
}

ClickCatcher::ClickCatcher(Element& blocker, QWidget* parent, ViewContext& context)
    : QWidget(parent), blocker_(&blocker), context_(context) {}

void ClickCatcher::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (blocker_ != nullptr) {
        context_.dismissBlocker(*blocker_);
    }
}

}  // namespace kt
