#pragma once

#include "platform/graphics/Picture.h"

// The full-size pictures that selectors work from: the asset list "images".
namespace framework {

/// The area of a selector or viewer that names none.
inline constexpr platform::Size defaultSelectorArea{1000, 650};

std::size_t scenePictureCount();
/// Null when there is none at that index.
platform::Ref<platform::Picture> scenePicture(double index);
/// The part of that picture which its `imageSet` in the configuration document names as its thumbnail.
std::optional<platform::Rect> thumbAreaOf(std::size_t index);

/// A new picture of the area, in whole pixels; `ground` shows where `source` is transparent or ends.
platform::Ref<platform::Picture> cutOut(const platform::Picture& source, const platform::Rect& area,
                                        platform::Argb ground);
/// The factor by which `size` just fits inside `room`.
double scaleToFit(platform::Size size, platform::Size room);

} // namespace framework
