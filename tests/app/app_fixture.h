#pragma once

#include "base/byte_order.h"
#include "tests/support/audio_builder.h"
#include "tests/support/user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

using Names = std::vector<std::u16string>;

// A device whose root holds "Song.wav", ten seconds of a sweep. The program has not started yet.
class AppTest : public testing::Test {
protected:
    explicit AppTest(DeviceKind kind = DeviceKind::PocketPC, SIZE screen = {240, 320})
        : user(kind, screen)
    {
        write_file(u"/Song.wav", build_audio_file(AudioFormat::Pcm, sweep(10, 11025)));
    }

    // Which part of the sweep the latest playback has let the user hear.
    Stretch heard()
    {
        return stretch_of_sweep(
            sound_of(user.speaker().playbacks().at(user.speaker().playbacks().size() - 1)));
    }

    static Sound sound_of(const Playback& playback)
    {
        Sound sound{{}, playback.format.channels, playback.format.sample_rate};
        for (std::size_t i = 0; i < playback.heard.size(); i += 2)
            sound.samples.push_back(liba::load_little_endian<std::int16_t>(&playback.heard[i]));
        return sound;
    }

    static Stretch stretch_in(const std::u16string& ring_tone)
    {
        return stretch_of_sweep(sound_of_mp3(read_file(ring_tone_folder() + u'/' + ring_tone)));
    }

    static void expect_stretch(Stretch actual, double start, double end)
    {
        EXPECT_NEAR(actual.start, start, 0.15);
        EXPECT_NEAR(actual.end, end, 0.15);
    }

    User user;
    Device& device = user.device();
};

} // namespace test
