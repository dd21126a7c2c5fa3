#pragma once

#include "framework/transitions/core/Transitions.h"
#include "platform/display/Container.h"

namespace framework {

/// Plays an animated change from one picture of the whole stage to another. It shows nothing meanwhile.
class TransitionManager : public platform::Container {
public:
    /// The event is null when a transition has come to its end.
    using CompleteHandler = std::function<void(const platform::Event*)>;

    explicit TransitionManager(double x = 0, double y = 0, int width = 0, int height = 0);

    /// The old and the new screen.
    platform::Ref<platform::Picture> bitmap1;
    platform::Ref<platform::Picture> bitmap2;
    /// A name that `transitions` lacks, such as this one, plays "crossFade".
    std::string currentTransition = "splitSlide";
    /// Seconds; some transitions have a length of their own.
    double transitionTime = 1;
    Transitions transitions;
    /// The area that the manager covers. Changing it scales nothing.
    int logicalWidth;
    int logicalHeight;

    /// Handlers run in the order of adding.
    platform::Handle addCompleteHandler(platform::Owner& owner, CompleteHandler handler);
    static void removeCompleteHandler(const platform::Handle& handler) { handler.cancel(); }

    // These two throw unless the manager is on the stage.
    /// `source`, which fills the manager's area, as a picture of the stage's size.
    platform::Ref<platform::Picture> drawBitmapClean(const platform::Node& source) const;
    /// A transition that is still running is dropped without completing.
    void doTransition(platform::Ref<platform::Picture> oldScreen, platform::Ref<platform::Picture> newScreen);

    /// For the running transition, when it ends.
    void complete(const platform::Event* event = nullptr);

private:
    /// From the manager's area to the stage.
    platform::Matrix enlargement() const;

    platform::Signal<const platform::Event*> completeHandlers;
    platform::Handle updating;
};

} // namespace framework
