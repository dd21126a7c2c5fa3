#pragma once

#include "bake/source/Element.h"

#include <optional>
#include <random>

namespace bake {

class SourceTree;

/// Expands the templates of one source, be it a picture, a menu document, a score or a recipe.
///
///     <t:include file="f" a="1"/>        the children of f's root, with the parameter a
///     <t:define name="n" a="0">          a template with a default for a, used as <t:n a="1">...</t:n>
///     <t:children/>                      what was written inside the include or the use
///     <t:set a="1"/>                     parameters for the rest of the enclosing element (not counting
///     <t:if>) <t:default a="1"/>                 likewise, for those that have no value yet <t:for var="i"
///     from="0" to="9">    both ends count; `step` is optional; or in="a b c" <t:if value="${a}" is="x y"> or
///     not="x y" <t:seed value="7"/>                restarts chance, which is the same on every run
///
/// Attributes and texts may hold ${...} (see Formula). A template sees the parameters of its user and,
/// behind those, the ones that were set where it was defined.
class Expander {
public:
    explicit Expander(SourceTree& sources) : sources(sources) {}

    Element expand(const Element& root, const Parameters& parameters);

private:
    struct Scope {
        Parameters parameters;
        /// The include or use whose children <t:children/> stands for, and the scope it was written in.
        std::optional<Element> use;
        const Scope* outer = nullptr;
        int depth = 0;
    };

    struct Template {
        Element body;
        Parameters surroundings;
    };

    /// What the children set ends with them.
    void expandChildren(const Element& parent, pugi::xml_node target, Scope scope);
    void expandInScope(const Element& parent, pugi::xml_node target, Scope& scope);
    void copy(const Element& element, pugi::xml_node target, const Scope& scope);
    void obey(const Element& directive, pugi::xml_node target, Scope& scope);
    void assign(const Element& directive, Scope& scope);
    void insert(const Element& body, const Element& use, const Parameters& defaults, pugi::xml_node target,
                const Scope& scope);
    void useTemplate(const Element& use, pugi::xml_node target, const Scope& scope);
    void repeat(const Element& loop, pugi::xml_node target, Scope scope);
    std::vector<std::string> loopValues(const Element& loop, const Scope& scope);
    bool holds(const Element& condition, const Scope& scope);

    std::string fill(const Element& owner, std::string_view text, const Scope& scope);
    std::string value(const Element& element, const char* attribute, const Scope& scope);
    double number(const Element& element, const char* attribute, const Scope& scope);

    SourceTree& sources;
    std::map<std::string, Template, std::less<>> templates;
    std::mt19937 chance;
};

} // namespace bake
