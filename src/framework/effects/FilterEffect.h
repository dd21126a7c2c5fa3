#pragma once

#include "platform/display/Container.h"
#include "platform/graphics/Picture.h"

namespace framework {

/// Turns a source picture into a picture of its own, which it shows.
class FilterEffect : public platform::Container {
public:
    /// Nothing is drawn outside `clipRect`.
    virtual void render(const platform::Picture& /*source*/, const platform::Rect& /*clipRect*/) {}
};

} // namespace framework
