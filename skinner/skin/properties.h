#pragma once

#include "base/nocopy.h"
#include "base/point.h"
#include "base/string_translator.h"
#include "skinner/draw/color.h"
#include "skinner/draw/cursor.h"
#include "skinner/draw/font.h"
#include "skinner/draw/picture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skinner {

using liba::Point;

class PropertiesImpl;

// A control that the skin puts on a form by itself, such as a label or a picture.
struct AutoControl {
    std::u16string id;
    std::u16string class_name;
};

// The skin and the language of a set of forms. A query names a form, one of its controls and a
// property, and is answered by the form's largest variant that fits the screen. With an empty form
// it names a kind of control instead. A missing property gives the fallback, neither scaled nor
// translated; a missing skin, form, control or kind is fatal.
class Properties : liba::Nocopy {
public:
    using Name = std::u16string_view;

    // What a live form is to its properties.
    class Observer {
    public:
        // Reads every property again, because the skin or the language has changed.
        virtual void refresh_skin() = 0;

    protected:
        virtual ~Observer() = default;
    };

    // Holds no skin until one is loaded.
    Properties();
    Properties(std::u16string_view skin_path, Point screen_size);
    ~Properties();

    bool is_valid() const;

    // Whether the skin was made for this program, this kind of device and this screen.
    bool check_version(std::u16string_view identity, Point screen_size) const;

    std::u16string skin_path() const;
    const std::u16string& language_file() const { return translator_.file_name(); }

    // These three end in refresh_skin(). A skin replaces the old one even when it is invalid, but
    // set_language() changes nothing when its file cannot be read.
    bool set_language(std::u16string_view language_path);
    void load_skin(std::u16string_view skin_path, Point screen_size);
    void load_skin_and_language(std::u16string_view skin_path, std::u16string_view language_path,
                                Point screen_size);

    // Refreshes the observers in the order in which they were added. They may come and go
    // meanwhile.
    void refresh_skin();
    void add_observer(Observer& observer);
    void remove_observer(Observer& observer);

    // The key's text in the current language, or else the key.
    std::u16string translate(std::u16string_view key) const;
    std::u16string translate_or(std::u16string_view key, std::u16string_view fallback) const;

    // Scaled integers, points and pictures come multiplied by the skin's scale, texts translated.
    int get_int(Name form, Name control, Name property, int fallback) const;
    int get_scaled_int(Name form, Name control, Name property, int fallback) const;
    Point get_point(Name form, Name control, Name property, Point fallback) const;
    Color get_color(Name form, Name control, Name property, Color fallback) const;
    std::u16string get_string(Name form, Name control, Name property,
                              std::u16string_view fallback) const;
    Cursor get_cursor(Name form, Name control, Name property, const Cursor& fallback) const;
    Picture get_picture(Name form, Name control, Name property, const Picture& fallback) const;
    Font get_font(Name form, Name control, Name property, const Font& fallback) const;

    int get_form_int(Name form, Name property, int fallback) const;
    Point get_form_point(Name form, Name property, Point fallback) const;
    Picture get_form_picture(Name form, Name property, const Picture& fallback) const;

    int auto_control_count(Name form) const;

    // `index` is below the count.
    AutoControl auto_control(Name form, int index) const;

private:
    std::unique_ptr<PropertiesImpl> skin_;
    liba::StringTranslator translator_;
    std::vector<Observer*> observers_;
};

} // namespace skinner
