#pragma once

#include "platform/display/Node.h"

namespace platform {

/// Makes a node look as if it lay under water. Waves spread by themselves from where drops fall. It takes
/// over the node's filters, and clears them when it is destroyed.
class WaterRipple : public Owner {
public:
    /// `strength` is the displacement filter's scale, and the water has one cell for every `cellSize` units.
    WaterRipple(Node& target, double strength, int cellSize);
    ~WaterRipple();

    /// In the node's coordinates; `force` runs from 0 to 1.
    void drop(Point at, double size, double force = 1);
    /// 0 stills the picture, and 1 is the full strength.
    void setStrengthFactor(double factor) { strengthFactor = factor; }

private:
    void step();
    Ref<Picture> slopes() const;
    double heightAt(int column, int row) const;

    Weak<Node> target;
    Size size;
    double strength;
    double strengthFactor = 1;
    int cellSize;
    int columns;
    int rows;
    // The surface now and one step ago, from -1 to 1.
    std::vector<double> heights;
    std::vector<double> earlier;
};

} // namespace platform
