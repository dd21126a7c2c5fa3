#pragma once

#include "platform/base/Random.h"

#include <string>
#include <string_view>
#include <utility>

namespace framework {

class Utility {
public:
    /// Replaces each name in curly braces by the text of that game variable, also in what that brings in.
    /// Where variables name each other without end, it stops and leaves the last name standing.
    static std::string replaceText(std::string text);

    static double calculateValue(std::string text) { return resolveMathString(replaceText(std::move(text))); }

    /// Numbers joined by "/", "*", "+" and "-", which bind from loosest to tightest in that order and group
    /// to the right: "2*3+1" is 8 and "10-2-3" is 11. Documents rely on that.
    static double resolveMathString(std::string_view text);

    /// Puts the list into a random cyclic order, so that every element leaves its place.
    template <class List>
    static void shuffleKnuth(List& list) {
        platform::shuffleKnuth(list);
    }
};

} // namespace framework
