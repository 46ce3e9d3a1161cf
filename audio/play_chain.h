#pragma once

#include "audio/file_reader.h"
#include "audio/payloads.h"
#include "audio/pipeline.h"
#include "platform/storage/file_stamp.h"

#include <memory>
#include <string>
#include <string_view>

namespace audio {

inline constexpr std::u16string_view format_name_pcm = u"PCM";
inline constexpr std::u16string_view format_name_adpcm = u"ADPCM";
inline constexpr std::u16string_view format_name_gsm = u"GSM";
inline constexpr std::u16string_view format_name_vorbis = u"Vorbis";
inline constexpr std::u16string_view format_name_mpc = u"MPC";
inline constexpr std::u16string_view format_name_mp3 = u"mp3";

// An audio file of any format, ready to deliver PCM: its reader and, where the reader gives coded
// blocks, the decoder behind it. Disconnect whatever pulls from a chain before destroying it.
class PlayChain {
public:
    virtual ~PlayChain() = default;

    // The last stage.
    virtual Provider<PCMData>& pcm_provider() = 0;
    virtual FileReader& file_reader() = 0;

    // Where in the file the listener is, while `unheard_frames` of the frames pulled from the chain
    // have yet to sound. Frames that wait in the decoder are allowed for. Never below 0. Hold the
    // pulling stage's lock around counting the frames and this call, or a pull may come between.
    virtual int audible_position(int unheard_frames) const = 0;

    virtual std::u16string_view format_name() const = 0;

    // The title in an MP3 file's tag, otherwise the file's name.
    virtual std::u16string display_name() const = 0;
};

// An audio file as it was when the user chose it: its name, and the stamp of the file that was
// there. Another file put at the name since, or this one written since, is not it.
struct ChosenFile {
    std::u16string path;
    platform::FileStamp stamp;
};

// The file at the name as it is now. Where none can be opened, the stamp is that of no file.
ChosenFile choose_file(std::u16string_view path);

// Recognises a file by its contents, never by its name. Null when no reader accepts it.
std::unique_ptr<PlayChain> create_play_chain(std::u16string_view path);

// The same, and null as well when the file at the name is no longer the one that was chosen.
std::unique_ptr<PlayChain> create_play_chain(const ChosenFile& file);

} // namespace audio
