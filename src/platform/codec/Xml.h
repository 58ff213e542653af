#pragma once
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace platform::codec {

using XmlDocument = pugi::xml_document;
using XmlNode = pugi::xml_node;
using XmlAttribute = pugi::xml_attribute;

// Parses an XML text (UTF-8, an optional byte-order mark). Accepts an attribute written straight after the
// closing quote of the previous one, as some packaged files have. nullptr with a reason on bad input.
std::unique_ptr<XmlDocument> parseXml(std::string_view text, std::string* error = nullptr);
// The text with a blank put between such attributes; other text, comments and CDATA are left untouched.
std::string separateAttributes(std::string_view text);
std::string toXmlText(const XmlNode& node, bool indent = true);

}  // namespace platform::codec
