#pragma once

#include <string>

#include "platform/image_loader.h"

namespace kt {

// Country flags, one PNG per lower-case alpha-2 code: "CountryFlags/de" is <folder>/de.png.
// Any other path, and a code without a readable PNG file, has no picture.
class FlagImageLoader : public ImageLoader {
  public:
    explicit FlagImageLoader(std::string folder);
    std::shared_ptr<const Picture> load(const std::string& path) override;

  private:
    std::string folder_;
};

// The flag folder of the system's flag package among the data folders; empty when missing.
std::string systemFlagFolder();

}  // namespace kt
