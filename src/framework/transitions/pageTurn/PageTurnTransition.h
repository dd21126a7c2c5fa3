#pragma once

#include "framework/transitions/core/TimedTransition.h"
#include "framework/transitions/pageTurn/Page.h"

namespace framework {

/// Half of the screen turns over as a page of a book does, curling as it lifts.
class PageTurnTransition : public TimedTransition {
public:
    PageTurnTransition(std::string name, Page::Direction direction)
        : TimedTransition(std::move(name)), direction(direction) {}

    /// Each strip's turn against the strip before it, in radians, when the page has turned that far.
    static Page::Angles stripAngles(double degrees);

protected:
    double lengthMs() const override { return 1700; }
    void build() override;
    void draw(double t) override;

private:
    Page::Direction direction;
    platform::Weak<Page> page;
};

} // namespace framework
