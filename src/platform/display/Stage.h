#pragma once

#include "platform/display/Container.h"

namespace platform {

class Window;

enum class ScaleMode {
    /// The authored area fits inside the window. The default.
    ShowAll,
    /// It covers the window, and the rest is cut off.
    NoBorder,
    /// It is stretched to the window.
    ExactFit,
    /// One unit is one pixel, and the stage has the window's size.
    NoScale,
};

/// "showAll", "noBorder", "exactFit" or "noScale".
std::string_view toString(ScaleMode mode);

/// Where the authored area lies when it does not match the window.
enum class StageAlign { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

/// A hint for slow devices; this renderer is quick enough to draw at its best whatever it says.
enum class StageQuality { Low, Medium, High, Best };

/// The root of a window's display tree. It takes the input that no other node takes.
class Stage final : public Container {
public:
    explicit Stage(Size authoredSize);

    /// The authored size; with `NoScale`, the window's.
    Size size() const;
    double stageWidth() const { return size().width; }
    double stageHeight() const { return size().height; }
    Size authoredSize() const { return authored; }

    ScaleMode scaleMode() const { return mode; }
    void setScaleMode(ScaleMode scaleMode);
    StageAlign align() const { return alignment; }
    void setAlign(StageAlign align);
    StageQuality quality() const { return qualityHint; }
    void setQuality(StageQuality quality) { qualityHint = quality; }
    Rgb backgroundColor() const { return background; }
    void setBackgroundColor(Rgb color);

    /// All stages share the event loop's one rate.
    double frameRate() const;
    void setFrameRate(double rate);

    bool isFullScreen() const { return fullScreen; }
    void setFullScreen(bool enabled);
    /// Brings the window to the front.
    void raise();
    /// Asks for a window of that many pixels. A size that no window can have is ignored.
    void resizeWindow(Size size);

    /// The node that typing goes to, or null.
    Node* focus() const { return focused.get(); }
    void setFocus(Node* node);

    /// `size` has changed, which it does only with `NoScale`.
    Signal<> resized;
    Signal<bool> fullScreenChanged;
    Signal<KeyEvent&> keyDown;
    Signal<KeyEvent&> keyUp;

    // The rest is for the window that shows the stage.

    void attachWindow(Window* window) { shownIn = window; }
    Window* window() const { return shownIn; }
    Size windowSize() const { return windowPixels; }
    void setWindowSize(Size size);
    /// The one map from the stage to the window's pixels, for drawing and for input.
    Matrix viewMatrix() const;
    /// The window's pixels that show the stage; the bars around them show the background colour.
    Rect viewport() const;

    /// The areas of the window that have changed since the last call; empty when there is nothing to draw.
    std::vector<Rect> takeDamage();
    /// Draws areas of the window as they were at the last `takeDamage`.
    void render(Canvas& canvas, const std::vector<Rect>& areas) const;

    void setPointerPosition(Point stagePoint) { pointer = stagePoint; }

private:
    friend class Node;

    void changeView(const std::function<void()>& change);

    Size authored;
    Size windowPixels;
    ScaleMode mode = ScaleMode::ShowAll;
    StageAlign alignment = StageAlign::Center;
    StageQuality qualityHint = StageQuality::High;
    Rgb background = black;
    bool fullScreen = false;
    Point pointer;
    Weak<Node> focused;
    Handle focusWatch;
    Window* shownIn = nullptr;
};

} // namespace platform
