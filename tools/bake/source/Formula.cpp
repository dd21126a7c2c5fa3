#include "bake/source/Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

const std::map<std::string_view, double (*)(double)> functionsOfOne{
    {"floor", [](double x) { return std::floor(x); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"sin", [](double x) { return std::sin(x * radiansPerDegree); }},
    {"cos", [](double x) { return std::cos(x * radiansPerDegree); }},
};

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Formula::substitute(std::string_view text, const Parameters& parameters, std::mt19937& chance) {
    std::string result;
    for (size_t open = text.find("${"); open != text.npos; open = text.find("${")) {
        const size_t close = text.find('}', open);
        if (close == text.npos)
            throw std::runtime_error("'${' is never closed");
        result += text.substr(0, open);
        result += Formula(text.substr(open + 2, close - open - 2), parameters, chance).result();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

Formula::Formula(std::string_view text, const Parameters& parameters, std::mt19937& chance)
    : whole(text), rest(text), parameters(parameters), chance(chance) {}

std::string Formula::result() {
    if (const auto found = parameters.find(whole); found != parameters.end())
        return found->second;
    if (whole.find('|') != whole.npos)
        return choice();
    const double value = sum();
    if (rest.find_first_not_of(' ') != rest.npos || !std::isfinite(value))
        fail("cannot work out a number");
    constexpr double precision = 1000;
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{}", std::round(value * precision) / precision + 0.0);
}

std::string Formula::choice() {
    const auto words = split(whole, "|");
    if (words.empty())
        fail("nothing to choose from");
    return words[chance() % words.size()];
}

double Formula::sum() {
    for (double value = product();;) {
        if (take('+'))
            value += product();
        else if (take('-'))
            value -= product();
        else
            return value;
    }
}

double Formula::product() {
    for (double value = factor();;) {
        if (take('*'))
            value *= factor();
        else if (take('/'))
            value /= factor();
        else if (take('%'))
            value = std::fmod(value, factor());
        else
            return value;
    }
}

double Formula::factor() {
    if (take('-'))
        return -factor();
    if (take('(')) {
        const double value = sum();
        expect(')');
        return value;
    }
    if (rest.empty() || !std::isalpha(static_cast<unsigned char>(rest.front()))) {
        double value = 0;
        const auto read = std::from_chars(rest.begin(), rest.end(), value);
        if (read.ec != std::errc())
            fail("a number is missing");
        rest = {read.ptr, rest.end()};
        return value;
    }
    const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, [](unsigned char letter) {
                                    return std::isalnum(letter) != 0;
                                }));
    rest.remove_prefix(name.size());
    return take('(') ? call(name) : parameter(name);
}

double Formula::call(std::string_view function) {
    const double first = sum();
    if (const auto found = functionsOfOne.find(function); found != functionsOfOne.end()) {
        expect(')');
        return found->second(first);
    }
    if (function != "rand" && function != "min" && function != "max")
        fail(fmt::format("unknown function '{}'", function));
    expect(',');
    const double second = sum();
    expect(')');
    if (function == "rand")
        return std::lerp(first, second, static_cast<double>(chance()) / std::mt19937::max());
    return function == "min" ? std::min(first, second) : std::max(first, second);
}

double Formula::parameter(std::string_view name) const {
    const auto found = parameters.find(name);
    if (found == parameters.end())
        fail(fmt::format("unknown parameter '{}'", name));
    const std::string_view text = found->second;
    double value = 0;
    if (const auto read = std::from_chars(text.begin(), text.end(), value);
        read.ec != std::errc() || read.ptr != text.end())
        fail(fmt::format("'{}' is \"{}\", not a number", name, text));
    return value;
}

bool Formula::take(char symbol) {
    while (rest.starts_with(' '))
        rest.remove_prefix(1);
    const bool found = rest.starts_with(symbol);
    rest.remove_prefix(found ? 1 : 0);
    return found;
}

void Formula::expect(char symbol) {
    if (!take(symbol))
        fail(fmt::format("'{}' is missing", symbol));
}

void Formula::fail(const std::string& reason) const {
    throw std::runtime_error(fmt::format("{} in ${{{}}}", reason, whole));
}

} // namespace bake
