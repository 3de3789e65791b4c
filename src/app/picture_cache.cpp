/*
 * Looks a path up in a hash and reads the image file only on a miss.
 */
#include "app/picture_cache.h"

#include <QImageReader>

namespace kt {

QPixmap PictureCache::pixmap(const std::string& path) {
    const QString key = QString::fromStdString(path);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        return *it;
    }
    QImageReader reader(key);
    const QPixmap pixmap = QPixmap::fromImage(reader.read());
    // A null pixmap is stored too, so an unreadable file is not tried again.
    cache_.insert(key, pixmap);
    return pixmap;
}

}  // namespace kt
