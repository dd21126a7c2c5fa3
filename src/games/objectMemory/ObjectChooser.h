#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/XmlElement.h"

namespace games {

/// Draws a scene's objects at random, each at most once, and keeps them apart and in view where it can.
class ObjectChooser {
public:
    struct Candidate {
        platform::XmlElement item;
        platform::Rect area;
    };

    static constexpr double maxObjectX = 600;
    static constexpr double maxObjectY = 795;

    /// Centres stay `bottomMargin` above `maxObjectY`, which leaves room for the instructions.
    ObjectChooser(std::vector<Candidate> candidates, double bottomMargin)
        : unchosen(std::move(candidates)), bottomMargin(bottomMargin) {}
    /// Over the objects of `scene` that can be memorised.
    static ObjectChooser forScene(const platform::XmlElement& scene, double bottomMargin);

    /// Absent once all have been chosen.
    platform::XmlElement selectRandomItem();

private:
    bool overlappingItems(const platform::Rect& area) const;

    std::vector<Candidate> unchosen;
    std::vector<platform::Point> chosenCorners;
    double bottomMargin;
};

} // namespace games
