/*
 * Turns a path into a chain that delivers PCM by building the chain for one format after another
 * and keeping the first whose reader opens. A chain owns its reader and, for coded blocks, a
 * decoder connected behind it, and callers pull from the last of these stages. The audible
 * position is counted back from the reader by the frames that still wait further down.
 */
#include "audio/play_chain.h"

#include "audio/decoder_mpc.h"
#include "audio/decoder_vorbis.h"
#include "audio/mp3/decoder_mp3.h"
#include "audio/mp3/file_reader_mp3.h"
#include "audio/mp3/id3v1.h"
#include "audio/wav/decoder_adpcm.h"
#include "audio/wav/decoder_gsm.h"
#include "audio/wav/file_reader_wav_coded.h"
#include "audio/wav/file_reader_wav_pcm.h"
#include "base/file.h"
#include "base/path.h"

#include <algorithm>

namespace audio {

namespace {

template <typename Reader>
class PlayChainReaderOnlyBase : public PlayChain {
public:
    PlayChainReaderOnlyBase(std::u16string_view path, std::u16string_view format_name)
        : reader_(path)
        , display_name_(os::file_name_part(path))
        , format_name_(format_name)
    {
    }

    FileReader& file_reader() override { return reader_; }
    std::u16string_view format_name() const override { return format_name_; }
    std::u16string display_name() const override { return display_name_; }

    int audible_position(int unheard_frames) const override
    {
        // The reader runs ahead of the listener, so the unheard frames are converted to the
        // reader's units and subtracted. With the reader at unit 2 and 3 units unheard, the
        // difference is -1 and the result 0.
        return std::max(reader_.position() - reader_.frames_to_units(unheard_frames), 0);
    }

protected:
    Reader reader_;
    std::u16string display_name_;

private:
    // A view, not a copy: the text must outlive the chain, as the constants in the format table
    // do.
    std::u16string_view format_name_;
};

template <typename Reader>
class PlayChainReaderOnly final : public PlayChainReaderOnlyBase<Reader> {
public:
    using PlayChainReaderOnlyBase<Reader>::PlayChainReaderOnlyBase;

    Provider<PCMData>& pcm_provider() override { return this->reader_; }
};

template <typename Reader, typename Decoder>
class PlayChainReaderDecoder : public PlayChainReaderOnlyBase<Reader> {
public:
    PlayChainReaderDecoder(std::u16string_view path, std::u16string_view format_name)
        : PlayChainReaderOnlyBase<Reader>(path, format_name)
    {
        // The reader sits in the base class, so it exists before the decoder and is destroyed
        // after it.
        connect(this->reader_, &decoder_);
    }

    Provider<PCMData>& pcm_provider() override { return decoder_; }

    int audible_position(int unheard_frames) const override
    {
        // The two counts are added before the conversion, so that rounding happens once. In a
        // coded WAV file with 500 frames to a block, 200 unheard and 200 pending frames round to 1
        // block together, but to 0 each alone.
        return PlayChainReaderOnlyBase<Reader>::audible_position(unheard_frames +
                                                                 decoder_.pending_frames());
    }

private:
    Decoder decoder_;
};

class PlayChainMP3 final : public PlayChainReaderDecoder<FileReaderMP3, DecoderMP3> {
public:
    PlayChainMP3(std::u16string_view path, std::u16string_view format_name)
        : PlayChainReaderDecoder(path, format_name)
    {
        if (const auto tag = read_id3v1(path); tag && !tag->title.empty())
            display_name_ = tag->title;
    }
};

template <typename Chain>
std::unique_ptr<PlayChain> build(std::u16string_view path, std::u16string_view format_name)
{
    return std::make_unique<Chain>(path, format_name);
}

struct Format {
    std::u16string_view name;
    std::unique_ptr<PlayChain> (*build)(std::u16string_view path, std::u16string_view format_name);
};

// MPEG audio comes last: it has no signature, and its reader could find frames by chance in the
// files of the others.
constexpr Format formats[] = {
    {format_name_pcm, build<PlayChainReaderOnly<FileReaderWAVPCM>>},
    {format_name_adpcm, build<PlayChainReaderDecoder<FileReaderWAVADPCM, DecoderADPCM>>},
    {format_name_gsm, build<PlayChainReaderDecoder<FileReaderWAVGSM, DecoderGSM>>},
    {format_name_vorbis, build<PlayChainReaderOnly<DecoderVorbis>>},
    {format_name_mpc, build<PlayChainReaderOnly<DecoderMPC>>},
    {format_name_mp3, build<PlayChainMP3>},
};

} // namespace

std::unique_ptr<PlayChain> create_play_chain(std::u16string_view path)
{
    for (const Format& format : formats) {
        // Each attempt constructs a whole chain, and a rejected one is destroyed before the next
        // format is tried.
        if (auto chain = format.build(path, format.name); chain->file_reader().is_open())
            return chain;
    }
    return nullptr;
}

ChosenFile choose_file(std::u16string_view path)
{
    return {std::u16string(path), os::File(path, os::OpenMode::Read).stamp()};
}

std::unique_ptr<PlayChain> create_play_chain(const ChosenFile& file)
{
    // Asked once the reader has taken the format and the length from the file, so that a write
    // meanwhile shows too.
    auto chain = create_play_chain(file.path);
    // The null test has to come first, because the other two go through the chain.
    if (!chain || chain->file_reader().stamp() != file.stamp ||
        !chain->file_reader().is_unchanged())
        return nullptr;
    return chain;
}

} // namespace audio
