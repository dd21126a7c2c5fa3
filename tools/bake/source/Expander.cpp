/*
 * Copies a source tree into a new document, carrying out directives and filling in formulas on the
 * way. Ordinary elements are copied and their children expanded in a copy of the scope, so
 * parameters set inside stay inside. Includes and template uses both go through one insertion step
 * that builds the inner scope. Templates and the random state belong to the expander instead, so
 * they follow the order of the walk and not the nesting.
 */
#include "bake/source/Expander.h"

#include "bake/source/Formula.h"
#include "bake/source/SourceTree.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

namespace {

constexpr std::string_view directivePrefix = "t:";
constexpr int deepestNesting = 64;

} // namespace

// The root is always copied as an element, so a directive there would not be carried out.
Element Expander::expand(const Element& root, const Parameters& parameters) {
    auto document = std::make_shared<pugi::xml_document>();
    copy(root, *document, Scope{parameters});
    return {document, document->document_element()};
}

// Takes the scope by value, which is what confines a "t:set" to the element around it.
void Expander::expandChildren(const Element& parent, pugi::xml_node target, Scope scope) {
    expandInScope(parent, target, scope);
}

// Shares the caller's scope, so a "t:set" also holds for the siblings after it.
void Expander::expandInScope(const Element& parent, pugi::xml_node target, Scope& scope) {
    for (const pugi::xml_node child : parent.node()) {
        if (child.type() != pugi::node_element)
            target.append_child(child.type()).set_value(fill(parent, child.value(), scope).c_str());
        else if (const Element element = parent.at(child); element.tag().starts_with(directivePrefix))
            obey(element, target, scope);
        else
            copy(element, target, scope);
    }
}

// The place is copied with the other attributes, so the new element still points to the source
// line it came from.
void Expander::copy(const Element& element, pugi::xml_node target, const Scope& scope) {
    pugi::xml_node made = target.append_child(element.node().name());
    for (const pugi::xml_attribute attribute : element.node().attributes())
        made.append_attribute(attribute.name()) = fill(element, attribute.value(), scope).c_str();
    if (!element.node().first_child().empty())
        expandChildren(element, made, scope);
}

void Expander::obey(const Element& directive, pugi::xml_node target, Scope& scope) {
    const std::string_view verb = directive.tag().substr(directivePrefix.size());
    if (verb == "include") {
        const Path file = sources.resolve(directive, value(directive, "file", scope));
        // All attributes of the include become parameters of the included file, "file" among them.
        insert(sources.parsed(file), directive, {}, target, scope);
    } else if (verb == "define") {
        // Keeps the parameters as they are at this point, for use wherever the template is used. A
        // second definition of the same name replaces the first.
        templates.insert_or_assign(directive.text("name"), Template{directive, scope.parameters});
    } else if (verb == "children") {
        // What was written inside the use is expanded with the parameters of the place where it
        // was written, not with those of the template. Outside an insertion this does nothing.
        if (scope.use)
            expandChildren(*scope.use, target, *scope.outer);
    } else if (verb == "set" || verb == "default") {
        assign(directive, scope);
    } else if (verb == "for") {
        repeat(directive, target, scope);
    } else if (verb == "if") {
        // Expanded in the same scope, so that a "t:set" under a condition still holds after it.
        if (holds(directive, scope))
            expandInScope(directive, target, scope);
    } else if (verb == "seed") {
        chance.seed(static_cast<unsigned>(number(directive, "value", scope)));
    } else {
        // Any other verb is a template's name. A template named after one of the verbs above can
        // therefore never be reached.
        useTemplate(directive, target, scope);
    }
}

void Expander::assign(const Element& directive, Scope& scope) {
    const bool replaces = directive.tag() == "t:set";
    for (const pugi::xml_attribute attribute : directive.node().attributes()) {
        // Attributes are taken in order, so a later formula sees the values set by earlier ones.
        if (replaces || !scope.parameters.contains(attribute.name()))
            scope.parameters[attribute.name()] = fill(directive, attribute.value(), scope);
    }
}

void Expander::insert(const Element& body, const Element& use, const Parameters& defaults,
                      pugi::xml_node target, const Scope& scope) {
    // Counts nested insertions, whether includes or templates, so that a cycle ends in an error
    // and not in a stack overflow.
    if (scope.depth == deepestNesting)
        use.fail("this includes itself without end");
    // Later sources win: first the surrounding parameters, then the defaults, then the attributes
    // of the use. With a default size of 10 and a use that says 20, the body sees 20. The pointer
    // to the outer scope is good only during this call.
    Scope inner{scope.parameters, use, &scope, scope.depth + 1};
    for (const auto& given : {defaults, use.attributes()}) {
        // Filled in the outer scope, so a parameter can be given in terms of the outer one of the
        // same name, and the attributes do not see each other.
        for (const auto& [name, text] : given)
            inner.parameters[name] = fill(use, text, scope);
    }
    expandChildren(body, target, std::move(inner));
}

void Expander::useTemplate(const Element& use, pugi::xml_node target, const Scope& scope) {
    const auto found = templates.find(use.tag().substr(directivePrefix.size()));
    if (found == templates.end())
        use.fail(fmt::format("there is no template <{}>", use.tag()));
    // A copy, since the body may define a template of the same name while it is being expanded.
    const auto [body, surroundings] = found->second;
    Scope widened = scope;
    // Inserting does not overwrite, so parameters at the use win over those remembered from the
    // definition.
    widened.parameters.insert(surroundings.begin(), surroundings.end());
    Parameters defaults = body.attributes();
    defaults.erase("name");
    insert(body, use, defaults, target, widened);
}

void Expander::repeat(const Element& loop, pugi::xml_node target, Scope scope) {
    // The values are worked out once, before the first pass. Each pass gets a fresh copy of the
    // scope, so what one sets does not reach the next.
    for (const std::string& each : loopValues(loop, scope)) {
        scope.parameters[loop.text("var", "i")] = each;
        expandChildren(loop, target, scope);
    }
}

std::vector<std::string> Expander::loopValues(const Element& loop, const Scope& scope) {
    if (loop.has("in"))
        return split(value(loop, "in", scope), " ");
    const double first = number(loop, "from", scope);
    const double last = number(loop, "to", scope);
    const double step = loop.has("step") ? number(loop, "step", scope) : 1;
    if (step <= 0)
        loop.fail("'step' must be above zero");
    std::vector<std::string> values;
    // The end is included: from 1 to 2 by 0.5 gives "1", "1.5" and "2". Multiplying instead of
    // adding up keeps rounding errors from growing. An end below the start gives no passes.
    for (int count = 0; first + count * step <= last; ++count)
        values.push_back(fmt::format("{:g}", first + count * step));
    return values;
}

// The value is compared with each word of a list. For the value "b", is="a b" holds and not="a b"
// does not; where both are written, "not" decides.
bool Expander::holds(const Element& condition, const Scope& scope) {
    const bool wanted = !condition.has("not");
    const auto words = split(value(condition, wanted ? "is" : "not", scope), " ");
    return (std::ranges::find(words, value(condition, "value", scope)) != words.end()) == wanted;
}

std::string Expander::fill(const Element& owner, std::string_view text, const Scope& scope) {
    // Text without a formula is by far the simpler case and needs no parser.
    if (text.find('$') == text.npos)
        return std::string(text);
    return blaming(owner.place(), [&] { return Formula::substitute(text, scope.parameters, chance); });
}

std::string Expander::value(const Element& element, const char* attribute, const Scope& scope) {
    return fill(element, element.text(attribute), scope);
}

double Expander::number(const Element& element, const char* attribute, const Scope& scope) {
    // The attribute is filled first and the result read as a formula again, so "1+2" needs no
    // braces: it becomes "${0+1+2}" and gives 3.
    return std::stod(fill(element, "${0+" + value(element, attribute, scope) + "}", scope));
}

} // namespace bake
