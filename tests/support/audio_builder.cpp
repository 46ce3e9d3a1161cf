/*
 * Turns samples into whole audio files for tests, and MP3 files back into samples.
 * build_audio_file() hands WAV and MP3 to the helpers for these formats, while Vorbis and Musepack
 * go through command-line encoders that exchange scratch files with this process. The sweep
 * functions choose a rate and channels that the format accepts, so their sounds can go straight to
 * the encoder.
 */
#include "tests/support/audio_builder.h"

#include "tests/support/mp3_stream.h"
#include "tests/support/process.h"
#include "tests/support/wav_builder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace test {

namespace {

// A file of the host that is removed with this object.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& extension)
        : path_(std::filesystem::temp_directory_path() / ("peltora-XXXXXX" + extension))
    {
        // mkstemps replaces the six X in place and creates the file, which reserves the name. It
        // needs the length of the extension that follows them. Only the name is used later, so the
        // descriptor is closed at once.
        close(mkstemps(path_.data(), static_cast<int>(extension.size())));
    }
    ~ScratchFile() { unlink(path_.c_str()); }
    // A copy would remove the file while the other object still uses it.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

Bytes encode_with_tool(AudioFormat format, const Sound& sound, int serial = 1)
{
    const bool is_vorbis = format == AudioFormat::Vorbis;
    const ScratchFile in(".wav");
    const ScratchFile out(is_vorbis ? ".ogg" : ".mpc");
    const Bytes wav = pcm_wav(sound).bytes();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the tool reads it.
    std::ofstream(in.path(), std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), std::ssize(wav));

    using Command = std::vector<std::string>;
    // ScratchFile has already created the output file, so mpcenc must be told to overwrite it.
    const Command command =
        is_vorbis ? Command{"oggenc", "--quiet",  "--serial=" + std::to_string(serial),
                            "-o",     out.path(), in.path()}
                  : Command{"mpcenc", "--silent", "--overwrite", in.path(), out.path()};
    Process tool(command);
    if (tool.wait() != 0)
        throw std::runtime_error(command.front() + " failed: " + tool.output());

    std::ifstream result(out.path(), std::ios::binary);
    // The bytes are read before the scratch files go out of scope and are removed.
    return {std::istreambuf_iterator<char>(result), {}};
}

} // namespace

std::string name_of(AudioFormat format)
{
    // Indexed by the enumerator's value, so the order must be that of AudioFormat. The extensions
    // below depend on it too: Vorbis is 3 and gives ogg.
    constexpr const char* names[] = {"Pcm", "Adpcm", "Gsm", "Vorbis", "Musepack", "Mp3"};
    return names[static_cast<int>(format)];
}

std::u16string extension_of(AudioFormat format)
{
    constexpr const char16_t* extensions[] = {u"wav", u"wav", u"wav", u"ogg", u"mpc", u"mp3"};
    return extensions[static_cast<int>(format)];
}

Bytes build_audio_file(AudioFormat format, const Sound& sound)
{
    switch (format) {
    case AudioFormat::Pcm:
        return pcm_wav(sound).bytes();
    case AudioFormat::Adpcm:
        return adpcm_wav(sound).bytes();
    case AudioFormat::Gsm:
        return gsm_wav(sound).bytes();
    case AudioFormat::Mp3:
        return encode_mp3(sound, 64 * sound.channels);
    case AudioFormat::Vorbis:
    case AudioFormat::Musepack:
        break;
    }
    return encode_with_tool(format, sound);
}

Sound sweep_for(AudioFormat format, double seconds)
{
    if (format == AudioFormat::Gsm)
        return sweep(seconds, 8000);
    // Stereo for the other formats. The 44100 Hz also satisfy the minimum for Musepack.
    return sweep(seconds, format == AudioFormat::Adpcm ? 22050 : 44100, 2);
}

Bytes build_sweep_file(AudioFormat format, double seconds)
{
    return build_audio_file(format, sweep_for(format, seconds));
}

Bytes chained_vorbis(const std::vector<Sound>& links)
{
    Bytes file;
    for (int link = 0; link < std::ssize(links); ++link) {
        // Three links get the serial numbers 1, 2 and 3. Without the argument each would get 1,
        // and a reader could not tell the streams apart by number.
        const Bytes stream = encode_with_tool(AudioFormat::Vorbis, links[link], link + 1);
        file.insert(file.end(), stream.begin(), stream.end());
    }
    return file;
}

Bytes encode_mp3(const Sound& sound, int bitrate_kbps)
{
    std::array<std::vector<std::int16_t>, 2> channels;
    // The samples are interleaved: in stereo, sample 4 goes left and sample 5 right. Mono leaves
    // the second vector empty, and at() throws if there is a third channel.
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        channels.at(i % sound.channels).push_back(sound.samples[i]);
    return encode_mp3(sound.sample_rate, bitrate_kbps, channels[0], channels[1]);
}

Sound sound_of_mp3(const Bytes& file)
{
    const DecodedMp3 decoded = decode_mp3(file);
    if (decoded.errors != 0 || decoded.frame_bytes.empty())
        throw std::runtime_error("This is not a whole MP3 file");

    Signal interleaved;
    for (std::size_t i = 0; i < decoded.left.size(); ++i) {
        interleaved.push_back(decoded.left[i]);
        // Mono keeps one sample for each step, so the right channel is read only when there are
        // two.
        if (decoded.channels == 2)
            interleaved.push_back(decoded.right[i]);
    }
    return {to_pcm(interleaved), decoded.channels, decoded.sample_rate};
}

} // namespace test
