/*
 * Loads a skin and uses as much of it as can be reached, so that damage in it gets its chance to
 * show. explore_skin walks the kinds, the forms and the controls of each form, and read_properties
 * tries every property it finds there. Pictures are drawn to a small bitmap, and fonts measure a
 * word.
 */
#include "tests/support/skin_explorer.h"

#include "platform/gdi/device_context.h"
#include "skinner/form/device_capabilities.h"
#include "skinner/skin/properties_impl.h"
#include "skinner/skin/skin_fit.h"

#include <functional>

namespace test {

namespace {

using skinner::Point;
using skinner::PropertiesImpl;
using skinner::SkinData;
using skinner::SkinNode;

// The nodes still to visit are kept in a vector, so a deep tree does not use up the call stack.
// Visited nodes are not remembered, so the links must form no cycle. The right branch is taken
// before the left, as it is pushed last.
void for_each_node(const SkinData& data, SkinNode root, const std::function<void(SkinNode)>& visit)
{
    for (std::vector pending = {root}; !pending.empty();) {
        const SkinNode node = pending.back();
        pending.pop_back();
        if (node != skinner::format::no_node) {
            visit(node);
            pending.push_back(data.left(node));
            pending.push_back(data.right(node));
        }
    }
}

void draw(const skinner::Picture& picture)
{
    constexpr Point size = {12, 12};
    platform::Bitmap bitmap(size.x, size.y);
    platform::DeviceContext dc(bitmap);
    skinner::Canvas canvas(&dc, {}, size);
    picture.draw(canvas, {}, size);
    // Asks about the middle of the picture, (6, 6).
    picture.hit_test(size / 2, {}, size);
}

// Reads each name as every type, whichever table it stands in, so the readers also meet values of
// another type than they expect. What cannot be read as a picture or a font is replaced by an
// empty one, which is used in the same way.
void read_properties(PropertiesImpl& skin, const SkinData& data, SkinNode node)
{
    for (const skinner::format::Table type : skinner::format::tables) {
        const skinner::SkinTable table = data.table(node, type);
        for (std::uint32_t index = 0; index < table.size(); ++index) {
            const std::u16string name = data.text_field(table[index]);
            skin.read_int(node, name);
            skin.read_point(node, name);
            skin.read_string(node, name);
            skin.read_color(node, name);
            draw(skin.read_picture(node, name).value_or(skinner::Picture()));
            skin.read_font(node, name).value_or(skinner::Font()).text_extent(u"text");
        }
    }
}

// To ask for a form that has no usable variant is fatal, in a sound skin too.
bool is_usable(PropertiesImpl& skin, SkinNode variant)
{
    // A variant without a size counts as 0 by 0, which fits.
    const Point size = skin.read_point(variant, u"Size").value_or(Point{});
    const Point room = skinner::work_area().size;
    return size.x >= 0 && size.y >= 0 && size.x <= room.x && size.y <= room.y &&
           skinner::good_for_device(skin.read_string(variant, u"Devices").value_or(u""));
}

} // namespace

bool explore_skin(std::u16string_view path)
{
    PropertiesImpl skin(path, skinner::screen_size());
    // The data is walked only after this test has passed.
    if (!skin.is_valid())
        return false;
    skin.check_version(u"Peltora_1.00", skinner::screen_size());

    const SkinData& data = skin.data();
    const auto read = [&](SkinNode node) { read_properties(skin, data, node); };
    for_each_node(data, data.header().kind_root, read);
    // A form has a tree of controls of its own, so a second walk runs inside the first.
    for_each_node(data, data.header().form_root, [&](SkinNode form) {
        read(form);
        for_each_node(data, data.control_root(form), read);

        const std::u16string name = data.name(form);
        // Automatic controls are asked for by the form's name, so a form without one has none to
        // ask for. is_usable must come first because of the fatal request described there.
        if (!name.empty() && is_usable(skin, form)) {
            for (int index = 0; index < skin.auto_control_count(name); ++index)
                skin.auto_control(name, index);
        }
    });
    return true;
}

} // namespace test
