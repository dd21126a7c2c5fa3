/*
 * Hands two pictures to a named transition and updates it on every frame until `complete` is
 * called. Then the manager empties and hides itself and tells its handlers.
 */
#include "framework/TransitionManager.h"

#include "platform/base/Error.h"
#include "platform/base/Numbers.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/events/Schedule.h"

namespace framework {

using namespace platform;

TransitionManager::TransitionManager(double x, double y, int width, int height)
    : logicalWidth(width), logicalHeight(height) {
    setPosition({x, y});
    transitions.registerManager(*this);
}

Handle TransitionManager::addCompleteHandler(Owner& owner, CompleteHandler handler) {
    return completeHandlers.connect(owner, std::move(handler));
}

// An area of 400 by 300 on a stage of 800 by 600 gives a scale of 2 in both directions.
Matrix TransitionManager::enlargement() const {
    if (!stage())
        throw Error("the transition manager is not on the stage");
    return Matrix::scaling(stage()->stageWidth() / logicalWidth, stage()->stageHeight() / logicalHeight);
}

Ref<Picture> TransitionManager::drawBitmapClean(const Node& source) const {
    const Matrix matrix = enlargement();
    auto picture = make<Picture>(toInt(stage()->stageWidth()), toInt(stage()->stageHeight()));
    drawInto(*picture, source, matrix);
    return picture;
}

void TransitionManager::doTransition(Ref<Picture> oldScreen, Ref<Picture> newScreen) {
    if (!oldScreen || !newScreen)
        throw Error("a transition needs two pictures");
    // The pictures have the stage's size, so the manager shrinks by the inverse factor to keep to
    // its own area: an enlargement of 2 gives a scale of 0.5.
    setScaleX(1 / enlargement().a);
    setScaleY(1 / enlargement().d);
    setVisible(true);
    removeChildren();
    bitmap1 = std::move(oldScreen);
    bitmap2 = std::move(newScreen);

    Ref<ITransition> transition = transitions.find(currentTransition);
    if (!transition)
        transition = transitions.find("crossFade");
    transition->run();
    updating.cancel();
    // The callback holds a reference to the transition, which keeps it alive while its updates are
    // scheduled.
    updating = everyFrame(*this, [transition] { transition->update(); });
}

void TransitionManager::complete(const Event* event) {
    updating.cancel();
    removeChildren();
    setVisible(false);
    // The handlers come last, so that one of them can start the next transition without this call
    // hiding it again.
    completeHandlers.emit(event);
}

} // namespace framework
