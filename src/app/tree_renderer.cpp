#include "app/tree_renderer.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/painted_views.h"

namespace kt {

// A count rather than a flag, so scopes can nest: leaving an inner one does not end the outer one.
class TreeRenderer::SyncScope {
  public:
    explicit SyncScope(TreeRenderer& renderer) : renderer_(renderer) { ++renderer_.syncing_; }
    ~SyncScope() { --renderer_.syncing_; }
    SyncScope(const SyncScope&) = delete;
    SyncScope& operator=(const SyncScope&) = delete;

  private:
    TreeRenderer& renderer_;
};

namespace {

bool isBlocker(const Element& element) {
    return element.tag() == "Blocker";
}

}  // namespace

TreeRenderer::TreeRenderer(ElementTree& tree, QWidget& host, PictureCache& pictures)
    : tree_(tree), pictures_(pictures), optionModels_(pictures) {
    {
        const SyncScope scope(*this);
        build(tree_.root(), &host);
        // The root is the screen: it takes every click that no control takes.
        surface()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        refreshAllHitRegions(tree_.root());
        refreshCatchers();
    }
    // Listening starts only once the maps are filled, so no change notice meets a half-built tree.
    tree_.addListener(this);
}

TreeRenderer::~TreeRenderer() {
    tree_.removeListener(this);
    // Views let go of their elements before any widget dies, because hiding and losing focus
    // during destruction can still call into them.
    for (auto& [element, entry] : entries_) {
        entry.view->detach();
    }
    // The other widgets are descendants of the root's widget, and Qt deletes them with it.
    delete widgetFor(tree_.root());
}

QWidget* TreeRenderer::widgetFor(const Element& element) const {
    auto it = entries_.find(&element);
    return it == entries_.end() ? nullptr : it->second.widget;
}

ContainerView* TreeRenderer::painterOf(const Element& element) const {
    auto it = paintedBy_.find(&element);
    return it == paintedBy_.end() ? nullptr : it->second;
}

QWidget* TreeRenderer::surface() const {
    return widgetFor(tree_.root());
}

void TreeRenderer::build(Element& element, QWidget* parent) {
    // A hidden element gets its widgets when it is first shown: the later phases, the help
    // pages and the feedback form start hidden, and most of them are never opened.
    if (!element.shown() && &element != &tree_.root()) {
        return;
    }
    QWidget* widget = create(element, parent);
    // A container paints some of its children, and the children of its chips.
    ContainerView* painter = dynamic_cast<ContainerView*>(widget);
    if (painter == nullptr) {
        painter = containerOf(element.parent());
    }
    for (const auto& child : element.children()) {
        if (painter != nullptr && painter->paints(*child)) {
            paintedBy_[child.get()] = painter;
            continue;
        }
        build(*child, widget);
    }
}

void TreeRenderer::repaintPaintedChildren(const Element& element, Aspect aspect) {
    for (const auto& child : element.children()) {
        if (ContainerView* painter = painterOf(*child)) {
            painter->paintedChanged(*child, aspect);
        }
    }
}

void TreeRenderer::forgetPaintedChildren(const Element& element) {
    for (const auto& child : element.children()) {
        if (auto painted = paintedBy_.find(child.get()); painted != paintedBy_.end()) {
            painted->second->forgetPainted(*child);
            paintedBy_.erase(painted);
        }
    }
}

QWidget* TreeRenderer::create(Element& element, QWidget* parent) {
    const MadeView made = makeView(element, parent, *this);
    // Registered before place() below, which finds the widget through entries_.
    entries_[&element] = {made.widget, made.view};
    if (made.widget->toolTip().isEmpty() && !element.hint().empty()) {
        made.widget->setToolTip(QString::fromStdString(element.hint()));
    }
    if (isBlocker(element)) {
        blockers_.push_back(&element);
    }
    place(element);
    made.widget->setVisible(element.shown());
    return made.widget;
}

QRect TreeRenderer::surfaceRect(const Element& element) const {
    const Element& root = tree_.root();
    if (&element == &root || isBlocker(element)) {
        return QRect(
            0, 0, static_cast<int>(std::lround(static_cast<double>(root.size().width) * scale_)),
            static_cast<int>(std::lround(static_cast<double>(root.size().height) * scale_)));
    }
    double x = 0;
    double y = 0;
    for (const Element* e = &element; e != nullptr && e != &root; e = e->parent()) {
        x += static_cast<double>(e->position().x);
        y += static_cast<double>(e->position().y);
    }
    // Edges are rounded, not sizes, so that neighbours never gain a gap or an overlap.
    auto at = [this](double logical) { return static_cast<int>(std::lround(logical * scale_)); };
    const int left = at(x);
    const int top = at(y);
    return QRect(left, top, at(x + static_cast<double>(element.size().width)) - left,
                 at(y + static_cast<double>(element.size().height)) - top);
}

void TreeRenderer::place(const Element& element) {
    QWidget* widget = widgetFor(element);
    if (widget == nullptr) {
        return;
    }
    if (&element == &tree_.root()) {
        widget->setGeometry(QRect(origin_, surfaceRect(element).size()));
        return;
    }
    const QRect parentRect = element.parent() != nullptr ? surfaceRect(*element.parent()) : QRect();
    // Both rectangles are rounded on the surface before subtracting. At scale 1.25, a parent at 10
    // and a child 10 further in land on 13 and 25, so the offset is 12, where rounding 12.5 by
    // itself would give 13.
    widget->setGeometry(surfaceRect(element).translated(-parentRect.topLeft()));
}

void TreeRenderer::placeSubtree(const Element& element) {
    place(element);
    auto it = entries_.find(&element);
    if (it != entries_.end()) {
        // Called after the geometry is set, since a view may choose its layout by its new width,
        // as the line input does for its alignment.
        it->second.view->placed();
    }
    for (const auto& child : element.children()) {
        placeSubtree(*child);
    }
}

void TreeRenderer::setViewport(QPoint origin, double scale) {
    // Every widget was placed for the viewport it was made or last placed in.
    if (origin == origin_ && scale == scale_) {
        return;
    }
    const SyncScope scope(*this);
    origin_ = origin;
    scale_ = scale;
    placeSubtree(tree_.root());
    refreshAllHitRegions(tree_.root());
}

// Null when the element is null, has no widget, or has one that is not a container.
ContainerView* TreeRenderer::containerOf(const Element* element) const {
    if (element == nullptr) {
        return nullptr;
    }
    return dynamic_cast<ContainerView*>(widgetFor(*element));
}

// Refreshes the element's own mask, then climbs through its ancestors. The climb ends at the root,
// at an ancestor without a container, or as soon as refreshHitRegion() returns false.
void TreeRenderer::refreshHitRegionsAbove(const Element& element) {
    if (ContainerView* own = containerOf(&element)) {
        own->refreshMask();
    }
    refreshMasksInFrontOf(element);
    // The root fills the window and has no siblings: its region does not matter.
    for (const Element* e = element.parent(); e != nullptr && e != &tree_.root(); e = e->parent()) {
        ContainerView* container = containerOf(e);
        if (container == nullptr || !container->refreshHitRegion()) {
            return;
        }
        refreshMasksInFrontOf(*e);
    }
}

void TreeRenderer::refreshMasksInFrontOf(const Element& element) {
    // The containers in front of it may now lie over a widget that takes input, or no longer.
    if (element.parent() == nullptr) {
        return;
    }
    bool inFront = false;
    // Children are in stacking order, later ones in front. The flag is set after the check, so the
    // element itself is skipped.
    for (const auto& sibling : element.parent()->children()) {
        if (inFront) {
            if (ContainerView* container = containerOf(sibling.get())) {
                container->refreshMask();
            }
        }
        inFront = inFront || sibling.get() == &element;
    }
}

// Works from the leaves up, so a container is refreshed after the containers inside it.
void TreeRenderer::refreshAllHitRegions(const Element& element) {
    for (const auto& child : element.children()) {
        refreshAllHitRegions(*child);
    }
    if (&element != &tree_.root()) {
        if (ContainerView* container = containerOf(&element)) {
            container->refreshHitRegion();
        }
    }
}

void TreeRenderer::refreshCatchers() {
    // A catcher catches only while its list is showing; one left behind by a list closed at
    // once, or one whose list is hidden, must not swallow the next click.
    for (Element* blocker : blockers_) {
        // A blocker's caption holds the name of the dropdown it belongs to.
        auto* owner = tree_.findAs<Dropdown>(blocker->caption());
        const bool catching = owner != nullptr && owner->listOpen() && owner->visible();
        QWidget* widget = widgetFor(*blocker);
        // isVisibleTo() asks about the widget's own state, where isVisible() would also be false
        // under a hidden ancestor and hide a real difference.
        if (widget == nullptr || widget->isVisibleTo(widget->parentWidget()) == catching) {
            continue;
        }
        widget->setVisible(catching);
        if (catching) {
            widget->raise();
        }
    }
}

// Finds blockers that create() has not registered, including elements that got their tag after
// their widget was made. Such a widget is replaced, so that the view is made for the element as it
// is now.
void TreeRenderer::adoptNewBlockers() {
    for (Element* blocker : tree_.findByTag("Blocker")) {
        if (std::find(blockers_.begin(), blockers_.end(), blocker) != blockers_.end()) {
            continue;
        }
        QWidget* parent = blocker->parent() != nullptr ? widgetFor(*blocker->parent()) : nullptr;
        if (parent == nullptr) {
            // Without a parent widget there is nowhere to put it yet; a later call tries again.
            continue;
        }
        auto it = entries_.find(blocker);
        if (it != entries_.end()) {
            it->second.view->detach();
            delete it->second.widget;
            entries_.erase(it);
        }
        // create() places the new widget at once, so a placement still waiting for this element is
        // dropped.
        pending_.erase(std::remove(pending_.begin(), pending_.end(), blocker), pending_.end());
        create(*blocker, parent);
    }
}

void TreeRenderer::dismissBlocker(Element& blocker) {
    if (auto* owner = tree_.findAs<Dropdown>(blocker.caption())) {
        owner->dismissList();
    }
}

// Builds an element that has just become visible or can no longer be painted by its container. It
// must be shown, as build() makes no widget for a hidden one. If the parent has no widget either,
// nothing happens: the element is built along with the parent.
void TreeRenderer::buildShown(Element& element) {
    QWidget* parent = element.parent() != nullptr ? widgetFor(*element.parent()) : nullptr;
    if (parent == nullptr) {
        return;
    }
    build(element, parent);
    // Keep the tree's order: a later sibling stays in front.
    QWidget* widget = widgetFor(element);
    bool later = false;
    for (const auto& sibling : element.parent()->children()) {
        if (sibling.get() == &element) {
            later = true;
        } else if (QWidget* next = later ? widgetFor(*sibling) : nullptr) {
            // Qt puts a new widget on top of its siblings. With A and C present and B shown late,
            // B starts above C and is moved just below it; siblings without a widget are passed
            // over.
            widget->stackUnder(next);
            break;
        }
    }
    refreshAllHitRegions(element);
    refreshHitRegionsAbove(element);
    refreshCatchers();
}

void TreeRenderer::elementChanged(Element& element, Aspect aspect) {
    if (auto painted = paintedBy_.find(&element); painted != paintedBy_.end()) {
        const SyncScope scope(*this);
        painted->second->paintedChanged(element, aspect);
        if (aspect == Aspect::Position) {
            unpaintOverlapped(element);
        }
        if (aspect == Aspect::Shown || aspect == Aspect::Position) {
            refreshHitRegionsAbove(element);
        }
        return;
    }
    auto it = entries_.find(&element);
    if (it == entries_.end()) {
        if (aspect == Aspect::Shown && element.shown()) {
            const SyncScope scope(*this);
            buildShown(element);
            repaintPaintedChildren(element, aspect);
        }
        return;
    }
    const SyncScope scope(*this);
    switch (aspect) {
        case Aspect::Shown:
            if (!isBlocker(element)) {
                it->second.widget->setVisible(element.shown());
            }
            repaintPaintedChildren(element, aspect);
            refreshHitRegionsAbove(element);
            refreshCatchers();
            break;
        case Aspect::Position:
            placeSubtree(element);
            repaintPaintedChildren(element, aspect);
            unpaintOverlapped(element);
            refreshHitRegionsAbove(element);
            break;
        case Aspect::State:
            // The list of a dropdown opened or closed; its catcher follows, then the list.
            adoptNewBlockers();
            refreshCatchers();
            it->second.view->sync(aspect);
            break;
        default:
            it->second.view->sync(aspect);
            break;
    }
}

void TreeRenderer::elementAdded(Element& element) {
    Element* parent = element.parent();
    QWidget* parentWidget = parent != nullptr ? widgetFor(*parent) : nullptr;
    // A hidden element is left for buildShown(), which runs when it is first shown.
    if (parentWidget == nullptr || widgetFor(element) != nullptr || !element.shown()) {
        return;
    }
    const SyncScope scope(*this);
    create(element, parentWidget);
    refreshHitRegionsAbove(element);
    refreshCatchers();
    // create() has placed it already; the second placement picks up geometry that is set after the
    // element was added.
    placeLater(element);
}

void TreeRenderer::elementRemoving(Element& element) {
    if (auto painted = paintedBy_.find(&element); painted != paintedBy_.end()) {
        const SyncScope scope(*this);
        painted->second->forgetPainted(element);
        paintedBy_.erase(painted);
        refreshHitRegionsAbove(element);
        return;
    }
    auto it = entries_.find(&element);
    if (it == entries_.end()) {
        return;
    }
    const SyncScope scope(*this);
    const Entry entry = it->second;
    entries_.erase(it);
    blockers_.erase(std::remove(blockers_.begin(), blockers_.end(), &element), blockers_.end());
    pending_.erase(std::remove(pending_.begin(), pending_.end(), &element), pending_.end());
    entry.view->detach();
    forgetPaintedChildren(element);
    std::erase_if(paintedBy_, [&](const auto& painted) { return painted.second == entry.widget; });
    entry.widget->hide();
    // The widget may be handling the very click that removes its element.
    entry.widget->deleteLater();
    refreshHitRegionsAbove(element);
}

void TreeRenderer::unpaintOverlapped(const Element& moved) {
    ContainerView* container = containerOf(moved.parent());
    if (container == nullptr) {
        return;
    }
    for (Element* child : container->takeOverlapped(moved)) {
        paintedBy_.erase(child);
        if (child->shown()) {
            buildShown(*child);
        }
    }
}

void TreeRenderer::placeLater(Element& element) {
    // Only the first waiting element starts a timer; later ones join its batch. With the surface
    // as context, the call is dropped if that widget is destroyed first.
    if (pending_.empty()) {
        QTimer::singleShot(0, surface(), [this] { placePending(); });
    }
    pending_.push_back(&element);
}

void TreeRenderer::placePending() {
    const SyncScope scope(*this);
    // The list is emptied before the loop, so an element added during it starts a new batch.
    const std::vector<const Element*> pending = std::exchange(pending_, {});
    for (const Element* element : pending) {
        placeSubtree(*element);
        if (QWidget* widget = widgetFor(*element)) {
            widget->update();
        }
        refreshHitRegionsAbove(*element);
    }
}

}  // namespace kt
