#pragma once

#include <QAbstractListModel>
#include <memory>
#include <unordered_map>

#include "platform/controls.h"

namespace kt {

class PictureCache;

// The options of one option list as a Qt model. It does not keep the list alive (a dropdown
// changes a list it holds alone in place, which a second owner would prevent): the dropdowns
// that hold the list do, and each tells the registry when it lets go.
class OptionListModel : public QAbstractListModel {
  public:
    OptionListModel(const std::shared_ptr<const OptionList>& list, PictureCache& pictures,
                    QObject* parent);
    // Whether this model shows `list`.
    bool shows(const OptionList* list) const { return !list_.expired() && raw_ == list; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The list changed in place.
    void reload();
    void forget();

  private:
    std::weak_ptr<const OptionList> list_;
    const OptionList* raw_;
    PictureCache& pictures_;
};

// One model per distinct option list, shared by every dropdown showing that list: the eight
// monster selectors share the model of the 535 roster names.
class OptionModels {
  public:
    explicit OptionModels(PictureCache& pictures) : pictures_(pictures) {}
    ~OptionModels();
    OptionModels(const OptionModels&) = delete;
    OptionModels& operator=(const OptionModels&) = delete;

    // The model of `list`, counted as used once more.
    OptionListModel* acquire(const std::shared_ptr<const OptionList>& list);
    // One user of `model` is done with it.
    void release(OptionListModel* model);

  private:
    struct Entry {
        int users = 0;
    };
    PictureCache& pictures_;
    std::unordered_map<const OptionList*, OptionListModel*> byList_;
    std::unordered_map<OptionListModel*, Entry> models_;
};

}  // namespace kt
