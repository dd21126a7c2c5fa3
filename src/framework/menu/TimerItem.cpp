#include "framework/menu/TimerItem.h"

#include "framework/core/ActionManager.h"
#include "platform/events/Schedule.h"

namespace framework {
namespace {

/// Without it, a repeating timer of no time would keep every frame from being drawn.
constexpr double shortestRepeatMs = 1;

} // namespace

TimerItem::TimerItem(platform::XmlElement data) : myData(std::move(data)) {
    start(std::max(0.0, myData.number("time")));
}

void TimerItem::start(double delayMs) {
    platform::afterMs(*this, delayMs, [this] { fire(); });
}

void TimerItem::fire() {
    if (myData.flag("repeat"))
        start(std::max(shortestRepeatMs, myData.number("time")));
    ActionManager::doAction(myData.attribute("action"));
    if (const auto second = myData.findAttribute("action2"))
        ActionManager::doAction(*second);
}

} // namespace framework
