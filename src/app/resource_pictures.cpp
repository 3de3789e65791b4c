#include "app/resource_pictures.h"

#include <QImageReader>

namespace kt {

QString ResourcePictures::resourcePath(const std::string& path) {
    return QStringLiteral(":/images/") + QString::fromStdString(path) + QStringLiteral(".png");
}

std::shared_ptr<const Picture> ResourcePictures::load(const std::string& path) {
    // Paths come from the screen definition; anything that climbs out of the resource tree
    // is not a picture.
    if (path.empty() || path.find("..") != std::string::npos) {
        return nullptr;
    }
    if (pixmap(path).isNull()) {
        return nullptr;
    }
    return std::make_shared<const Picture>(Picture{path});
}

QPixmap ResourcePictures::pixmap(const std::string& path) {
    const QString key = resourcePath(path);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        return *it;
    }
    QImageReader reader(key);
    const QPixmap pixmap = QPixmap::fromImage(reader.read());
    cache_.insert(key, pixmap);
    return pixmap;
}

}  // namespace kt
