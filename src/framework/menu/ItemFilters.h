#pragma once

#include "framework/core/Hover.h"
#include "platform/base/XmlElement.h"
#include "platform/graphics/Filter.h"

namespace framework {

/// The shadow of an item's `filter` child as the variables are now; absent for any type but "dropShadow".
std::optional<platform::Filter> getBitmapFilter(const platform::XmlElement& filter, Hover hover = Hover::Out);

} // namespace framework
