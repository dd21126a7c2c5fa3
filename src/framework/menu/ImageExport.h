#pragma once

#include "platform/graphics/Picture.h"

namespace framework {

/// An item drawn into a picture, for authoring tools.
struct ImageExport {
    std::string imagePath = "test.png";
    platform::Ref<platform::Picture> imageData;
};

using ImageExports = std::vector<ImageExport>;

} // namespace framework
