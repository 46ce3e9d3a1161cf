// An audio file of any format: opened, played, sought in and converted.

#include "app/conversion_job.h"
#include "audio/play_chain.h"
#include "fuzz/target.h"
#include "tests/support/audio_builder.h"
#include "tests/support/byte_writer.h"
#include "tests/support/wav_builder.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <string_view>

namespace fuzz {

namespace {

// The name has no extension, so it says nothing about the format.
constexpr char16_t source[] = u"/song";
constexpr char16_t target[] = u"/tone.mp3";

bool starts_with(std::span<const std::uint8_t> bytes, std::string_view text)
{
    return bytes.size() >= text.size() && std::ranges::equal(bytes.first(text.size()), text);
}

// A hostile file has the right checksums, but a mutated one would never get past them. These two
// functions put them right.
void sign_ogg_pages(std::span<std::uint8_t> file)
{
    constexpr std::size_t checksum_offset = 22;
    constexpr std::size_t header_size = 27;
    while (starts_with(file, "OggS") && file.size() >= header_size &&
           file.size() >= header_size + file[header_size - 1]) {
        const auto segments = file.subspan(header_size, file[header_size - 1]);
        // A page is its header, its table of segment sizes and the segments: two segments of 255
        // and 10 bytes make 27 + 2 + 265 = 294. The start value is a std::size_t, so the sum does
        // not wrap at a byte.
        const auto size =
            std::accumulate(segments.begin(), segments.end(), header_size + segments.size());
        if (size > file.size())
            return;

        std::uint32_t crc = 0;
        // The checksum is taken over the whole page with its own field at zero, so the old value
        // must go first.
        liba::store_little_endian(&file[checksum_offset], crc);
        for (const std::uint32_t byte : file.first(size)) {
            crc ^= byte << 24;
            // Highest bit first: the polynomial is mixed in only when the bit shifted out was 1.
            for (int bit = 0; bit < 8; ++bit)
                crc = crc << 1 ^ (crc >> 31) * 0x04C11DB7;
        }
        liba::store_little_endian(&file[checksum_offset], crc);
        file = file.subspan(size);
    }
}

void sign_musepack_header(std::span<std::uint8_t> file)
{
    constexpr std::size_t packet_offset = 4;
    constexpr std::size_t checksum_offset = 7;
    constexpr std::size_t body_offset = 11;
    if (!starts_with(file, "MPCKSH") || file.size() < body_offset)
        return;
    // The size byte just before the checksum counts from the packet's start at 4: with 15 there,
    // bytes 11 to 18 are summed. A size of 7 or less leaves nothing to sum, and the minimum keeps
    // a large one inside the file.
    const std::size_t end = std::min(packet_offset + file[checksum_offset - 1], file.size());

    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = body_offset; i < end; ++i) {
        crc ^= file[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1) * 0xEDB88320;
    }
    // Stored inverted and with the highest byte first, unlike the checksum of an Ogg page.
    for (int i = 0; i < 4; ++i)
        file[checksum_offset + i] = static_cast<std::uint8_t>(~crc >> (24 - 8 * i));
}

void play_to_the_end(audio::PlayChain& chain)
{
    while (!chain.pcm_provider().read(16'384).data.empty())
        chain.audible_position(1000);
}

// No encoder at hand writes the older Musepack stream: this is its header, and frames of silence.
test::Bytes musepack_sv7()
{
    test::ByteWriter file;
    file.text("MP+\x07").u32(8).u32(0x01A00000).zeros(16);
    return file.zeros(200).result();
}

} // namespace

std::vector<test::Bytes> seeds()
{
    std::vector<test::Bytes> files = {musepack_sv7()};
    for (const test::AudioFormat format : test::audio_formats) {
        // PCM gets a shorter sweep than the other formats, to keep its seed small.
        const bool is_large = format == test::AudioFormat::Pcm;
        files.push_back(test::build_sweep_file(format, is_large ? 0.01 : 0.15));
    }

    const test::Sound mono = test::sweep(0.05, 8000);
    files.push_back(test::pcm_wav(mono, 8).bytes());
    files.push_back(test::pcm_wav(mono, 24).bytes());
    files.push_back(test::extensible_pcm_wav(test::sweep(0.02, 8000, 3), 24, 20).bytes());
    files.push_back(test::adpcm_wav(mono, 32).bytes());
    files.push_back(test::build_audio_file(test::AudioFormat::Vorbis, test::sweep(1, 8000)));
    files.push_back(test::build_audio_file(test::AudioFormat::Musepack, test::sweep(2, 32000)));

    for (const auto format : {test::AudioFormat::Musepack, test::AudioFormat::Mp3}) {
        test::ByteWriter tagged;
        // Tags at both ends. The ID3 header takes 10 bytes and its last one announces the 5 zeros
        // that follow, so the audio starts at byte 15. The closing tag is 3 + 5 + 120 = 128 bytes,
        // the fixed length of an ID3v1 tag.
        tagged.text("ID3").bytes({4, 0, 0, 0, 0, 0, 5}).zeros(5);
        tagged.bytes(test::build_sweep_file(format, 0.05)).text("TAGTitle").zeros(120);
        files.push_back(tagged.result());
    }
    return files;
}

void run(test::Bytes input)
{
    // Each of the two looks for its own opening letters and leaves other input as it is.
    sign_ogg_pages(input);
    sign_musepack_header(input);
    test::write_file(source, input);

    const auto chain = audio::create_play_chain(source);
    if (!chain)
        return;
    audio::FileReader& reader = chain->file_reader();
    play_to_the_end(*chain);
    // The chain has just been read to its end, so these seeks go back to the middle, on to the
    // very end and back almost to the start.
    for (const int position : {reader.length() / 2, reader.length(), 1}) {
        reader.seek(position);
        chain->pcm_provider().read(100);
    }

    // At a low rate a few bytes are hours of sound, so only a moment is converted.
    const int start = reader.length() / 3;
    // At least one unit, so that the range is not empty even where the time rounds to 0: a length
    // of 900 then gives 300 to 301.
    const int units = std::clamp(reader.time_to_units(0.05), 1, 10'000);
    ConversionJob job(audio::choose_file(source), target, start, start + units);
    job.has_room();
    // The new file is decoded only after a conversion that reports success.
    if (job.run())
        test::sound_of_mp3(test::read_file(target));
}

} // namespace fuzz
