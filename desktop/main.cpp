#include "app/ring_tone_folder.h"
#include "app/win_main.h"
#include "desktop/alsa_sink.h"
#include "desktop/desktop_host.h"
#include "desktop/ending_signals.h"
#include "desktop/environment.h"
#include "desktop/xdg_open.h"
#include "platform/host.h"
#include "platform/shell/launcher.h"
#include "platform/storage/volume.h"
#include "platform/unicode.h"
#include "platform/wave/guarded_sink.h"

#include <cstdio>
#include <cstdlib>
#include <span>

namespace desktop {

namespace {

std::u16string command_line_of(std::span<char*> arguments)
{
    std::u16string line;
    for (std::size_t i = 1; i < arguments.size(); ++i)
        line.append(i > 1 ? u" " : u"").append(platform::to_utf16(arguments[i]));
    return line;
}

void say_where_ring_tones_go()
{
    if (const auto folder = platform::host_path(ring_tone_folder())) {
        std::printf("Ring tones are saved in %s\n", folder->c_str());
        std::fflush(stdout);
    }
}

int run(std::span<char*> arguments, EndingSignals& signals)
{
    const platform::DeviceModel model = device_model_from_environment();
    DesktopHost host([&] {
        say_where_ring_tones_go();
        signals.close_in_order();
    });
    mount_volume_from_environment();

    // A device that does not answer may hold a call for ever, so the sink stays until the very end.
    static AlsaSink alsa;
    platform::GuardedSink sink(alsa, [] { alsa.report_no_answer(); });
    platform::set_wave_sink(&sink);
    platform::set_launcher(xdg_open);

    const platform::HostAttachment attachment(host, model);
    const int status = WinMain(command_line_of(arguments));

    // A program that has lost its display has ended in order, but not by the user's choice.
    return host.has_lost_display() ? EXIT_FAILURE : status;
}

} // namespace

} // namespace desktop

int main(int count, char** arguments)
{
    desktop::EndingSignals signals(platform::close_program);
    try {
        return desktop::run({arguments, arguments + count}, signals);
    } catch (const desktop::EnvironmentError& error) {
        std::fprintf(stderr, "peltora: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
