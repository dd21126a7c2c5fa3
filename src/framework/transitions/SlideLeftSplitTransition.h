#pragma once

#include "framework/transitions/core/TimedTransition.h"

namespace framework {

/// Both halves scroll left from the old screen to the new one, with a black seam between them.
class SlideLeftSplitTransition : public TimedTransition {
public:
    SlideLeftSplitTransition() : TimedTransition("Slide-Left (Split)") {}

protected:
    double lengthMs() const override { return 2000; }
    void build() override;
    void draw(double t) override;

private:
    /// Shows at `left` what scrolls through the half that starts there.
    void drawHalf(double left, double scrolled) const;
};

} // namespace framework
