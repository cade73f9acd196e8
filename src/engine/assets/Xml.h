#pragma once

#include <map>
#include <string>
#include <vector>

namespace kf {

struct XmlElement {
    std::string name;
    /// The text of it and of everything in it.
    std::string text;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;
    /// It holds text directly, not only in its children.
    bool hasOwnText = false;

    /// The root of a document. Throws std::runtime_error if that is malformed or nested beyond reason.
    static XmlElement parse(std::string_view document);
};

} // namespace kf
