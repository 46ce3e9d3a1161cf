#include "desktop/alsa_sink.h"

#include "platform/wave/silent_stream.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <utility>

namespace desktop {

namespace {

using platform::WaveFormat;

// Many times the interval at which the wave-out device feeds its stream.
constexpr unsigned buffer_microseconds = 400'000;

struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};

// Without a handler ALSA prints several lines of its own for every failure.
void ignore_message(const char*, int, const char*, int, const char*, ...) {}

// Left to itself ALSA starts only with a full buffer, which a short sound never gives it, and plays
// a little of what the buffer held before once the sound has ended.
int configure_start_and_end(snd_pcm_t* pcm)
{
    snd_pcm_sw_params_t* allocated = nullptr;
    if (const int error = snd_pcm_sw_params_malloc(&allocated); error < 0)
        return error;
    const std::unique_ptr<snd_pcm_sw_params_t, decltype(&snd_pcm_sw_params_free)> parameters(
        allocated, snd_pcm_sw_params_free);

    snd_pcm_sw_params_current(pcm, parameters.get());
    snd_pcm_sw_params_set_start_threshold(pcm, parameters.get(), 1);

    snd_pcm_uframes_t everything = 0;
    snd_pcm_sw_params_get_boundary(parameters.get(), &everything);
    snd_pcm_sw_params_set_silence_size(pcm, parameters.get(), everything);
    return snd_pcm_sw_params(pcm, parameters.get());
}

int configure(snd_pcm_t* pcm, const WaveFormat& format)
{
    constexpr std::array sample_formats = {SND_PCM_FORMAT_U8, SND_PCM_FORMAT_S16_LE,
                                           SND_PCM_FORMAT_S24_3LE, SND_PCM_FORMAT_S32_LE};
    constexpr int allow_resampling = 1;

    const int error = snd_pcm_set_params(pcm, sample_formats[format.sample_size() - 1],
                                         SND_PCM_ACCESS_RW_INTERLEAVED, format.channels,
                                         format.sample_rate, allow_resampling, buffer_microseconds);
    return error < 0 ? error : configure_start_and_end(pcm);
}

// The device has run dry or the machine has slept. Either way it holds nothing any more.
bool is_interruption(long error)
{
    return error == -EPIPE || error == -ESTRPIPE;
}

} // namespace

class AlsaSink::Stream final : public platform::WaveStream {
public:
    Stream(std::shared_ptr<Reports> reports, const WaveFormat& format)
        : reports_(std::move(reports))
        , format_(format)
        , silence_(format)
    {
        snd_pcm_t* pcm = nullptr;
        int error = snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
        if (error >= 0) {
            pcm_.reset(pcm);
            error = configure(pcm, format);
        }
        if (error < 0)
            fall_silent(error);
    }

    std::int64_t write(std::span<const std::uint8_t> frames) override
    {
        if (pcm_) {
            const snd_pcm_uframes_t count = frames.size() / format_.frame_size();
            snd_pcm_sframes_t written = snd_pcm_writei(pcm_.get(), frames.data(), count);
            if (is_interruption(written) && snd_pcm_prepare(pcm_.get()) >= 0)
                written = snd_pcm_writei(pcm_.get(), frames.data(), count);

            if (written >= 0)
                return written;
            if (written == -EAGAIN || written == -EINTR)
                return 0;
            fall_silent(static_cast<int>(written));
        }
        return silence_.write(frames);
    }

    // A device that fails here has nothing left to play, and the next write finds out why.
    std::int64_t delay() override
    {
        if (!pcm_)
            return silence_.delay();

        // Asking for the room too makes ALSA notice that the last frame has been played.
        snd_pcm_sframes_t room = 0;
        snd_pcm_sframes_t frames = 0;
        return snd_pcm_avail_delay(pcm_.get(), &room, &frames) < 0 ? 0 : std::max(frames, 0L);
    }

    void drop() override
    {
        silence_.drop();
        if (pcm_ && snd_pcm_drop(pcm_.get()) >= 0)
            snd_pcm_prepare(pcm_.get());
    }

private:
    void fall_silent(int error)
    {
        pcm_.reset();
        if (!reports_->has_reported_silence.exchange(true)) {
            std::fprintf(stderr, "peltora: no sound device (%s); playback is silent\n",
                         snd_strerror(error));
        }
    }

    const std::shared_ptr<Reports> reports_;
    WaveFormat format_;
    std::unique_ptr<snd_pcm_t, PcmCloser> pcm_;
    platform::SilentStream silence_;
};

AlsaSink::AlsaSink()
{
    snd_lib_error_set_handler(ignore_message);

    // A device behind a pipe or a socket can go away while it plays. Its write then fails, and
    // playback goes on by the clock, instead of the signal ending the program.
    std::signal(SIGPIPE, SIG_IGN);
}

std::unique_ptr<platform::WaveStream> AlsaSink::open(const WaveFormat& format)
{
    return std::make_unique<Stream>(reports_, format);
}

void AlsaSink::report_no_answer()
{
    if (!reports_->has_reported_no_answer.exchange(true))
        std::fputs("peltora: the sound device does not answer; playback is silent\n", stderr);
}

} // namespace desktop
