#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <string>

namespace kt {

// The pixmaps of the pictures the core hands out: a picture's path is the image file an image
// loader found (a country flag). Each file is read once.
class PictureCache {
  public:
    // The pixmap of a picture path; a null pixmap when the file cannot be read as an image.
    QPixmap pixmap(const std::string& path);

  private:
    QHash<QString, QPixmap> cache_;
};

}  // namespace kt
