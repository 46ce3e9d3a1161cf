/*
 * Joins a skin and a language into the one source from which forms read their properties. Each
 * getter has PropertiesImpl resolve the names to a node and read the property there, then applies
 * the fallback, and for texts the translation. Replacing the skin or the language ends in
 * refresh_skin(), which tells the observers to read everything again. Observers are kept as plain
 * pointers, so each has to remove itself before it dies.
 */
#include "skinner/skin/properties.h"

#include "base/log.h"
#include "base/stopwatch.h"
#include "skinner/skin/properties_impl.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace skinner {

Properties::Properties()
    : skin_(std::make_unique<PropertiesImpl>())
{
}

Properties::Properties(std::u16string_view skin_path, Point screen_size)
    : skin_(std::make_unique<PropertiesImpl>(skin_path, screen_size))
{
}

Properties::~Properties() = default;

bool Properties::is_valid() const
{
    return skin_->is_valid();
}

bool Properties::check_version(std::u16string_view identity, Point screen_size) const
{
    return skin_->check_version(identity, screen_size);
}

std::u16string Properties::skin_path() const
{
    return skin_->skin_path();
}

bool Properties::set_language(std::u16string_view language_path)
{
    // Loaded into a local first, so a file that cannot be read leaves the current language in
    // place and causes no refresh.
    liba::StringTranslator translator;
    if (!translator.load(language_path))
        return false;

    translator_ = std::move(translator);
    refresh_skin();
    return true;
}

void Properties::load_skin(std::u16string_view skin_path, Point screen_size)
{
    // The new skin has to be in place before the refresh, because the observers read through
    // skin_.
    skin_ = std::make_unique<PropertiesImpl>(skin_path, screen_size);
    refresh_skin();
}

void Properties::load_skin_and_language(std::u16string_view skin_path,
                                        std::u16string_view language_path, Point screen_size)
{
    // The language goes in first, so that the single refresh in load_skin() shows both changes at
    // once.
    translator_ = liba::StringTranslator(language_path);
    load_skin(skin_path, screen_size);
}

void Properties::refresh_skin()
{
    const liba::Stopwatch stopwatch;
    os::get_log() << "Properties::refresh_skin() " << skin_->skin_path() << "\n";
    // Zeroed here so that the figures logged below cover this refresh alone.
    skin_->counters() = {};

    // Walks a copy, because an observer may add or remove others. One removed meanwhile may be
    // dead, so each pointer is looked up in the live list before use. One added meanwhile is not
    // in the copy and is not called in this round.
    for (Observer* const observer : std::vector(observers_)) {
        if (std::ranges::count(observers_, observer) != 0)
            observer->refresh_skin();
    }

    // Fetched again through skin_, because an observer that loaded another skin has replaced the
    // object whose counters were zeroed.
    const PropertiesImpl::Counters& counters = skin_->counters();
    os::get_log() << "elapsed=" << stopwatch.elapsed() << "\n"
                  << "CompareCounter=" << counters.comparisons << "\n"
                  << "PropertyCounter=" << counters.properties << "\n"
                  << "FoundPropertyCounter=" << counters.found_properties << "\n";
}

void Properties::add_observer(Observer& observer)
{
    observers_.push_back(&observer);
}

void Properties::remove_observer(Observer& observer)
{
    std::erase(observers_, &observer);
}

std::u16string Properties::translate(std::u16string_view key) const
{
    return translator_.translate(key, key);
}

std::u16string Properties::translate_or(std::u16string_view key, std::u16string_view fallback) const
{
    return translator_.translate(key, fallback);
}

int Properties::get_int(Name form, Name control, Name property, int fallback) const
{
    // The number is returned as stored, without the skin's scale. A property that the node lacks
    // gives an empty optional, and so the fallback; an unknown form or control has already been
    // fatal in lookup().
    return skin_->read_int(skin_->lookup(form, control), property).value_or(fallback);
}

int Properties::get_scaled_int(Name form, Name control, Name property, int fallback) const
{
    const std::optional<int> value = skin_->read_int(skin_->lookup(form, control), property);
    if (!value)
        return fallback;

    using Limits = std::numeric_limits<int>;
    // Multiplied in 64 bits and then clamped: 1,500,000,000 at scale 2 would be 3,000,000,000, and
    // becomes 2,147,483,647 instead of overflowing.
    const std::int64_t scaled = std::int64_t{*value} * skin_->scale();
    return static_cast<int>(std::clamp<std::int64_t>(scaled, Limits::min(), Limits::max()));
}

Point Properties::get_point(Name form, Name control, Name property, Point fallback) const
{
    // read_point() has already applied the scale, so it must not be applied here again.
    return skin_->read_point(skin_->lookup(form, control), property).value_or(fallback);
}

Color Properties::get_color(Name form, Name control, Name property, Color fallback) const
{
    return skin_->read_color(skin_->lookup(form, control), property).value_or(fallback);
}

std::u16string Properties::get_string(Name form, Name control, Name property,
                                      std::u16string_view fallback) const
{
    const auto text = skin_->read_string(skin_->lookup(form, control), property);
    // The skin's text serves as a translation key, and comes back unchanged when the language has
    // no entry for it.
    return text ? translate(*text) : std::u16string(fallback);
}

Cursor Properties::get_cursor(Name form, Name control, Name property, const Cursor& fallback) const
{
    const auto name = skin_->read_string(skin_->lookup(form, control), property);
    Cursor cursor;
    // A name that is present but does not parse gives the fallback as well.
    return name && cursor.parse(*name) ? cursor : fallback;
}

Picture Properties::get_picture(Name form, Name control, Name property,
                                const Picture& fallback) const
{
    return skin_->read_picture(skin_->lookup(form, control), property).value_or(fallback);
}

Font Properties::get_font(Name form, Name control, Name property, const Font& fallback) const
{
    return skin_->read_font(skin_->lookup(form, control), property).value_or(fallback);
}

int Properties::get_form_int(Name form, Name property, int fallback) const
{
    // lookup_form() stops at the form's chosen variant, so this reads a property of the form
    // itself and not of a control.
    return skin_->read_int(skin_->lookup_form(form), property).value_or(fallback);
}

Point Properties::get_form_point(Name form, Name property, Point fallback) const
{
    return skin_->read_point(skin_->lookup_form(form), property).value_or(fallback);
}

Picture Properties::get_form_picture(Name form, Name property, const Picture& fallback) const
{
    return skin_->read_picture(skin_->lookup_form(form), property).value_or(fallback);
}

int Properties::auto_control_count(Name form) const
{
    return skin_->auto_control_count(form);
}

AutoControl Properties::auto_control(Name form, int index) const
{
    return skin_->auto_control(form, index);
}

} // namespace skinner
