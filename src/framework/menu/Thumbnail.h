#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"

namespace framework {

/// A selector's small picture, under a cover of one colour.
class Thumbnail : public platform::Container {
public:
    /// Scales it evenly until it just fits.
    void constrain(double maxWidth, double maxHeight);

protected:
    void setPicture(platform::Ref<platform::Picture> picture) { bitmap->setPicture(std::move(picture)); }
    /// An `alpha` of 0 shows the picture clear.
    void setCover(platform::Rgb color, double alpha);

private:
    const platform::Ref<platform::Bitmap> bitmap = add<platform::Bitmap>();
    const platform::Ref<platform::Shape> cover = add<platform::Shape>();
};

} // namespace framework
