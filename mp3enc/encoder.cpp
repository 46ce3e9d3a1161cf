/*
 * Connects the public functions to a buffer that gathers samples and an encoder that turns full
 * frames into bytes. Input passes through the buffer in pieces, and each frame that becomes ready
 * is coded and appended to the caller's memory at once. Flushing feeds silence until the owed
 * frames are out, then completes the bit stream. An append that does not fit marks the whole state
 * as failed, which later calls report.
 */
#include "mp3enc/encoder.h"

#include "mp3enc/frame_buffer.h"
#include "mp3enc/frame_encoder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <span>

namespace mp3enc {
namespace {

static_assert(max_frame_size == max_granules * granule_size);

// The caller's memory for the output of one call.
class OutputArea {
public:
    // A size of 0 becomes the largest int, so `append` needs no special case for it.
    OutputArea(std::uint8_t* start, int size)
        : start_(start)
        , size_(size == 0 ? std::numeric_limits<int>::max() : size)
    {
    }

    // False, with nothing written, when the bytes do not fit.
    bool append(std::span<const std::uint8_t> bytes)
    {
        if (std::ssize(bytes) > size_ - used_)
            return false;
        std::ranges::copy(bytes, start_ + used_);
        used_ += static_cast<int>(bytes.size());
        return true;
    }

    int used() const { return used_; }

private:
    std::uint8_t* start_;
    int size_;
    int used_ = 0;
};

} // namespace

class State {
public:
    explicit State(const Parameters& parameters)
        : buffer_(parameters)
        , frame_encoder_(parameters)
    {
    }

    int encode(ChannelSamples input, OutputArea output)
    {
        while (!failed_ && !input[0].empty()) {
            const int used = buffer_.fill(input);
            for (auto& channel : input)
                channel = channel.subspan(used);
            // One frame at most can be ready, because `fill` adds no more than a frame to a buffer
            // below its threshold. For 1152 samples the threshold is 2014, so at most 3165 are
            // held, and dropping the frame leaves 2013.
            if (buffer_.has_frame())
                encode_frame(output);
        }
        return result(output);
    }

    // A block of silence makes less than a frame when the rate is lowered, so frames are counted.
    int flush(OutputArea output)
    {
        static constexpr std::array<std::int16_t, max_frame_size> silence = {};
        // The count is taken once, before silence is added, since `frames_owed` would count the
        // silence as input. With no input at all, the tail of 1728 samples still makes two frames
        // of 1152.
        for (int owed = buffer_.frames_owed(); !failed_ && owed > 0; --owed) {
            while (!buffer_.has_frame())
                buffer_.fill({silence, silence});
            encode_frame(output);
        }
        failed_ = failed_ || !output.append(frame_encoder_.flush());
        return result(output);
    }

private:
    void encode_frame(OutputArea& output)
    {
        // This assignment cannot clear an earlier failure, as both callers stop once `failed_` is
        // set. The samples are views into the buffer, so the frame is dropped only after it is
        // coded.
        failed_ = !output.append(frame_encoder_.encode_frame(buffer_.samples()));
        buffer_.drop_frame();
    }

    int result(const OutputArea& output) const
    {
        // A failure hides the count of bytes that earlier frames of the same call wrote.
        return failed_ ? output_too_small : output.used();
    }

    FrameBuffer buffer_;
    FrameEncoder frame_encoder_;
    bool failed_ = false;
};

Settings::Settings(const Parameters& parameters)
    : Parameters(parameters)
    , state(std::make_unique<State>(parameters))
{
}

// Defined here because deleting `state` needs the complete `State`, which the header only
// declares.
Settings::~Settings() = default;

std::unique_ptr<Settings> create(int in_sample_rate, int channels, int bitrate_kbps)
{
    const std::optional<Parameters> parameters =
        init_params(in_sample_rate, channels, bitrate_kbps);
    if (!parameters)
        return nullptr;

    try {
        return std::make_unique<Settings>(*parameters);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int frame_size(const Settings* settings)
{
    return settings->frame_size;
}

int encode(Settings* settings, const std::int16_t* left, const std::int16_t* right, int samples,
           std::uint8_t* out, int out_size)
{
    const std::size_t count = std::max(samples, 0);
    const std::span first(left, count);
    // In mono the second span repeats the first, so both have the same length when `State::encode`
    // advances them together.
    const std::span second = settings->channels == 2 ? std::span(right, count) : first;
    return settings->state->encode({first, second}, OutputArea(out, out_size));
}

int flush(Settings* settings, std::uint8_t* out, int out_size)
{
    return settings->state->flush(OutputArea(out, out_size));
}

} // namespace mp3enc
