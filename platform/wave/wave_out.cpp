/*
 * Gives callers access by handle to the open devices, which live in one map behind one mutex.
 * Opening takes a stream from the current sink, or a silent one if there is no sink, and stores a
 * device under a new handle. Calls on a handle look the device up and fail if it is not open. The
 * mutex is held throughout, so calls on different devices also wait for each other.
 */
#include "platform/wave/wave_out.h"

#include "platform/wave/silent_stream.h"
#include "platform/wave/wave_device.h"

#include <map>
#include <mutex>

namespace platform {

namespace {

// Taken before a device's own mutex. Closing joins the device's thread under this lock, so nothing
// that runs on that thread may take it.
std::mutex devices_mutex;
std::map<HWAVEOUT, WaveDevice> devices;
std::uintptr_t openings = 0;
WaveSink* current_sink = nullptr;

// A file's header can claim anything, and the size of the caller's buffers follows from the format.
bool is_playable(const WaveFormat& format)
{
    // The lower bounds keep the frame size above zero, as it is a divisor later; the upper ones
    // limit a frame to 32 * 4 = 128 bytes.
    return format.channels >= 1 && format.channels <= 32 && format.bits_per_sample >= 1 &&
           format.bits_per_sample <= 32 && format.sample_rate >= 100 &&
           format.sample_rate <= 384'000;
}

// False for a handle that is not open.
template <typename Operation>
bool with_device(HWAVEOUT handle, Operation operation)
{
    // The operation runs under this lock and must not call a function that takes it again.
    const std::scoped_lock lock(devices_mutex);
    const auto found = devices.find(handle);
    return found != devices.end() && operation(found->second);
}

} // namespace

void set_wave_sink(WaveSink* sink)
{
    const std::scoped_lock lock(devices_mutex);
    current_sink = sink;
}

void service_wave_devices()
{
    const std::scoped_lock lock(devices_mutex);
    for (auto& [handle, device] : devices)
        device.service();
}

} // namespace platform

using namespace platform;

std::optional<HWAVEOUT> waveOutOpen(const WaveFormat& format, std::thread::id listener)
{
    if (!is_playable(format))
        return std::nullopt;

    const std::scoped_lock lock(devices_mutex);
    std::unique_ptr<WaveStream> stream =
        current_sink ? current_sink->open(format) : std::make_unique<SilentStream>(format);
    if (!stream)
        return std::nullopt;

    const HWAVEOUT handle{++openings};
    // Built in place, because a WaveDevice can be neither copied nor moved and its thread keeps
    // its address.
    devices.try_emplace(handle, handle, format, std::move(stream), listener);
    return handle;
}

bool waveOutClose(HWAVEOUT device)
{
    // Erasing destroys `open`, so nothing may use it afterwards.
    return with_device(
        device, [&](WaveDevice& open) { return !open.holds_buffers() && devices.erase(device); });
}

bool waveOutPrepareHeader(HWAVEOUT device, WAVEHDR& header)
{
    return with_device(device, [&](WaveDevice&) {
        header.is_prepared = true;
        return true;
    });
}

bool waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR& header)
{
    return with_device(device, [&](WaveDevice& open) {
        if (open.holds(header))
            return false;
        header.is_prepared = false;
        return true;
    });
}

bool waveOutWrite(HWAVEOUT device, WAVEHDR& header)
{
    return with_device(device, [&](WaveDevice& open) { return open.write(header); });
}

bool waveOutReset(HWAVEOUT device)
{
    return with_device(device, [](WaveDevice& open) {
        open.reset();
        return true;
    });
}

std::optional<std::int64_t> waveOutGetPosition(HWAVEOUT device)
{
    std::optional<std::int64_t> position;
    // An unknown handle leaves the position empty.
    with_device(device, [&](WaveDevice& open) {
        position = open.service();
        return true;
    });
    return position;
}

bool waveOutSetVolume(HWAVEOUT device, std::uint32_t volume)
{
    return with_device(device, [&](WaveDevice& open) {
        open.set_volume(volume);
        return true;
    });
}
