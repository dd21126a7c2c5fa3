/*
 * Holds the texts of the memory game's pop-ups together with the figures for their boxes, as
 * constants that can be passed straight to the display. One-line texts use the default height and
 * position, longer ones a higher box that starts further up.
 */
#pragma once

namespace games {

/// A pop-up of the memory game. `y` is in the list's coordinates.
struct Instruction {
    // Not owned: it has to point to text that outlives the pop-up's creation, as the literals
    // below do.
    const char* text;
    double height = 40;
    double y = -60;
    /// Adds "Tap to begin!" below the box.
    bool withTapLine = false;
};

namespace instructions {

// Sets height and y only, so such a pop-up has no tap line.
constexpr Instruction threeLines(const char* text) {
    return {text, 90, -120};
}

inline constexpr Instruction drag{"Now drag the objects below to their original locations"};
// Spells out the figures of threeLines because it also needs the tap line.
inline constexpr Instruction bonus{"*Objects will appear in sequence. \n"
                                   "*Objects change color when the sequence ends. \n"
                                   "*Tap the objects in the order they appeared.",
                                   90, -120, true};
inline constexpr Instruction firstPreview = threeLines("*Study the flashing objects and the cards below.\n"
                                                       "*Remember where they are and match them in pairs.\n"
                                                       "*Tap anywhere to hide the objects!");
inline constexpr Instruction afterFirstPreview{"*Now tap the circles and cards to reveal objects."};
inline constexpr Instruction preview{"Memorize object pairs and tap to start matching!"};
inline constexpr Instruction firstMatching =
    threeLines("*Tap on the circles and cards below to reveal objects.\n"
               "*Match objects and cards in pairs.\n"
               "*Tap anywhere to begin!");

} // namespace instructions

} // namespace games
