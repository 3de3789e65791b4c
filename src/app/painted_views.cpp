#include "app/painted_views.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "app/element_painting.h"
#include "app/paint_helpers.h"
#include "app/picture_cache.h"
#include "app/rounded_shapes.h"
#include "app/theme.h"

namespace kt {

namespace {

// The toggle's round mark: a ring `line` wide around `dot`, filled when `filled`. Filled as
// paths, like every shape of the screen, rather than stroked; drawn once for each look and
// copied after that, as twenty toggles show three looks at most.
void paintToggleMark(QPainter& p, const QRectF& dot, const QColor& color, double line,
                     bool filled) {
    // The ring is centred on the edge of `dot`: a 14-pixel dot with a 1.4-pixel line has an outer
    // width of 15.4 and an inner one of 12.6.
    const double half = line / 2;
    const QRectF outer = dot.adjusted(-half, -half, half, half);
    // The pixmap is copied to a whole pixel and the fraction is drawn into it: an outer left of
    // 7.3 gives origin 7 and 19/64 in the key. Floor, unlike a plain cast, also rounds negative
    // positions down.
    const QPoint origin(static_cast<int>(std::floor(outer.left())),
                        static_cast<int>(std::floor(outer.top())));
    // Where the mark sits within its first pixel, in 1/64 pixels: part of its look.
    const auto sixtyfourths = [](double v) { return static_cast<int>(std::lround(v * 64)); };
    // Whatever changes the drawn pixels must be in the key, or two looks would share one pixmap.
    // Only the width of `dot` is in it, so `dot` must be square.
    const QString key = QStringLiteral("kt-mark-%1-%2-%3-%4-%5-%6")
                            .arg(sixtyfourths(outer.left() - origin.x()))
                            .arg(sixtyfourths(outer.top() - origin.y()))
                            .arg(sixtyfourths(dot.width()))
                            .arg(sixtyfourths(line))
                            .arg(color.rgba())
                            .arg(filled ? 1 : 0);
    QPixmap mark;
    if (!QPixmapCache::find(key, &mark)) {
        const QRectF local = outer.translated(-origin);
        // Sized by the right and bottom edges, not the width: a 15.4-pixel mark starting at 0.7
        // ends at 16.1 and needs 17 pixels.
        mark = QPixmap(static_cast<int>(std::ceil(local.right())),
                       static_cast<int>(std::ceil(local.bottom())));
        // A new pixmap's content is undefined until it is filled.
        mark.fill(Qt::transparent);
        QPainterPath shape = paint::roundedRectPath(local, local.width() / 2);
        if (!filled) {
            const QRectF inner = local.adjusted(line, line, -line, -line);
            shape.addPath(paint::roundedRectPath(inner, inner.width() / 2));
            // The inner circle lies within both outlines, so the odd-even rule leaves it empty and
            // only the ring is filled.
            shape.setFillRule(Qt::OddEvenFill);
        }
        QPainter into(&mark);
        into.setRenderHint(QPainter::Antialiasing);
        into.setPen(Qt::NoPen);
        into.setBrush(color);
        into.drawPath(shape);
        // Painting has to end before the cache shares the pixmap. The cache may drop it later, and
        // then the next call draws it again.
        into.end();
        QPixmapCache::insert(key, mark);
    }
    p.drawPixmap(origin, mark);
}

using paint::fillRounded;
using paint::qt;
using paint::textOn;

// Labels, images and bars without children of their own: they show, and take no input.
bool isPassive(const Element& element) {
    // An element tagged "Blocker" is refused whatever its kind, so a container never paints one
    // itself.
    const ElementKind kind = element.kind();
    return (kind == ElementKind::Label || kind == ElementKind::Image ||
            kind == ElementKind::Gauge) &&
           element.children().empty() && element.tag() != "Blocker";
}

// Whether a change in `aspect` shows on a passive element of `kind`; a widget of its own, or the
// container painting it, repaints for nothing else.
bool changesLook(ElementKind kind, Aspect aspect) {
    switch (kind) {
        case ElementKind::Label:
            return aspect == Aspect::Text || aspect == Aspect::Color;
        case ElementKind::Image:
            return aspect == Aspect::Color || aspect == Aspect::State;
        default:
            return aspect == Aspect::Fill;
    }
}

// A chip paints nothing of its own: its back and texts are its children, which the container
// beneath paints, while the chip stays the widget that takes the taps, the focus and the hover.
bool seeThrough(const Element& element) {
    return element.kind() == ElementKind::Button &&
           theme::buttonRole(static_cast<const Button&>(element)) == theme::ButtonRole::Chip;
}

// Whether two siblings' rectangles share any area.
bool overlap(const Element& a, const Element& b) {
    // Positions are compared directly, so both must have the same parent. Edges that only touch do
    // not count: a rectangle ending at 10 and one starting at 10 share no area.
    const Position pa = a.position();
    const Position pb = b.position();
    return pa.x < pb.x + b.size().width && pb.x < pa.x + a.size().width &&
           pa.y < pb.y + b.size().height && pb.y < pa.y + a.size().height;
}

// Rounds to the nearest device pixel: 6 at scale 1.25 is 7.5 and becomes 8.
int px(double logical, double scale) {
    return static_cast<int>(std::lround(logical * scale));
}

}  // namespace

ContainerView::ContainerView(Element& element, QWidget* parent, ViewContext& context)
    : QWidget(parent), element_(&element), context_(context) {
    setObjectName(qt(element.name()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (const auto& child : element.children()) {
        if (paintable(*child)) {
            painted_.push_back(child.get());
        } else if (seeThrough(*child)) {
            for (const auto& inner : child->children()) {
                if (paintable(*inner)) {
                    painted_.push_back(inner.get());
                }
            }
        }
    }
}

bool ContainerView::paintable(const Element& child) const {
    if (!isPassive(child) || element_ == nullptr || child.parent() == nullptr) {
        return false;
    }
    // The container's own child that `child` is, or lies in when it belongs to a chip.
    const Element& own = child.parent() == element_ ? child : *child.parent();
    if (own.parent() != element_ || (&own != &child && !seeThrough(own))) {
        return false;
    }
    // Painted beneath every child widget: only where no earlier widget lies under it.
    for (const auto& earlier : element_->children()) {
        if (earlier.get() == &own) {
            return true;
        }
        if (overlap(*earlier, own) && !paints(*earlier)) {
            return false;
        }
    }
    return false;
}

bool ContainerView::showsPainted(const Element& child) const {
    return child.shown() && (child.parent() == element_ || child.parent()->shown());
}

std::vector<Element*> ContainerView::takeOverlapped(const Element& moved) {
    std::vector<Element*> overlapped;
    for (Element* child : painted_) {
        // Only what moved, or lies in or under what moved, can have come to lie over a widget.
        const Element& own = child->parent() == element_ ? *child : *child->parent();
        if ((&own == &moved || overlap(own, moved)) && !paintable(*child)) {
            overlapped.push_back(child);
        }
    }
    for (Element* child : overlapped) {
        forgetPainted(*child);
    }
    return overlapped;
}

void ContainerView::detach() {
    element_ = nullptr;
    // These pointers lead into the element's tree, so painting and tooltips must not follow them
    // after this.
    painted_.clear();
}

bool ContainerView::paints(const Element& child) const {
    return std::find(painted_.begin(), painted_.end(), &child) != painted_.end();
}

void ContainerView::paintedChanged(const Element& child, Aspect aspect) {
    if (aspect == Aspect::Shown || aspect == Aspect::Position) {
        update();
    } else if (!showsPainted(child) || !changesLook(child.kind(), aspect)) {
        // Nothing shows it, as for a widget of its own: the strip rewrites the texts of chips
        // too narrow to show them.
        return;
    } else if (child.parent() != element_) {
        // The area of each chip that changed, once for its back and texts together; a chip
        // between two that changed is not repainted.
        const QRect area = childRect(*child.parent());
        if (!chipsDirty_.contains(area)) {
            chipsDirty_ += area;
            update(area);
        }
    } else {
        update(childRect(child));
    }
}

void ContainerView::forgetPainted(const Element& child) {
    // Reads the child's rectangle, so the child must still exist. The update is only scheduled,
    // and the paint that follows no longer finds the child in the list.
    update(childRect(child));
    std::erase(painted_, &child);
}

QRect ContainerView::childRect(const Element& child) const {
    if (element_ == nullptr) {
        return {};
    }
    // Both rectangles are in surface coordinates: a child at (120, 80) in a container at (100, 50)
    // lands at (20, 30).
    return context_.surfaceRect(child).translated(-context_.surfaceRect(*element_).topLeft());
}

void ContainerView::paintEvent(QPaintEvent* event) {
    chipsDirty_ = QRegion();
    QPainter p(this);
    const double s = context_.scale();
    for (const Element* child : painted_) {
        if (!showsPainted(*child)) {
            continue;
        }
        const QRect r = childRect(*child);
        const bool inChip = child->parent() != element_;
        // What lies in a chip is clipped to it: outside the repainted area it would draw nothing.
        const QRect drawn = inChip ? r.intersected(childRect(*child->parent())) : r;
        if (inChip && !event->region().intersects(drawn)) {
            continue;
        }
        p.save();
        if (inChip) {
            // Within its chip, as a widget of its own would be.
            p.setClipRect(drawn);
        }
        switch (child->kind()) {
            case ElementKind::Label:
                paintLabel(p, r, static_cast<const Label&>(*child), font(), s);
                break;
            case ElementKind::Image:
                paintImage(p, r, static_cast<const Image&>(*child), font(), s, context_.pictures());
                break;
            case ElementKind::Gauge: {
                const auto& gauge = static_cast<const Gauge&>(*child);
                paintGauge(p, r, gauge, gaugeFillPixels(gauge, r.width()));
                break;
            }
            default:
                break;
        }
        p.restore();
    }
}

bool ContainerView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    for (const Element* child : painted_) {
        if (child->visible() && !child->hint().empty() && childRect(*child).contains(help->pos())) {
            QToolTip::showText(help->globalPos(), qt(child->hint()), this, childRect(*child));
            return true;
        }
    }
    // No painted child has a hint here. Ignoring the event lets Qt offer it to the parent widget,
    // while returning true keeps QWidget from handling it again.
    QToolTip::hideText();
    event->ignore();
    return true;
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
    // What it paints of a chip lies within the chip's widget, counted above.
    for (const Element* child : painted_) {
        if (child->parent() == element_ && child->shown()) {
            region += childRect(*child);
        }
    }
    if (region == hitRegion_) {
        refreshMask();
        return false;
    }
    hitRegion_ = region;
    setAttribute(Qt::WA_TransparentForMouseEvents, region.isEmpty());
    refreshMask();
    return true;
}

void ContainerView::refreshMask() {
    const bool wanted = !hitRegion_.isEmpty() && coversWidgetBeneath();
    // A mask already set must also equal the current region; without one, the flag alone tells
    // that nothing is to be done.
    if (wanted == masked_ && (!wanted || mask() == hitRegion_)) {
        return;
    }
    masked_ = wanted;
    if (wanted) {
        setMask(hitRegion_);
    } else {
        clearMask();
    }
}

bool ContainerView::coversWidgetBeneath() const {
    QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return false;
    }
    // The stretch that takes no input, in the parent's coordinates: a 200-pixel-wide panel with a
    // full-height, 50-pixel button at its left leaves 150 pixels open.
    const QRegion open = QRegion(geometry()) - hitRegion_.translated(pos());
    if (open.isEmpty()) {
        return false;
    }
    // A parent's children are kept in stacking order, the lowest first.
    for (QObject* child : parent->children()) {
        // Whatever follows is stacked above this container and cannot be covered by it.
        if (child == this) {
            return false;
        }
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow() || !w->isVisibleTo(parent) ||
            w->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            continue;
        }
        const auto* container = dynamic_cast<const ContainerView*>(w);
        // A container beneath counts only where it takes input; another widget counts with its
        // whole rectangle.
        if (container != nullptr ? open.intersects(container->hitRegion().translated(w->pos()))
                                 : open.intersects(w->geometry())) {
            return true;
        }
    }
    return false;
}

LabelView::LabelView(Label& label, QWidget* parent, ViewContext& context)
    : QWidget(parent), label_(&label), context_(context) {
    setObjectName(qt(label.name()));
}

void LabelView::sync(Aspect aspect) {
    // A label that explains its text in its hint changes both together.
    if (aspect == Aspect::Text && label_ != nullptr) {
        setToolTip(qt(label_->hint()));
    }
    if (changesLook(ElementKind::Label, aspect)) {
        update();
    }
}

void LabelView::paintEvent(QPaintEvent*) {
    if (label_ != nullptr) {
        QPainter p(this);
        paintLabel(p, rect(), *label_, font(), context_.scale());
    }
}

ButtonView::ButtonView(Button& button, QWidget* parent, ViewContext& context)
    : QAbstractButton(parent), button_(&button), context_(context) {
    setObjectName(qt(button.name()));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The widget can outlive its element, so a click may come after detach().
        if (button_ != nullptr) {
            button_->click();
        }
    });
    // Takes over the enabled state the element already has, without waiting for a change.
    sync(Aspect::Interactive);
}

void ButtonView::sync(Aspect aspect) {
    if (aspect == Aspect::Interactive && button_ != nullptr) {
        setEnabled(button_->interactive());
        update();
    }
}

bool ButtonView::event(QEvent* event) {
    // A chip's caption holds its details in words, shown on hover.
    if (event->type() == QEvent::ToolTip && button_ != nullptr &&
        theme::buttonRole(*button_) == theme::ButtonRole::Chip) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), qt(button_->caption()),
                           this);
        return true;
    }
    return QAbstractButton::event(event);
}

void ButtonView::paintEvent(QPaintEvent*) {
    if (button_ == nullptr) {
        return;
    }
    const theme::ButtonRole role = theme::buttonRole(*button_);
    const double s = context_.scale();
    if (role == theme::ButtonRole::Chip) {
        // The strip paints the chip under it; the chip with the keyboard adds a ring on top.
        if (hasFocus()) {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            const double inset = std::max(1.0, s);
            p.setPen(QPen(theme::kFocus, 2 * inset));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 5 * s, 5 * s);
        }
        return;
    }
    QPainter p(this);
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
    p.setFont(role != theme::ButtonRole::Normal ? theme::strongFont(font(), s)
                                                : theme::textFont(font(), s));
    const int pad = px(menu ? 16 : 4, s);
    paint::drawFitted(p, rect().adjusted(pad, 0, -pad, 0), menu ? Qt::AlignLeft : Qt::AlignHCenter,
                      qt(button_->caption()), theme::captionFont(font(), s).pixelSize());
}

ToggleView::ToggleView(Toggle& toggle, QWidget* parent, ViewContext& context)
    : QAbstractButton(parent), toggle_(&toggle), context_(context) {
    setObjectName(qt(toggle.name()));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // The toggle's state lives in the element; a click asks the element to flip it.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (toggle_ != nullptr && toggle_->interactive()) {
            toggle_->setOn(!toggle_->on());
        }
    });
    sync(Aspect::Interactive);
}

void ToggleView::sync(Aspect aspect) {
    if (aspect == Aspect::Interactive && toggle_ != nullptr) {
        // Greyed while it cannot act; its hint says why.
        setEnabled(toggle_->interactive());
        setCursor(toggle_->interactive() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setToolTip(qt(toggle_->hint()));
        update();
    } else if (aspect == Aspect::Value) {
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
    QColor border = on ? accent.lighter(120) : theme::kFieldBorder;
    // A toggle that cannot act now is greyed, as a button that cannot is.
    const bool greyed = !isEnabled();
    if (greyed) {
        fill.setAlphaF(0.4f);
        border.setAlphaF(0.4f);
    } else if (isDown()) {
        fill = fill.darker(125);
    }
    fillRounded(p, rect(), height() / 2.0, fill, hasFocus() ? theme::kFocus : border);

    const QColor text = greyed ? theme::kTextDim.darker(140) : (on ? textOn(fill) : theme::kText);
    p.setPen(text);
    p.setFont(theme::textFont(font(), s));
    int left = px(6, s);
    // A round mark on the left, filled when on; a narrow chip shows its state by its fill alone.
    if (width() >= px(70, s)) {
        const double d = std::min(height() * 0.42, 14 * s);
        const QRectF dot(px(8, s), (height() - d) / 2.0, d, d);
        paintToggleMark(p, dot, greyed ? text : (on ? textOn(fill) : theme::kTextDim),
                        std::max(1.0, 1.4 * s), on);
        p.setPen(text);
        left = static_cast<int>(dot.right()) + px(4, s);
    }
    paint::drawFitted(p, QRect(left, 0, width() - left - px(6, s), height()), Qt::AlignHCenter,
                      qt(toggle_->caption()), theme::captionFont(font(), s).pixelSize());
}

ImageView::ImageView(Image& image, QWidget* parent, ViewContext& context)
    : QWidget(parent), image_(&image), context_(context) {
    setObjectName(qt(image.name()));
}

void ImageView::sync(Aspect aspect) {
    if (changesLook(ElementKind::Image, aspect)) {
        update();
    }
}

void ImageView::paintEvent(QPaintEvent*) {
    if (image_ != nullptr) {
        QPainter p(this);
        paintImage(p, rect(), *image_, font(), context_.scale(), context_.pictures());
    }
}

GaugeView::GaugeView(Gauge& gauge, QWidget* parent) : QWidget(parent), gauge_(&gauge) {
    setObjectName(qt(gauge.name()));
}

int GaugeView::fillPixels() const {
    if (gauge_ == nullptr) {
        return 0;
    }
    return gaugeFillPixels(*gauge_, width());
}

void GaugeView::sync(Aspect aspect) {
    // The bar is rewritten every frame of a run; only a visible change is worth a repaint.
    if (aspect == Aspect::Fill && fillPixels() != paintedFill_) {
        update();
    }
}

void GaugeView::placed() {
    // No fill has this pixel count, so the next Fill change repaints even if the count is the same
    // as before the move or resize.
    paintedFill_ = -1;
}

void GaugeView::paintEvent(QPaintEvent*) {
    if (gauge_ != nullptr) {
        QPainter p(this);
        // Recorded when painting, not in sync(), so that later changes are compared with what is
        // really on the screen.
        paintedFill_ = fillPixels();
        paintGauge(p, rect(), *gauge_, paintedFill_);
    }
}

ClickCatcher::ClickCatcher(Element& blocker, QWidget* parent, ViewContext& context)
    : QWidget(parent), blocker_(&blocker), context_(context) {}

void ClickCatcher::mousePressEvent(QMouseEvent* event) {
    // Accepted even after detach(), so the press does not travel on to the parent widget.
    event->accept();
    if (blocker_ != nullptr) {
        context_.dismissBlocker(*blocker_);
    }
}

}  // namespace kt
