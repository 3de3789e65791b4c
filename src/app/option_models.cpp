/*
 * Shares one item model among all users of the same option list and counts them. acquire finds or
 * creates the model for a list's address, and each acquire needs one release; the last one deletes
 * the model. Models do not keep their list alive, so they turn empty when it dies.
 */
#include "app/option_models.h"

#include <QIcon>

#include "app/picture_cache.h"

namespace kt {

OptionListModel::OptionListModel(const std::shared_ptr<const OptionList>& list,
                                 PictureCache& pictures, QObject* parent)
    : QAbstractListModel(parent), list_(list), raw_(list.get()), pictures_(pictures) {}

int OptionListModel::rowCount(const QModelIndex& parent) const {
    // The options are flat, so no row has children. raw_ may only be followed after the expiry
    // check.
    if (parent.isValid() || list_.expired()) {
        return 0;
    }
    return static_cast<int>(raw_->size());
}

QVariant OptionListModel::data(const QModelIndex& index, int role) const {
    // The lock keeps the list alive while the option is read.
    const std::shared_ptr<const OptionList> list = list_.lock();
    if (list == nullptr || !index.isValid() || index.row() >= static_cast<int>(list->size())) {
        return {};
    }
    const DropdownOption& option = (*list)[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(option.text);
    }
    if (role == Qt::DecorationRole && option.picture != nullptr) {
        const QPixmap pixmap = pictures_.pixmap(option.picture->path);
        if (!pixmap.isNull()) {
            return QIcon(pixmap);
        }
    }
    return {};
}

void OptionListModel::reload() {
    beginResetModel();
    endResetModel();
}

void OptionListModel::forget() {
    beginResetModel();
    list_.reset();
    raw_ = nullptr;
    endResetModel();
}

// Deletes every remaining model whatever its user count, including forgotten ones that byList_ no
// longer holds.
OptionModels::~OptionModels() {
    for (auto& [model, entry] : models_) {
        delete model;
    }
}

OptionListModel* OptionModels::acquire(const std::shared_ptr<const OptionList>& list) {
    const OptionList* key = list.get();
    auto it = byList_.find(key);
    if (it != byList_.end() && !it->second->shows(key)) {
        // The list of that model is gone and a new one lives at its address: the old model
        // shows nothing until its last user lets go.
        it->second->forget();
        byList_.erase(it);
        it = byList_.end();
    }
    if (it == byList_.end()) {
        auto* model = new OptionListModel(list, pictures_, nullptr);
        // Starts at zero because the shared increment below counts the first user too.
        models_.emplace(model, Entry{0});
        it = byList_.emplace(key, model).first;
    }
    ++models_.at(it->second).users;
    return it->second;
}

void OptionModels::release(OptionListModel* model) {
    auto it = models_.find(model);
    if (it == models_.end() || --it->second.users > 0) {
        return;
    }
    // Searched by model, not by list address: a forgotten model has no entry here, and its old
    // address may now belong to a newer model that must stay.
    for (auto byList = byList_.begin(); byList != byList_.end(); ++byList) {
        if (byList->second == model) {
            byList_.erase(byList);
            break;
        }
    }
    models_.erase(it);
    delete model;
}

}  // namespace kt
