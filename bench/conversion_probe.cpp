// Converts so many seconds of a WAV file and prints the peak of its own memory in kilobytes. It is
// a program of its own so that the other benchmarks' memory does not count.

#include "app/conversion_job.h"
#include "base/file.h"
#include "tests/support/wav_builder.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr char16_t source[] = u"/song.wav";

// Writes one short piece again and again, which takes less memory than any conversion. The result
// is the length of the sound in bytes.
int write_source(int seconds)
{
    constexpr int pieces_per_second = 10;
    test::WavFile wav = test::pcm_wav(test::sweep(1.0 / pieces_per_second, 44100));
    const int piece_size = static_cast<int>(wav.data.size());
    const int pieces = seconds * pieces_per_second;
    wav.claimed_data_size = pieces * piece_size;
    test::write_file(source, wav.bytes());

    os::File file(source, os::OpenMode::Append);
    for (int piece = 1; piece < pieces; ++piece)
        file.write(wav.data.data(), piece_size);
    return pieces * piece_size;
}

std::string peak_kilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    status >> word;
    return word;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return EXIT_FAILURE;

    const test::TemporaryStorage storage;
    if (!ConversionJob(audio::choose_file(source), u"/tone.mp3", 0,
                       write_source(std::stoi(argv[1])))
             .run())
        return EXIT_FAILURE;
    std::cout << peak_kilobytes() << '\n';
    return EXIT_SUCCESS;
}
