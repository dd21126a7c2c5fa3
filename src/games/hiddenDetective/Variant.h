#pragma once

#include "framework/GameState.h"

namespace games {

/// The ways to play the detective game. The last two are tools mode.
enum class Variant { Clues, Words, Glass, Eraser };

inline bool usesTools(Variant variant) {
    return variant == Variant::Glass || variant == Variant::Eraser;
}

/// What the menus have set.
inline Variant chosenVariant() {
    const framework::Variables& vars = framework::GameState::vars();
    if (vars.useFiltersAndTools.isTrue())
        return vars.useMagnifying.isTrue() ? Variant::Glass : Variant::Eraser;
    return vars.wordMode.isTrue() ? Variant::Words : Variant::Clues;
}

} // namespace games
