#pragma once

#include <QPoint>
#include <unordered_map>
#include <vector>

#include "app/element_view.h"
#include "app/option_models.h"
#include "platform/element_tree.h"

class QWidget;

namespace kt {

class ContainerView;
class PictureCache;

// Shows an element tree as Qt widgets: one widget per element, nested as the elements are,
// except for passive children that their container paints itself (its own, and its chips');
// placed from the fixed logical layout at the current scale. It listens to the tree and
// touches only the widgets of the elements that changed. The tree stays the only state:
// widgets read their element when they paint and send user input to the element's setters.
class TreeRenderer : public ChangeListener, public ViewContext {
  public:
    // Builds the widgets of the whole tree under `host`.
    TreeRenderer(ElementTree& tree, QWidget& host, PictureCache& pictures);
    ~TreeRenderer() override;
    TreeRenderer(const TreeRenderer&) = delete;
    TreeRenderer& operator=(const TreeRenderer&) = delete;

    // Places the screen at `origin` in the host, `scale` window pixels per logical pixel.
    void setViewport(QPoint origin, double scale);

    // The widget showing `element`, or nullptr: for an element never shown yet, and for a
    // passive element that its container paints.
    QWidget* widgetFor(const Element& element) const;
    // The container that paints `element`, or nullptr when it has a widget of its own.
    ContainerView* painterOf(const Element& element) const;

    // Places the elements added since control last returned (see placeLater), now rather than
    // once the event loop comes round: the frame driver calls it after every frame.
    void placePending();

    // ChangeListener
    void elementChanged(Element& element, Aspect aspect) override;
    void elementAdded(Element& element) override;
    void elementRemoving(Element& element) override;

    // ViewContext
    double scale() const override { return scale_; }
    bool syncing() const override { return syncing_ > 0; }
    QWidget* surface() const override;
    QRect surfaceRect(const Element& element) const override;
    OptionModels& optionModels() override { return optionModels_; }
    PictureCache& pictures() override { return pictures_; }
    void dismissBlocker(Element& blocker) override;

  private:
    struct Entry {
        QWidget* widget = nullptr;
        ElementView* view = nullptr;
    };
    class SyncScope;

    void build(Element& element, QWidget* parent);
    // Makes the widgets of an element shown for the first time.
    void buildShown(Element& element);
    QWidget* create(Element& element, QWidget* parent);
    void place(const Element& element);
    void placeSubtree(const Element& element);
    void refreshHitRegionsAbove(const Element& element);
    void refreshMasksInFrontOf(const Element& element);
    void refreshAllHitRegions(const Element& element);
    void refreshCatchers();
    // A click-catcher is tagged after it joined the tree: when a list opens, the new catcher's
    // placeholder widget becomes a catcher.
    void adoptNewBlockers();
    // Sizes and captions of elements added while the screen runs are set after they join the
    // tree, without a notification: such elements are placed once more when control returns.
    void placeLater(Element& element);
    // A child moved: what its container can no longer paint beneath its widgets gets widgets.
    void unpaintOverlapped(const Element& moved);
    ContainerView* containerOf(const Element* element) const;
    // The element's children that a container paints show anew (it was shown, hidden or moved),
    // or are going away with it.
    void repaintPaintedChildren(const Element& element, Aspect aspect);
    void forgetPaintedChildren(const Element& element);

    ElementTree& tree_;
    PictureCache& pictures_;
    OptionModels optionModels_;
    std::unordered_map<const Element*, Entry> entries_;
    // Passive elements painted by their container instead of a widget of their own.
    std::unordered_map<const Element*, ContainerView*> paintedBy_;
    std::vector<Element*> blockers_;
    std::vector<const Element*> pending_;
    QPoint origin_;
    double scale_ = 1;
    int syncing_ = 0;
};

}  // namespace kt
