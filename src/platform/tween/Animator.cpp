/*
 * Creates animations for their owners and advances them on every frame, keeping a frame callback
 * only as long as there are animations to play.
 */
#include "platform/tween/Animator.h"

namespace platform {

std::shared_ptr<Animation> Animator::start(Owner& owner, Node* node, double seconds) {
    auto animation = Binding::create<Animation>(owner);
    animation->steps.push_back({.node = node, .duration = seconds > 0 ? seconds : 0});
    animations.push_back(animation);
    if (!frames.active())
        frames = everyFrame(*this, [this] { playFrame(); });
    return animation;
}

void Animator::playFrame() {
    forEach([](Animation& animation) { animation.advance(); });
    // Erased only after the visit, because forEach() walks the vector by index up to a count taken
    // beforehand.
    std::erase_if(animations, [](const auto& animation) { return !animation->active(); });
    if (animations.empty())
        frames.cancel();
}

} // namespace platform
