/*
 * Turns text into numbers in two stages: variable names are replaced first, and the formula is
 * then split at its operators.
 */
#include "framework/core/Utility.h"

#include "framework/GameState.h"

namespace framework {
namespace {

constexpr int maxSubstitutions = 1000;

double combine(double left, char sign, double right) {
    switch (sign) {
    case '/':
        return left / right;
    case '*':
        return left * right;
    case '+':
        return left + right;
    default:
        return left - right;
    }
}

/// `signs` are those that may still occur in the text, loosest first.
double evaluate(std::string_view text, std::string_view signs) {
    if (signs.empty())
        return platform::parseNumber(text);

    // Operands are taken from the right end and folded leftwards: "10-2-3" gives 3, then 2-3 = -1,
    // then 10-(-1) = 11. Each operand is first worked out with the remaining, tighter signs, so
    // "2*3+1" splits at "*" and gives 2*4 = 8.
    std::optional<double> result;
    for (bool more = true; more;) {
        const std::size_t cut = text.rfind(signs.front());
        more = cut != text.npos;
        const double operand = evaluate(more ? text.substr(cut + 1) : text, signs.substr(1));
        result = result ? combine(operand, signs.front(), *result) : operand;
        text = text.substr(0, cut);
    }
    return *result;
}

} // namespace

std::string Utility::replaceText(std::string text) {
    for (int count = 0; count < maxSubstitutions; ++count) {
        // The search starts from the front each time, so braces that a replacement brought in are
        // found too.
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open);
        // This also ends the loop when no "{" is left, as a search that starts at `npos` finds
        // nothing.
        if (close == text.npos)
            break;
        const std::string_view name = std::string_view(text).substr(open + 1, close - open - 1);
        text.replace(open, close - open + 1, GameState::text(name));
    }
    return text;
}

double Utility::resolveMathString(std::string_view text) {
    return evaluate(text, "/*+-");
}

} // namespace framework
