/*
 * Maps the settings to attributes of two elements under one root, "General" and "Filelist". load()
 * and save() spell the element and attribute names separately, so a change to one needs the same
 * change in the other.
 */
#include "app/settings.h"

#include "base/xml.h"

Settings Settings::load()
{
    const os::XmlNode root = os::xml_find_child(os::xml_load_file(settings_path), u"Settings");
    const os::XmlNode general = os::xml_find_child(root, u"General");
    const os::XmlNode file_list = os::xml_find_child(root, u"Filelist");

    // Starts out with the defaults of the struct, which the reads below replace where the file has
    // a value.
    Settings settings;
    os::xml_get_attribute(general, u"Language", settings.language_path);
    os::xml_get_attribute(file_list, u"CurrentFolder", settings.current_folder);
    os::xml_get_attribute(file_list, u"SelectedPath", settings.selected_path);
    return settings;
}

void Settings::save() const
{
    // The document is built anew, so whatever else the earlier file held is not carried over.
    const os::XmlNode document = os::xml_create_document();
    const os::XmlNode root = os::xml_append_child(document, u"Settings");
    const os::XmlNode general = os::xml_append_child(root, u"General");
    const os::XmlNode file_list = os::xml_append_child(root, u"Filelist");

    os::xml_set_attribute(general, u"Language", language_path);
    os::xml_set_attribute(file_list, u"CurrentFolder", current_folder);
    os::xml_set_attribute(file_list, u"SelectedPath", selected_path);
    os::xml_save_file(document, settings_path);
}
