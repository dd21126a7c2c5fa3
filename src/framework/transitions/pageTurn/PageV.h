#pragma once

#include "framework/transitions/pageTurn/Page.h"

namespace framework {

/// A page whose strips lie one below the other, and turn about their top edges.
class PageV : public Page {
public:
    PageV(platform::Ref<platform::Picture> oldScreen, platform::Ref<platform::Picture> newScreen,
          int number = 0)
        : Page(std::move(oldScreen), std::move(newScreen), number, Direction::Down) {}
};

} // namespace framework
