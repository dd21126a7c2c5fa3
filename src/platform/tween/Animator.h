#pragma once

#include "platform/tween/Animation.h"

namespace platform {

/// Plays the animations of one code domain, oldest first: `statics<Animator>()`.
class Animator : public Owner {
public:
    /// An animation with one step, which ends with `owner`.
    std::shared_ptr<Animation> start(Owner& owner, Node* node, double seconds);

    /// Visits those that are running now; the visitor may start and end any.
    template <class Visitor>
    void forEach(Visitor visit) {
        for (std::size_t index = 0, count = animations.size(); index < count; ++index) {
            if (Animation& animation = *animations[index]; animation.active())
                visit(animation);
        }
    }

private:
    void playFrame();

    std::vector<std::shared_ptr<Animation>> animations;
    Handle frames;
};

} // namespace platform
