#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

#include "platform/image_loader.h"

namespace kt {

// Pictures from the application's resources: "CountryFlags/de" is the resource
// ":/images/CountryFlags/de.png". Serves the core as its image loader and the widgets as a
// pixmap cache.
class ResourcePictures : public ImageLoader {
  public:
    std::shared_ptr<const Picture> load(const std::string& path) override;
    // The pixmap of a picture path; a null pixmap when there is no such resource.
    QPixmap pixmap(const std::string& path);

  private:
    static QString resourcePath(const std::string& path);
    QHash<QString, QPixmap> cache_;
};

}  // namespace kt
