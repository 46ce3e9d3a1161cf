#include "app/conversion_job.h"

#include "app/simple_processor.h"
#include "audio/mp3/encoder_mp3.h"
#include "audio/mp3/file_writer_mp3.h"
#include "base/file_system.h"
#include "base/path.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int standard_bitrate = 32000;
constexpr int high_bitrate = 64000;
constexpr Fraction target_level = {3, 4};

// The high rate is for a source with more in it than the standard rate keeps. A ring tone is mono,
// so a stereo MP3 needs twice the high rate to give each channel as much, and a mono one more than
// the high rate itself. Any other source needs sound of CD quality or better.
constexpr int least_stereo_mp3_bitrate_for_high = 2 * high_bitrate;
constexpr int greatest_mono_mp3_bitrate_for_standard = high_bitrate;
constexpr int least_sample_rate_for_high = 44100;
constexpr int least_bits_per_sample_for_high = 16;

// Bounds how long a request to stop has to wait.
constexpr int units_per_step = 5000;

// The device lists no name that begins with a dot, so a draft that a killed program leaves behind
// is never seen.
constexpr std::u16string_view draft_name = u".ringtone.part";

bool deserves_high_bitrate(audio::PlayChain& chain)
{
    const audio::FileReader& reader = chain.file_reader();
    if (chain.format_name() == audio::format_name_mp3)
        return reader.channels() >= 2 ? reader.bitrate() >= least_stereo_mp3_bitrate_for_high
                                      : reader.bitrate() > greatest_mono_mp3_bitrate_for_standard;
    return reader.sample_rate() >= least_sample_rate_for_high &&
           reader.bits_per_sample() >= least_bits_per_sample_for_high;
}

// Only ever raises the level. No reader has more than 255 channels, so both products fit.
Fraction gain_for(Fraction peak)
{
    if (!fraction_greater(target_level, peak))
        return {};
    return {target_level.numerator * peak.denominator, target_level.denominator * peak.numerator};
}

} // namespace

ConversionJob::ConversionJob(audio::ChosenFile source, std::u16string target_path, int start,
                             int end)
    : source_(std::move(source))
    , target_path_(std::move(target_path))
    , draft_path_(os::folder_part(target_path_).append(draft_name))
    , start_(std::max(start, 0))
    , end_(end)
    , chain_(audio::create_play_chain(source_))
    , target_bitrate_(chain_ && deserves_high_bitrate(*chain_) ? high_bitrate : standard_bitrate)
{
    // One program runs for each root, so a draft that is there before a job begins was left by a
    // program that was killed. It goes at once, whatever its mode: on a full volume its room
    // decides whether the ring tone fits, and the user cannot see it to delete it. A draft that
    // another job holds open stays.
    os::delete_draft(draft_path_);
}

ConversionJob::~ConversionJob()
{
    if (has_complete_draft_)
        os::delete_draft(draft_path_);
}

// The need is the stretch's length at the ring tone's bit rate. The source's own rate plays no
// part, so a short Ogg Vorbis sound, or a WAV whose header leaves it at 0, converts like any other.
bool ConversionJob::has_room() const
{
    if (!chain_)
        return false;
    const audio::FileReader& reader = chain_->file_reader();
    const double seconds = reader.units_to_time(end_) - reader.units_to_time(start_);
    return os::free_space(os::folder_part(target_path_)) >
           std::max(seconds, 0.0) * target_bitrate_ / 8;
}

bool ConversionJob::run()
{
    write_draft();
    return commit();
}

void ConversionJob::write_draft()
{
    if (!chain_ || os::is_same_file(source_.path, target_path_))
        return;

    SimpleProcessor processor;
    audio::connect(chain_->pcm_provider(), &processor);
    pump();

    processor.set_gain(gain_for(processor.peak()));
    pass_ = Pass::Encoding;
    encode(processor);
    audio::connect(chain_->pcm_provider(), nullptr);
}

bool ConversionJob::commit()
{
    if (!std::exchange(has_complete_draft_, false))
        return false;

    // A write into the source while the draft was made may have put some of another file in it.
    // Its change time is the one sure sign of a write, and it moves as well when the source is
    // touched or loses its name to a rename, so those are refused too: the user chooses it again.
    if (chain_->file_reader().is_unchanged() && os::move_file(draft_path_, target_path_))
        return true;
    os::delete_draft(draft_path_);
    return false;
}

void ConversionJob::encode(SimpleProcessor& processor)
{
    audio::EncoderMP3 encoder(target_bitrate_);
    audio::FileWriterMP3 writer(draft_path_, audio::FileWriterMP3::Mode::Draft);
    if (!writer.is_ok())
        return;

    audio::connect(processor, &encoder);
    audio::connect(encoder, &writer);
    pump();
    encoder.flush();
    writer.close();
    audio::connect(processor, nullptr);

    has_complete_draft_ =
        !stop_requested_ && encoder.is_ok() && writer.is_ok() && writer.bytes_written() > 0;
    if (!has_complete_draft_)
        os::delete_draft(draft_path_);
}

// Pushes the stretch once. The last step may pass the end mark by the rest of a frame or block.
void ConversionJob::pump()
{
    audio::FileReader& reader = chain_->file_reader();
    reader.seek(start_);

    int position = reader.position();
    while (!stop_requested_ && start_ < end_ && position < end_ && !reader.is_end()) {
        progress_ = std::max(position - start_, 0) / static_cast<double>(end_ - start_);
        reader.push_units(std::min(end_ - position, units_per_step));

        // A damaged file, or less than a frame left before the mark.
        if (reader.position() <= position)
            break;
        position = reader.position();
    }
}
