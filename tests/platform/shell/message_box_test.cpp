/*
 * Checks that a message box keeps input from the program until it is answered, and that a fatal
 * alert reaches a person before the process ends. The box tests start a blocking MessageBoxW
 * through a simulated device, feed it input and look at the screen or at the messages a window
 * recorded. The death tests attach a `Host` that prints the box's text to stderr and presses
 * Enter, so the output shows both the alert's own line and that the box was seen.
 */
#include "platform/shell/alert.h"
#include "platform/shell/message_box.h"
#include "platform/unicode.h"
#include "platform/windowing/user_input.h"
#include "tests/platform/windowing/probe_window.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

namespace platform {
namespace {

using namespace test;

TEST(MessageBox, TakesAllInputUntilItIsDismissed)
{
    Device device;
    ProbeWindow window;
    const Bitmap before = device.screen();
    const std::function<void()> dismissals[] = {[&] { device.dismiss_message_box(); },
                                                [&] { device.press(VK_RETURN); },
                                                [&] { device.press_back(); }};

    for (const auto& dismiss : dismissals) {
        device.run([&] { MessageBoxW(window.handle, u"Skin not found", u"Warning", MB_OK); });
        device.tap({5, 40});
        device.type(u"a");
        EXPECT_EQ(device.message_box().value().text, u"Skin not found");
        dismiss();
        EXPECT_TRUE(device.has_ended());
    }
    EXPECT_EQ(window.order_of({WM_LBUTTONDOWN, WM_KEYDOWN, WM_KEYUP, WM_CHAR}), Order{});
    EXPECT_TRUE(device.screen() == before);
}

TEST(MessageBox, AHeldEnterDoesNotDismissTheBoxThatItOpened)
{
    Device device;
    ProbeWindow window;
    window.on[WM_KEYDOWN] = [](const MSG&) { MessageBoxW(nullptr, u"Text", u"", MB_OK); };
    // The box opens while Enter is down. The next press counts as that same stroke held on, so
    // only the one after it dismisses the box.
    device.key_down(VK_RETURN);
    device.press(VK_RETURN);
    EXPECT_TRUE(device.message_box());
    device.press(VK_RETURN);
    EXPECT_FALSE(device.message_box());
}

TEST(MessageBox, ALongTextScrollsAndLeavesTheButtonOnTheScreen)
{
    Device device(DeviceKind::Smartphone, {176, 220});
    std::string text;
    for (int word = 0; word < 200; ++word)
        text += std::to_string(word) + ' ';
    device.run([text] { MessageBoxW(nullptr, to_utf16(text), u"Caption", MB_OK); });

    const Bitmap before = device.screen();
    device.press(VK_DOWN);
    EXPECT_FALSE(device.screen() == before);

    // Turned, the screen has less height for the same text, and the button must still lie wholly
    // inside it.
    device.turn_screen();
    const RECT button = device.message_box().value().ok_button;
    EXPECT_EQ(intersection(button, device.screen().bounds()), button);
}

// A person who reads out any message box and dismisses it.
class Reader final : public Host {
    void wait(std::optional<std::chrono::milliseconds>) override
    {
        if (const auto box = shell_view().message_box) {
            std::fprintf(stderr, "read %s\n", to_utf8(box->text).c_str());
            // Enter goes down without a release, which is enough to dismiss the box.
            key_down(VK_RETURN);
        }
    }

    void wake() override {}
    void show(const Bitmap&, const RECT&) override {}
    void show_cursor(HCURSOR) override {}
    std::u16string clipboard_text() override { return {}; }
    void set_clipboard_text(std::u16string_view) override {}
    void come_to_front() override {}
    void go_to_back() override {}
    bool is_attended() const override { return true; }
};

void fail_before_a_reader(bool on_another_thread)
{
    Reader reader;
    const HostAttachment attachment(reader, {});
    if (on_another_thread) {
        // The worker's alert must end the process while this thread is busy in its message loop.
        const std::jthread worker([] { alert_and_terminate(u"Place", u"Broken"); });
        for (MSG message; GetMessageW(message);)
            DispatchMessageW(message);
    }

    ProbeWindow window;
    window.on[WM_USER] = [](const MSG&) { std::_Exit(EXIT_SUCCESS); };
    // Queued before the alert: were the program's messages still dispatched while the box is up,
    // the handler would exit with success and not with the code 1 that the tests expect.
    PostMessageW(window.handle, WM_USER);
    alert_and_terminate(u"Place", u"Broken");
}

TEST(AlertDeathTest, APersonSeesItFromAnyThreadAndTheProgramRunsNoMore)
{
    EXPECT_EXIT(fail_before_a_reader(false), testing::ExitedWithCode(1),
                "Place: Broken\nread Broken");
    EXPECT_EXIT(fail_before_a_reader(true), testing::ExitedWithCode(1),
                "Place: Broken\nread Broken");
}

} // namespace
} // namespace platform
