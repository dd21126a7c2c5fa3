#pragma once

#include "platform/graphics/Picture.h"

namespace framework {

/// A source of pictures by name.
class CaptureInterface {
public:
    virtual ~CaptureInterface() = default;

    virtual platform::Ref<platform::Picture> getBitmapData(const std::string& name) = 0;
};

} // namespace framework
