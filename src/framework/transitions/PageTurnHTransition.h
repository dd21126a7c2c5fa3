#pragma once

#include "framework/transitions/pageTurn/PageTurnTransition.h"

namespace framework {

/// The right half of the screen turns over to the left.
class PageTurnHTransition : public PageTurnTransition {
public:
    PageTurnHTransition() : PageTurnTransition("3d Page Turn (Horizontal)", Page::Direction::Across) {}
};

} // namespace framework
