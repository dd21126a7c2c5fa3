#pragma once

#include "platform/base/XmlElement.h"
#include "platform/display/Container.h"

namespace platform {

class Module;
class MovieTrack;

/// A tree of named pictures, shapes, texts and containers that a module describes, with frames counted from
/// 1. Its containers are movies too, and a child that is not on the current frame is there, but hidden.
class Movie : public Container {
public:
    /// The module's `movie`; empty when it has none. Throws when a picture that it names cannot be had.
    explicit Movie(const Module& module);
    Movie(const Module& module, const XmlElement& description);
    ~Movie() override;

    int frameCount() const { return frames; }
    int currentFrame() const { return frame; }

    /// Kept within the frames that there are.
    void gotoAndStop(int target);
    void nextFrame() { gotoAndStop(frame + 1); }
    /// Moves on by one frame on each of the stage's. Unless the description says "once", it loops.
    void play();
    void stop();

private:
    void show(int target);
    void advance();

    std::vector<MovieTrack> tracks;
    int frames = 1;
    int frame = 1;
    bool loops = true;
    Handle playing;
};

/// Makes `button` one target with a hand cursor, which lights up under the pointer and dips when pressed.
void behaveAsButton(Container& button);

} // namespace platform
