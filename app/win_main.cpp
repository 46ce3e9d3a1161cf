/*
 * Starts the program: hands over to a running instance if there is one, finds a skin that fits the
 * screen, then runs the main form between loading and saving its settings. The form keeps to the
 * properties made here, so the skin and language must be set before it is constructed.
 */
#include "app/win_main.h"

#include "app/form_main.h"
#include "app/program_files.h"
#include "base/application.h"
#include "platform/shell/menu_bar.h"
#include "resources/menu_bars.h"
#include "skinner/form/device_capabilities.h"
#include "skinner/skin/properties.h"

#include <cstdlib>

namespace {

constexpr std::u16string_view skin_identity = u"Peltora_1.00";

void warn(const skinner::Form* owner, std::u16string_view text)
{
    skinner::Form::message_box(owner, u"Warning", text);
}

} // namespace

int WinMain(std::u16string_view command_line)
{
    platform::use_menu_bar_templates(resources::menu_bars);
    os::Application application(u"Peltora");
    // Comes before any skin is loaded, so a second start ends quickly and with success.
    if (application.find_previous_instance(command_line))
        return EXIT_SUCCESS;

    const skinner::Point screen = skinner::screen_size();
    skinner::Properties properties(alternative_skin_path, screen);
    bool alternative_was_rejected = false;
    if (!properties.check_version(skin_identity, screen)) {
        // Tells a skin that was loaded but does not fit from one that could not be loaded; only
        // the first is worth a warning.
        alternative_was_rejected = properties.is_valid();
        properties.load_skin(default_skin_path, screen);
    }
    if (!properties.check_version(skin_identity, screen)) {
        warn(nullptr, u"Default skin not found or it is incompatible with this version of Peltora");
        return EXIT_FAILURE;
    }
    // Gives the form its texts while it is built, before load_settings() runs.
    properties.set_language(default_language_path);

    FormMain form(properties);
    form.load_settings();

    // Only now is there a window to which a second start can hand over.
    application.release_instance_lock();

    // Held back until now so that the message has the form as its owner.
    if (alternative_was_rejected)
        warn(&form, u"Alternative skin is incompatible with this version of Peltora");
    form.do_modal();
    form.save_settings();
    return EXIT_SUCCESS;
}
