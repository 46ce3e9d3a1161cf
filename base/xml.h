#pragma once

// Just enough XML for a settings file. Every function accepts an empty node and then fails quietly,
// so a chain of calls needs no test between its links.

#include <memory>
#include <string>
#include <string_view>

namespace os {

struct XmlNodeImpl;

// A document or one of its elements, which keeps the document alive. Null is the empty node.
using XmlNode = std::shared_ptr<XmlNodeImpl>;

XmlNode xml_create_document();

// Empty when the file is missing or not well-formed.
XmlNode xml_load_file(std::u16string_view path);

// False for any node but a document. A save that fails leaves the earlier file whole.
bool xml_save_file(const XmlNode& document, std::u16string_view path);

// The first child of exactly that name.
XmlNode xml_find_child(const XmlNode& node, std::u16string_view name);

// Appends an element as the last child. A document takes one only, its root.
XmlNode xml_append_child(const XmlNode& parent, std::u16string_view name);

void xml_set_attribute(const XmlNode& element, std::u16string_view name, std::u16string_view value);

// Leaves `value` as it is when there is no such attribute.
bool xml_get_attribute(const XmlNode& element, std::u16string_view name, std::u16string& value);

} // namespace os
