/*
 * Gathers whatever is inserted into one stream of wide text: each overload turns its value into
 * text and passes it to the UTF-16 overload, which alone calls write(). A derived class therefore
 * supplies just write() and flush().
 */
#pragma once

#include "base/point.h"
#include "base/text.h"

#include <concepts>
#include <cstdint>
#include <string_view>

namespace liba {

// An output stream of wide text. Each insertion is one write.
class TextOStream {
public:
    virtual ~TextOStream() = default;

    virtual void write(std::u16string_view text) = 0;
    virtual void flush() = 0;

    TextOStream& operator<<(std::u16string_view text)
    {
        write(text);
        return *this;
    }

    TextOStream& operator<<(std::string_view text) { return *this << multibyte_to_wide(text); }
    TextOStream& operator<<(double value) { return *this << format_double(value); }
    TextOStream& operator<<(Point point) { return *this << format_point(point); }

    // As a template this matches every integer type exactly, so an int is not ambiguous between
    // the other overloads.
    template <std::integral Integer>
    TextOStream& operator<<(Integer value)
    {
        // std::integral admits bool as well, which needs its own format.
        if constexpr (std::same_as<Integer, bool>)
            return *this << format_bool(value);
        else
            return *this << format_int(static_cast<std::int64_t>(value));
    }
};

// Discards everything.
class TextOStreamEmpty final : public TextOStream {
public:
    void write(std::u16string_view) override {}
    void flush() override {}
};

} // namespace liba
