/*
 * Appends a submenu with one entry for each .lng file in the program's folder, then the fixed
 * commands, whose captions come from the current language.
 */
#include "app/main_menu.h"

#include "app/commands.h"
#include "app/file_finder.h"
#include "base/path.h"

void build_main_menu(skinner::MenuEntry& menu, const skinner::Properties& properties,
                     std::u16string_view language_path)
{
    const FileFinder language_files(os::native_path(u"%app_path%"), u"*.lng");
    skinner::MenuEntry languages(u"Language", properties.translate(u"Menu_Language"));
    for (const std::u16string& file : language_files.paths()) {
        // With the macro, so that the choice survives when the program is moved.
        const std::u16string path = u"%app_path%/" + os::file_name_part(file);
        // The command name carries the path itself after the prefix, so an entry needs no other
        // link to its file.
        skinner::MenuEntry& language = languages.children.emplace_back(
            std::u16string(commands::language_prefix) + path, os::file_title(path));
        // The texts must match exactly, so language_path has to be in the macro form too, as
        // "%app_path%/Chinese.lng" is.
        language.checked = path == language_path;
    }
    if (!languages.children.empty())
        menu.children.push_back(languages);
    menu.mark_last_separator();

    menu.children.emplace_back(commands::help, properties.translate(u"Menu_Help"));
    menu.children.emplace_back(commands::about, properties.translate(u"Menu_About"));
    menu.children.emplace_back(commands::exit, properties.translate(u"Menu_Exit"));
}
