/*
 * Fills in an about form as it is constructed and opens an address when one of its two buttons is
 * clicked. The portal name, read once in the constructor, is the prefix of the language keys that
 * lead to the portal's pictures and its address.
 */
#include "app/about_controls.h"

#include "app/program_files.h"
#include "base/shell.h"
#include "base/string_translator.h"
#include "skinner/draw/image_cache.h"

namespace dialogs {

namespace {

// A picture without an image passes. One whose image is there but not valid fails.
bool is_usable(const skinner::Picture& picture)
{
    return !picture.image() || picture.image()->is_valid();
}

} // namespace

AboutControls::AboutControls(skinner::Form& form, std::u16string_view product)
    : properties_(form.properties())
    , product_(form, u"frmProduct")
    , logo_(form, u"frmLOGO")
    , logo_button_(form, u"btnLOGO")
    , maker_button_(form, u"btnNorvel")
    , portal_(liba::StringTranslator(portal_file_path).translate(u"Portal", u""))
{
    product_.set_text(product);
    show_logo();
}

void AboutControls::on_click(const skinner::Control& sender) const
{
    if (&sender == &logo_button_)
        os::open_url(properties_.translate(portal_ + u"_LOGO_URL"));
    else if (&sender == &maker_button_)
        os::open_url(properties_.translate(u"Norvel_URL"));
}

skinner::Picture AboutControls::portal_picture(std::u16string_view key_suffix) const
{
    const std::u16string name = properties_.translate(std::u16string(portal_).append(key_suffix));
    return skinner::ImageCache::acquire(portal_pictures_folder, name, /*stretch=*/true);
}

void AboutControls::show_logo()
{
    const skinner::Picture medium = portal_picture(u"_LOGO_M");
    // The medium logo must fit in both directions: one of 120 by 40 in a frame of 100 by 50 gives
    // way to the small one, whose size is not checked.
    const bool medium_fits = medium.size().x <= logo_.size().x && medium.size().y <= logo_.size().y;
    const skinner::Picture logo =
        is_usable(medium) && medium_fits ? medium : portal_picture(u"_LOGO_S");

    if (is_usable(logo)) {
        logo_.set_picture(logo);
    } else {
        logo_.set_visible(false);
        logo_button_.set_visible(false);
    }
}

} // namespace dialogs
