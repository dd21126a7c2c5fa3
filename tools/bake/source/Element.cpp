/*
 * Reads XML and gives access to its elements with errors that name a file and line. Parsing stamps
 * every element with its place as an ordinary attribute, so the place travels along when
 * attributes are copied into another document. Failures read the stamp back, while the attribute
 * list and the written XML leave it out.
 */
#include "bake/source/Element.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace bake {

namespace {

/// Turns offsets into places. Offsets must not go down from one call to the next.
class LineCounter {
public:
    // Keeps only a view of the text, which must outlive the counter.
    LineCounter(const Path& file, std::string_view text) : file(file), text(text) {}

    // Counts just the line breaks since the last call, so placing all the elements goes through
    // the file once. An offset past the end is taken as the end.
    std::string placeOf(std::ptrdiff_t offset) {
        offset = std::min(offset, std::ssize(text));
        line += std::count(text.begin() + counted, text.begin() + offset, '\n');
        counted = offset;
        return fmt::format("{}:{}", file.string(), line);
    }

private:
    Path file;
    std::string_view text;
    std::ptrdiff_t counted = 0;
    std::ptrdiff_t line = 1;
};

// Visits a parent before its children and siblings in order. That makes the offsets rise, as the
// line counter requires.
template <typename Visit>
void forEachElement(pugi::xml_node parent, const Visit& visit) {
    for (pugi::xml_node child : parent) {
        if (child.type() != pugi::node_element)
            continue;
        visit(child);
        forEachElement(child, visit);
    }
}

} // namespace

Element Element::parse(const Path& file) {
    const Bytes text = readFile(file);
    LineCounter lines(file, text);
    auto document = std::make_shared<pugi::xml_document>();
    // The buffer is copied for parsing, so the text stays intact for counting lines.
    if (const auto result = document->load_buffer(text.data(), text.size()); !result)
        throw SourceError(lines.placeOf(result.offset), result.description());
    forEachElement(*document, [&](pugi::xml_node node) {
        node.append_attribute(placeAttribute) = lines.placeOf(node.offset_debug()).c_str();
    });
    return {document, document->document_element()};
}

// A node is a bare handle into its document; sharing the document is what keeps it valid.
Element::Element(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node)
    : document(std::move(document)), xml(node) {}

std::vector<Element> Element::children() const {
    return select("*");
}

std::vector<Element> Element::children(const char* tag) const {
    return select(tag);
}

std::vector<Element> Element::select(const char* query) const {
    pugi::xpath_node_set matches = xml.select_nodes(query);
    // XPath results come in no promised order, and callers rely on that of the document, for
    // instance to number things.
    matches.sort();
    std::vector<Element> found;
    for (const pugi::xpath_node& match : matches)
        found.push_back(at(match.node()));
    return found;
}

// An attribute that is present but empty counts as given and returns an empty string.
std::string Element::text(const char* attribute) const {
    if (!has(attribute))
        fail(fmt::format("<{}> needs the attribute '{}'", tag(), attribute));
    return xml.attribute(attribute).value();
}

std::string Element::text(const char* attribute, const std::string& fallback) const {
    return has(attribute) ? text(attribute) : fallback;
}

double Element::number(const char* attribute) const {
    const std::string written = text(attribute);
    const char* end = written.data() + written.size();
    double value = 0;
    // The whole text must be read, so "1.5px" fails, as do a leading space or plus sign. The
    // decimal point does not depend on the locale.
    if (const auto read = std::from_chars(written.data(), end, value);
        read.ec != std::errc() || read.ptr != end)
        fail(fmt::format("'{}' must be a number, not \"{}\"", attribute, written));
    return value;
}

double Element::number(const char* attribute, double fallback) const {
    return has(attribute) ? number(attribute) : fallback;
}

Parameters Element::attributes() const {
    Parameters all;
    for (const pugi::xml_attribute attribute : xml.attributes())
        all.emplace(attribute.name(), attribute.value());
    // The stamp must not pass for something the author wrote, least of all as a template's
    // parameter.
    all.erase(placeAttribute);
    return all;
}

std::string Element::place() const {
    return xml.attribute(placeAttribute).value();
}

Path Element::file() const {
    const std::string where = place();
    // Cuts at the last colon, so a path that has colons itself stays whole.
    return where.substr(0, where.rfind(':'));
}

void Element::fail(const std::string& reason) const {
    throw SourceError(place(), reason);
}

Bytes Element::toXml(unsigned format) const {
    // Works on a copy, because removing the stamps from the element itself would leave later
    // errors without a place.
    pugi::xml_document plain;
    plain.append_copy(xml);
    forEachElement(plain, [](pugi::xml_node node) { node.remove_attribute(placeAttribute); });
    std::ostringstream stream;
    plain.save(stream, "  ", format);
    return std::move(stream).str();
}

} // namespace bake
