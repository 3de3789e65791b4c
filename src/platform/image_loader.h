#pragma once

#include <memory>
#include <string>

#include "platform/controls.h"

namespace kt {

// Loads an image resource by path ("CountryFlags/de"); nullptr when there is no such image.
class ImageLoader {
  public:
    virtual ~ImageLoader() = default;
    virtual std::shared_ptr<const Picture> load(const std::string& path) = 0;
};

}  // namespace kt
