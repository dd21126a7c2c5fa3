#pragma once

#include "platform/base/XmlElement.h"
#include "platform/events/Object.h"

namespace framework {

/// Runs the actions of a screen's `timer` element. It starts when it is made.
class TimerItem : public platform::Object {
public:
    explicit TimerItem(platform::XmlElement data);

    /// For good, also when a firing is already due.
    void destroy() { cancelCallbacks(); }

private:
    void start(double delayMs);
    void fire();

    platform::XmlElement myData;
};

} // namespace framework
