#pragma once

#include "framework/transitions/pageTurn/PageTurnTransition.h"

namespace framework {

/// The lower half of the screen turns up over the upper half.
class PageTurnVTransition : public PageTurnTransition {
public:
    PageTurnVTransition() : PageTurnTransition("3d Page Turn (Vertical)", Page::Direction::Down) {}
};

} // namespace framework
