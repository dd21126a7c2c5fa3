/*
 * Each emitter is nothing but a table of settings handed to the platform's `Emitter` by a
 * constructor. The derived classes add no state or behaviour, so how an effect looks and moves is
 * changed in these functions.
 */
#include "framework/effects/MenuEmitters.h"

#include "platform/base/Numbers.h"

namespace framework {

using namespace platform;

namespace {

// Flakes are born at y -5, inside the safe area that starts at -10.
EmitterSettings snowfall() {
    return {
        .particlesPerSecond = 150,
        .birthPosition = lineZone({-5, -5}, {655, -5}),
        .birthVelocity = pointZone({0, 65}),
        .image = softDot(2, 2),
        .birthScale = {0.75, 2},
        .drift = 20,
        .safeArea = Rect{-10, -10, 680, 480},
    };
}

// The angles reach pi / 14 to either side of -pi / 2, which is straight up where y grows
// downwards.
EmitterSettings smoke() {
    return {
        .particlesPerSecond = 10,
        .lifetime = {{11, 12}},
        .birthVelocity = sectorZone(30, 40, -4 * pi / 7, -3 * pi / 7),
        .image = softDot(6, 6),
        .drag = 0.01,
        .drift = 15,
        .scaleOverLife = {1, 15},
        .alphaOverLife = {0.15, 0},
    };
}

/// Long in the direction of motion, so that a flame looks licked upwards.
Ref<Picture> fireBlob() {
    return softDot(11, 5);
}

// The end colour has an alpha of 0, so a flame fades out as it reddens.
EmitterSettings fire() {
    return {
        .particlesPerSecond = 60,
        .lifetime = {{2, 3}},
        .birthPosition = discZone(3),
        .birthVelocity = sectorZone(10, 30, -pi, 0),
        .image = fireBlob(),
        .drag = 1,
        .acceleration = {0, -30},
        .scaleOverLife = {1, 1.2},
        .colorOverLife = {{0xFFFFCC00, 0x00CC0000}},
        .turnsWithMotion = true,
    };
}

} // namespace

Snowfall::Snowfall() : Emitter(snowfall()) {}

Smoke::Smoke(Point position) : Emitter(smoke(), position) {}

Fire::Fire(Point position) : Emitter(fire(), position) {}

} // namespace framework
