#include "skinner/form/control_subclass.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace skinner {
namespace {

constexpr LRESULT own_result = 7;

LRESULT own_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return message == WM_USER ? own_result : DefWindowProcW(window, message, wparam, lparam);
}

class WindowHooks : public testing::Test {
protected:
    // Adds its letter to the calls at every WM_USER.
    struct Hook : ControlSubclass {
        Hook(WindowHooks& test, char letter)
            : calls(test.calls)
            , letter(letter)
        {
            attach(test.window);
        }

        std::optional<LRESULT> on_message(UINT message, WPARAM, LPARAM) override
        {
            if (message != WM_USER)
                return std::nullopt;
            calls += letter;
            const auto answer = result;
            if (const auto current = action)
                current();
            return answer;
        }

        std::string& calls;
        char letter;
        std::optional<LRESULT> result;
        std::function<void()> action;
    };

    WindowHooks()
    {
        RegisterClassW({0, own_procedure, u"Hooked"});
        window = CreateWindowExW(0, u"Hooked", u"", 0, 0, 0, 10, 10, nullptr);
    }

    LRESULT send()
    {
        calls.clear();
        return SendMessageW(window, WM_USER);
    }

    test::Device device;
    HWND window;
    std::string calls;
};

TEST_F(WindowHooks, AllSeeAMessageAndTheOldestResultCounts)
{
    Hook a(*this, 'a');
    Hook b(*this, 'b');
    EXPECT_EQ(send(), own_result);
    EXPECT_EQ(calls, "ba");

    b.result = 2;
    EXPECT_EQ(send(), 2);
    EXPECT_EQ(calls, "ba");
    a.result = 1;
    EXPECT_EQ(send(), 1);

    a.detach();
    b.detach();
    b.detach();
    EXPECT_EQ(GetWindowLongW(window, GWL_WNDPROC), &own_procedure);
}

TEST_F(WindowHooks, MayComeAndGoWhileAMessageIsDelivered)
{
    Hook a(*this, 'a');
    Hook detached(*this, 'x');
    auto destroyed = std::make_unique<Hook>(*this, 'y');
    auto first = std::make_unique<Hook>(*this, 'b');
    first->action = [&] {
        detached.detach();
        destroyed.reset();
        destroyed = std::make_unique<Hook>(*this, 'c');
        first.reset();
    };

    EXPECT_EQ(send(), own_result);
    EXPECT_EQ(calls, "ba");
    send();
    EXPECT_EQ(calls, "ca");
}

TEST_F(WindowHooks, GoWithTheirWindow)
{
    Hook a(*this, 'a');
    Hook b(*this, 'b');
    b.action = [&] { DestroyWindow(window); };
    send();
    EXPECT_EQ(calls, "b");
    EXPECT_EQ(a.window(), nullptr);
    EXPECT_EQ(b.window(), nullptr);
}

} // namespace
} // namespace skinner
