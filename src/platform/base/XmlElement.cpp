/*
 * Wraps nodes of a pugixml tree in small handles, each a shared pointer to the document plus a raw
 * node pointer. Parsing checks the syntax and then the depth, so that recursive lookups meet a
 * bounded tree. Lookups hand out handles that share the document; a failed one carries a null
 * node, on which the library's calls do nothing or give empty results. Edits change the shared
 * tree and so show through other handles to the same element.
 */
#include "platform/base/XmlElement.h"

#include "platform/base/Error.h"
#include "platform/base/Numbers.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace platform {
namespace {

/// Readers walk documents recursively, so the depth has to be bounded before they see one.
constexpr int maxDepth = 200;

struct DepthGuard final : pugi::xml_tree_walker {
    // Returning false ends the walk and makes `traverse` fail. The root element has depth 0, so
    // depth 199 still passes and 200 does not; text nodes count as a level too.
    bool for_each(pugi::xml_node&) override { return depth() < maxDepth; }
};

struct StringWriter final : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

void gatherText(pugi::xml_node parent, std::string& text) {
    for (pugi::xml_node child : parent) {
        // An element's own value is empty, so only text adds something: x, then a child holding y,
        // then z gives "xyz".
        text += child.value();
        gatherText(child, text);
    }
}

} // namespace

XmlElement::XmlElement(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node)
    : document(std::move(document)), node(node) {}

XmlElement XmlElement::parse(std::string_view text, std::string_view source) {
    auto document = std::make_shared<pugi::xml_document>();
    if (const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw FileError(source, fmt::format("malformed XML in line {}: {}", line, result.description()));
    }
    if (DepthGuard guard; !document->traverse(guard))
        throw FileError(source, "the XML nests too deeply");
    return {document, document->document_element().internal_object()};
}

std::string_view XmlElement::name() const {
    return pugi::xml_node(node).name();
}

std::string XmlElement::text() const {
    std::string result;
    gatherText(pugi::xml_node(node), result);
    return result;
}

// Null means absent, while an empty attribute gives a pointer to an empty string; `has` and the
// readers rely on that difference. The pointer leads into the document's memory, so callers copy
// or parse it at once.
const char* XmlElement::valueOf(std::string_view attributeName) const {
    for (auto each = pugi::xml_node(node).first_attribute(); each; each = each.next_attribute()) {
        if (attributeName == each.name())
            return each.value();
    }
    return nullptr;
}

bool XmlElement::has(std::string_view attributeName) const {
    return valueOf(attributeName) != nullptr;
}

std::string XmlElement::attribute(std::string_view attributeName, std::string_view fallback) const {
    const char* value = valueOf(attributeName);
    return std::string(value ? value : fallback);
}

std::optional<std::string> XmlElement::findAttribute(std::string_view attributeName) const {
    const char* value = valueOf(attributeName);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

double XmlElement::number(std::string_view attributeName, double fallback) const {
    const char* value = valueOf(attributeName);
    // The fallback is for an absent attribute only; an empty or malformed one gets whatever
    // `parseNumber` makes of it.
    return value ? parseNumber(value) : fallback;
}

bool XmlElement::flag(std::string_view attributeName) const {
    return attribute(attributeName) == "true";
}

std::vector<std::pair<std::string, std::string>> XmlElement::attributes() const {
    std::vector<std::pair<std::string, std::string>> result;
    for (pugi::xml_attribute each : pugi::xml_node(node).attributes())
        result.emplace_back(each.name(), each.value());
    return result;
}

XmlElement XmlElement::child(std::string_view childName) const {
    for (pugi::xml_node each : pugi::xml_node(node)) {
        // Text nodes are siblings of elements and have an empty name, so without the type test an
        // empty `childName` could match one.
        if (each.type() == pugi::node_element && childName == each.name())
            return {document, each.internal_object()};
    }
    return {};
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> result;
    for (pugi::xml_node each : pugi::xml_node(node)) {
        if (each.type() == pugi::node_element)
            result.push_back({document, each.internal_object()});
    }
    return result;
}

std::vector<XmlElement> XmlElement::children(std::string_view childName) const {
    std::vector<XmlElement> result = children();
    std::erase_if(result, [&](const XmlElement& each) { return each.name() != childName; });
    return result;
}

std::vector<XmlElement> XmlElement::descendants(std::string_view descendantName) const {
    std::vector<XmlElement> result;
    for (const XmlElement& each : children()) {
        if (each.name() == descendantName)
            result.push_back(each);
        // Matches are searched too, so one nested in another is found as well, after the outer one
        // and before that one's later siblings.
        std::ranges::move(each.descendants(descendantName), std::back_inserter(result));
    }
    return result;
}

XmlElement XmlElement::clone() const {
    auto copy = std::make_shared<pugi::xml_document>();
    return {copy, copy->append_copy(pugi::xml_node(node)).internal_object()};
}

void XmlElement::setName(const std::string& newName) {
    pugi::xml_node(node).set_name(newName.c_str());
}

void XmlElement::setAttribute(const std::string& attributeName, const std::string& value) {
    pugi::xml_node element(node);
    // Reusing an existing attribute avoids a second one of the same name, because
    // `append_attribute` does not look for duplicates.
    pugi::xml_attribute existing = element.attribute(attributeName.c_str());
    (existing ? existing : element.append_attribute(attributeName.c_str())).set_value(value.c_str());
}

void XmlElement::removeAttribute(const std::string& attributeName) {
    pugi::xml_node(node).remove_attribute(attributeName.c_str());
}

XmlElement XmlElement::append(const XmlElement& element) {
    return {document, pugi::xml_node(node).append_copy(pugi::xml_node(element.node)).internal_object()};
}

XmlElement XmlElement::replaceWith(const XmlElement& element) {
    const pugi::xml_node old(node);
    // The copy goes in first, since the old node marks the place. If none can be made, as for an
    // absent `element`, the old one stays where it is and the result is absent.
    const pugi::xml_node copy = old.parent().insert_copy_before(pugi::xml_node(element.node), old);
    // Parked behind the root instead of freed, because other handles may still refer to it.
    if (copy)
        document->append_move(old);
    return {document, copy.internal_object()};
}

std::string XmlElement::toString() const {
    StringWriter writer;
    // Printing starts at this node, so elements parked behind the root do not show up in the
    // root's text.
    pugi::xml_node(node).print(writer, "", pugi::format_raw);
    return writer.text;
}

} // namespace platform
