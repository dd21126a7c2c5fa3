#pragma once

#include "platform/particles/Emitter.h"

// What the effects of menu screens are made of.
namespace framework {

/// Falls through an area of about 660 x 460 from the origin.
struct Snowfall : platform::Emitter {
    Snowfall();
};

struct Smoke : platform::Emitter {
    explicit Smoke(platform::Point position);
};

/// One flame.
struct Fire : platform::Emitter {
    explicit Fire(platform::Point position);
};

} // namespace framework
