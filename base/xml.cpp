/*
 * Puts a small, null-tolerant interface over pugixml. Names and values are converted from UTF-16
 * to UTF-8 on the way in, and attribute values back on the way out. Each call unwraps its node,
 * lets pugixml do the work and wraps a resulting node together with the document it belongs to.
 */
#include "base/xml.h"

#include "base/path.h"
#include "platform/storage/file_system.h"
#include "platform/unicode.h"

#include <pugixml.hpp>

#include <sstream>

namespace os {

using platform::to_utf8;

// A pugi::xml_node is a bare handle into its document's memory, so each node shares ownership of
// the document.
struct XmlNodeImpl {
    std::shared_ptr<pugi::xml_document> document;
    pugi::xml_node node;
};

namespace {

// An empty `relative` is never dereferenced here: unwrap() makes it an empty pugixml node, whose
// children are empty too.
XmlNode in_document_of(const XmlNode& relative, pugi::xml_node node)
{
    return node ? std::make_shared<XmlNodeImpl>(XmlNodeImpl{relative->document, node}) : nullptr;
}

// pugixml passes over text beside the root element, and takes a second root. Parsed as a fragment,
// both stay in the document as nodes of their own, so that such a file is refused here as not
// well-formed.
constexpr unsigned parse_options = pugi::parse_default | pugi::parse_fragment;

// Refuses "<a/><b/>" and "<a/>text". Comments and the XML declaration do not count, as the default
// parse options make no nodes of them.
bool has_one_root(const pugi::xml_document& document)
{
    const pugi::xml_node first = document.first_child();
    return first.type() == pugi::node_element && !first.next_sibling();
}

// An empty pugi::xml_node answers every call with another empty one.
pugi::xml_node unwrap(const XmlNode& node)
{
    return node ? node->node : pugi::xml_node();
}

} // namespace

XmlNode xml_create_document()
{
    const auto document = std::make_shared<pugi::xml_document>();
    return std::make_shared<XmlNodeImpl>(XmlNodeImpl{document, document->root()});
}

XmlNode xml_load_file(std::u16string_view path)
{
    const auto contents = platform::read_whole_file(native_path(path));
    const auto document = std::make_shared<pugi::xml_document>();
    if (!contents || !document->load_buffer(contents->data(), contents->size(), parse_options) ||
        !has_one_root(*document))
        return nullptr;
    return std::make_shared<XmlNodeImpl>(XmlNodeImpl{document, document->root()});
}

bool xml_save_file(const XmlNode& document, std::u16string_view path)
{
    // An empty node has the type node_null, so this test also covers the dereference below.
    if (unwrap(document).type() != pugi::node_document)
        return false;

    std::ostringstream contents;
    document->document->save(contents);
    return platform::replace_whole_file(native_path(path), contents.view());
}

XmlNode xml_find_child(const XmlNode& node, std::u16string_view name)
{
    return in_document_of(node, unwrap(node).child(to_utf8(name).c_str()));
}

XmlNode xml_append_child(const XmlNode& parent, std::u16string_view name)
{
    pugi::xml_node node = unwrap(parent);
    // After one successful append to a new document, a second append to it gives null; elements
    // take any number of children.
    if (node.type() == pugi::node_document && node.first_child())
        return nullptr;
    return in_document_of(parent, node.append_child(to_utf8(name).c_str()));
}

void xml_set_attribute(const XmlNode& element, std::u16string_view name, std::u16string_view value)
{
    const std::string narrow_name = to_utf8(name);
    pugi::xml_attribute attribute = unwrap(element).attribute(narrow_name.c_str());
    // An attribute that exists is overwritten, not doubled. On an empty element both calls give an
    // empty attribute, and setting its value does nothing.
    if (!attribute)
        attribute = unwrap(element).append_attribute(narrow_name.c_str());
    attribute.set_value(to_utf8(value).c_str());
}

bool xml_get_attribute(const XmlNode& element, std::u16string_view name, std::u16string& value)
{
    const pugi::xml_attribute attribute = unwrap(element).attribute(to_utf8(name).c_str());
    if (!attribute)
        return false;
    value = platform::to_utf16(attribute.value());
    return true;
}

} // namespace os
