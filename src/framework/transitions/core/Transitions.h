#pragma once

#include "framework/transitions/core/ITransition.h"

#include <map>

namespace framework {

/// One manager's transitions by name, at first the seven that ship.
class Transitions {
public:
    Transitions();

    void registerTransition(const std::string& name, platform::Ref<ITransition> transition);
    /// Hands the manager to every transition, present and future.
    void registerManager(TransitionManager& served);

    /// Null when there is none of that name.
    platform::Ref<ITransition> find(const std::string& name) const;
    /// In the order of registration.
    const std::vector<std::string>& names() const { return order; }

private:
    std::map<std::string, platform::Ref<ITransition>> byName;
    std::vector<std::string> order;
    platform::Weak<TransitionManager> manager;
};

} // namespace framework
