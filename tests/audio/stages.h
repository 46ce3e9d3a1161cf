#pragma once

// The two ends of a pipeline, for the tests to look at.

#include "audio/payloads.h"
#include "audio/pipeline.h"
#include "audio/samples.h"
#include "tests/support/sound.h"
#include "tests/support/temporary_storage.h"

#include <vector>

namespace audio {

// Keeps what its provider pushes.
template <typename T>
struct Recorder : Consumer<T> {
    explicit Recorder(Provider<T>& provider) { connect(provider, this); }
    void on_data(const T& payload) override { payloads.push_back(payload); }

    std::vector<int> sizes() const
    {
        std::vector<int> result;
        for (const T& payload : payloads)
            result.push_back(payload.data.size());
        return result;
    }

    std::vector<T> payloads;
};

inline liba::SharedBuffer buffer_of(const test::Bytes& bytes)
{
    return {static_cast<int>(bytes.size()), bytes.data()};
}

inline test::Bytes bytes_of(const liba::SharedBuffer& buffer)
{
    return {buffer.bytes().begin(), buffer.bytes().end()};
}

inline void append(test::Sound& sound, const PCMData& pcm)
{
    sound.channels = pcm.channels;
    sound.sample_rate = pcm.sample_rate;
    for (int at = 0; at < pcm.data.size(); at += pcm.bytes_per_sample())
        sound.samples.push_back(load_sample(pcm.data.data() + at, pcm.bytes_per_sample()));
}

// At least `frames` frames, unless the provider runs dry first.
inline test::Sound pull_frames(Provider<PCMData>& provider, int frames)
{
    test::Sound sound;
    for (PCMData pcm = provider.read(1000); !pcm.data.empty(); pcm = provider.read(1000)) {
        append(sound, pcm);
        if (sound.frames() >= frames)
            break;
    }
    return sound;
}

inline test::Sound pull_all(Provider<PCMData>& provider)
{
    test::Sound sound;
    for (PCMData pcm = provider.read(1000); !pcm.data.empty(); pcm = provider.read(1000))
        append(sound, pcm);
    return sound;
}

} // namespace audio
