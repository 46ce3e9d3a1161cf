#include "skinner/form/control_factory.h"

#include "skinner/controls/control_button.h"
#include "skinner/controls/control_frame.h"
#include "skinner/controls/control_panel.h"
#include "skinner/controls/control_picture.h"

namespace skinner {

std::unique_ptr<Control> create_auto_control(std::u16string_view class_name, Container& container,
                                             std::u16string_view name, ControlMode mode)
{
    if (class_name == u"Auto.Button")
        return std::make_unique<ControlButton>(container, name, mode);
    if (class_name == u"Auto.Frame")
        return std::make_unique<ControlFrame>(container, name, mode);
    if (class_name == u"Auto.Picture")
        return std::make_unique<ControlPicture>(container, name, mode);
    if (class_name == u"Auto.Panel")
        return std::make_unique<ControlPanel>(container, name, mode);
    return nullptr;
}

} // namespace skinner
