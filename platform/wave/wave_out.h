#pragma once

// The wave-out device. It plays the buffers written to it in order and reports to the thread that
// was named when it was opened, by messages whose wParam is the device. Any thread may call it.

#include "platform/wave/wave_sink.h"
#include "platform/windowing/types.h"

#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

// No two openings give the same handle, so a late message cannot be taken for a newer device's.
enum class HWAVEOUT : WPARAM {};

constexpr UINT MM_WOM_OPEN = 0x3BB;
constexpr UINT MM_WOM_CLOSE = 0x3BC;
constexpr UINT MM_WOM_DONE = 0x3BD; // lParam is the WAVEHDR

namespace platform {
constexpr std::uint32_t full_volume = 0xFFFF'FFFF;
}

// A buffer of whole frames. From waveOutWrite until its MM_WOM_DONE it belongs to the device, which
// may change the samples.
struct WAVEHDR {
    std::vector<std::uint8_t> data;
    bool is_prepared = false;
};

// Nothing when the format cannot be played or the sink refuses; otherwise MM_WOM_OPEN follows.
std::optional<HWAVEOUT> waveOutOpen(const platform::WaveFormat& format, std::thread::id listener);

// Fails while the device holds buffers; otherwise MM_WOM_CLOSE follows.
bool waveOutClose(HWAVEOUT device);

bool waveOutPrepareHeader(HWAVEOUT device, WAVEHDR& header);

// Fails while the device holds the buffer.
bool waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR& header);

// The header must have been prepared. It comes back exactly once, when it has been heard.
bool waveOutWrite(HWAVEOUT device, WAVEHDR& header);

// Falls silent and hands back every buffer.
bool waveOutReset(HWAVEOUT device);

// The frames heard since the device was opened.
std::optional<std::int64_t> waveOutGetPosition(HWAVEOUT device);

// The low half is the left channel's volume and the high half the right's; 0xFFFF is full. It holds
// for the buffers written from now on.
bool waveOutSetVolume(HWAVEOUT device, std::uint32_t volume);
