#pragma once

#include "bake/source/Element.h"

#include <random>

namespace bake {

/// Arithmetic in a source: numbers, parameters, + - * / %, brackets, and the functions rand(low, high),
/// min, max, floor, abs, sin and cos (of degrees). Mistakes are thrown as std::runtime_error.
class Formula {
public:
    /// Replaces each ${name} by that parameter, each ${a|b|c} by one of the words at random, and any other
    /// ${formula} by its value.
    static std::string substitute(std::string_view text, const Parameters& parameters, std::mt19937& chance);

private:
    Formula(std::string_view text, const Parameters& parameters, std::mt19937& chance);

    std::string result();
    std::string choice();
    double sum();
    double product();
    double factor();
    double call(std::string_view function);
    double parameter(std::string_view name) const;
    bool take(char symbol);
    void expect(char symbol);
    [[noreturn]] void fail(const std::string& reason) const;

    std::string_view whole;
    std::string_view rest;
    const Parameters& parameters;
    std::mt19937& chance;
};

/// The pieces of `text` between separators; empty pieces are dropped.
std::vector<std::string> split(std::string_view text, std::string_view separators);

} // namespace bake
