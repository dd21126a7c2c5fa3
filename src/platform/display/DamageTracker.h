#pragma once

#include "platform/display/Renderer.h"

namespace platform {

/// Turns the changes of a display tree into a few rectangles of the window. It visits changed branches only.
class DamageTracker {
public:
    DamageTracker(const Renderer& renderer, const Rect& window) : renderer(renderer), window(window) {}

    /// Also records where each changed node is drawn from now on.
    std::vector<Rect> collect(Node& root, const Matrix& view);

private:
    /// Below a node that has changed as a whole, nodes only bring their records up to date.
    enum class Above { Unchanged, Changed };

    void visit(Node& node, const Matrix& parentMatrix, Above above);
    Rect visitChildren(Container& container, const Matrix& matrix, Above above);
    void add(Rect area);

    Renderer renderer;
    Rect window;
    std::vector<Rect> areas;
};

} // namespace platform
