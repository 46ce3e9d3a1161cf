#include "app/ring_tone_name.h"

#include "platform/storage/volume.h"

namespace {

constexpr std::u16string_view extension = u"mp3";

} // namespace

std::u16string ring_tone_file_name(std::u16string_view name)
{
    return std::u16string(name).append(u".").append(extension);
}

bool is_ring_tone_name(std::u16string_view name)
{
    return !name.empty() && !name.ends_with(u'.') && !name.ends_with(u' ') &&
           platform::is_listed_file_name(ring_tone_file_name(name));
}
