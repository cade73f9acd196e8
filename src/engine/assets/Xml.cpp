/*
 * Parses a document with pugixml and copies its tree into plain XmlElement values, adding up each
 * element's text from its children on the way back.
 */
#include "engine/assets/Xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <stdexcept>

namespace kf {

namespace {

// Bounds the recursion of convert, where the root counts as 0.
constexpr int deepest = 32;

XmlElement convert(const pugi::xml_node& node, int depth)
{
    if (depth > deepest)
        throw std::runtime_error("nested too deeply");
    XmlElement element{node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes[attribute.name()] = attribute.value();
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            // The child's text is already complete here, so pieces join in the order of the
            // document.
            element.text += element.children.emplace_back(convert(child, depth + 1)).text;
        } else {
            element.text += child.value();
            element.hasOwnText = true;
        }
    }
    return element;
}

} // namespace

XmlElement XmlElement::parse(std::string_view document)
{
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
    // An empty document fails here too.
    if (!result)
        throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    return convert(parsed.document_element(), 0);
}

} // namespace kf
