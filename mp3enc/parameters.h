#pragma once

#include <optional>

namespace mp3enc {

// The values are those of the frame header.
enum class Mode { JointStereo = 1, Mono = 3 };
enum class MpegVersion { Mpeg25 = 0, Mpeg2 = 2, Mpeg1 = 3 };

// How a stream is coded. All of it follows from the input's rate and channels and the bit rate.
struct Parameters {
    int channels = 0;
    int in_sample_rate = 0;
    int out_sample_rate = 0;
    int bitrate_kbps = 0;
    float compression_ratio = 0; // the input's bits for each bit of the stream

    Mode mode = Mode::Mono;
    MpegVersion mpeg_version = MpegVersion::Mpeg1;
    int sample_rate_index = 0;
    int bitrate_index = 0;

    int granules = 0;        // in a frame
    int frame_size = 0;      // samples of each channel in a frame
    int side_info_bytes = 0; // the header's four included
    bool no_reservoir = false;

    int lowpass_hz = 0;
    int lowpass_band = 0; // the first subband that is not coded
};

// Nothing when no stream can be made of these. A bit rate of 0 asks for 11 to 1 compression.
std::optional<Parameters> init_params(int in_sample_rate, int channels, int bitrate_kbps);

} // namespace mp3enc
