#include "platform/events/EventScope.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

int depth = 0;
std::vector<std::shared_ptr<const void>> kept;

} // namespace

EventScope::EventScope() {
    ++depth;
}

EventScope::~EventScope() {
    // What the destructors let go in turn joins the next round, so deep trees die without deep recursion.
    while (depth == 1 && !kept.empty()) {
        for (auto& object : std::exchange(kept, {}))
            object.reset();
    }
    --depth;
}

void EventScope::keepAlive(std::shared_ptr<const void> object) {
    const EventScope scope;
    kept.push_back(std::move(object));
}

} // namespace platform
