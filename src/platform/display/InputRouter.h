#pragma once

#include "platform/display/Stage.h"

namespace platform {

/// Turns a window's raw input into the events of its stage. Positions are in window pixels.
class InputRouter {
public:
    /// `onBack` runs for a back key whose default no listener has prevented.
    InputRouter(Stage& stage, std::function<void()> onBack);

    void pointerMoved(Point position);
    void pointerPressed(Point position);
    void pointerReleased(Point position);
    /// The mouse has left the window, or the finger the screen.
    void pointerLeft();
    /// The press in progress has become a gesture, so its release is no click.
    void cancelClick() { pressed.clear(); }
    /// Something else may lie under a resting pointer after the tree has changed.
    void refreshHover();

    void zoomed(Point position, double factor);
    void panned(Point position, Point offset);

    void keyPressed(KeyEvent event);
    void keyReleased(KeyEvent event);
    void textTyped(std::string_view text);

private:
    /// A target and its ancestors, innermost first, as they were when the event began.
    using Chain = std::vector<Weak<Node>>;

    Point toStage(Point position) const;
    Chain chainAt(Point stagePoint) const;
    Chain track(Point position);
    void hover(Chain chain);
    void send(const Chain& chain, Signal<PointerEvent&> Node::*signal) const;

    Stage& stage;
    std::function<void()> onBack;
    /// In stage coordinates.
    Point pointer;
    Chain hovered;
    Chain pressed;
};

} // namespace platform
