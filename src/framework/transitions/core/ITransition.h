#pragma once

#include "platform/events/Object.h"

#include <string>

namespace framework {

class TransitionManager;

/// One way of changing from its manager's old screen to the new one.
class ITransition : public platform::Object {
public:
    /// For showing to people.
    virtual std::string name() const = 0;
    virtual void setTransitionManager(TransitionManager& manager) = 0;
    virtual void run() = 0;
    /// One frame. The last one calls the manager's `complete`.
    virtual void update() = 0;
};

} // namespace framework
