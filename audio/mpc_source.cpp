#include "audio/mpc_source.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

namespace audio {

namespace {

// A seek reads once for every packet that it passes, and a few times more.
constexpr int min_packet_bytes = 2;
constexpr int spare_reads = 8;

std::string bytes_at(os::File& file, std::int64_t offset, int count)
{
    std::string bytes(count, '\0');
    if (offset < file.size() && file.set_position(static_cast<int>(offset)))
        file.read(bytes.data(), count);
    return bytes;
}

// Seven bits in each byte, highest first.
std::int64_t append_digit(std::int64_t number, char byte)
{
    return number << 7 | (byte & 0x7F);
}

std::int64_t size_of_id3v2_tag(os::File& file)
{
    constexpr int frame_size = 10; // of the header, and of the footer
    constexpr int has_footer = 0x10;
    const std::string header = bytes_at(file, 0, frame_size);
    if (!header.starts_with("ID3"))
        return 0;
    const auto body = std::accumulate(header.end() - 4, header.end(), std::int64_t{}, append_digit);
    return frame_size + body + (header[5] & has_footer ? frame_size : 0);
}

// The packets before the audio that hold the seek table or point to it. A packet begins with two
// letters and its whole size, whose bytes have the top bit set while more follow.
std::vector<int> find_seek_table_packets(os::File& file)
{
    constexpr int longest_header = 10;
    std::vector<int> found;
    std::int64_t offset = size_of_id3v2_tag(file);
    if (bytes_at(file, offset, 4) != "MPCK")
        return found;

    for (offset += 4; offset < file.size();) {
        const std::string header = bytes_at(file, offset, longest_header);
        if (header.starts_with("SO") || header.starts_with("ST"))
            found.push_back(static_cast<int>(offset));

        std::int64_t size = 0;
        for (const char byte : header.substr(2)) {
            size = append_digit(size, byte);
            if ((byte & 0x80) == 0)
                break;
        }
        if (header.starts_with("AP") || size == 0)
            break;
        offset += size;
    }
    return found;
}

} // namespace

MPCSource::MPCSource(std::u16string_view path)
    : file_(path, os::OpenMode::Read)
    , hidden_packets_(find_seek_table_packets(file_))
    , callbacks_{
          .read = [](mpc_reader* r, void* buffer, int size) { return of(r).read(buffer, size); },
          .seek = [](mpc_reader* r, int at) -> mpc_bool_t { return of(r).file_.set_position(at); },
          .tell = [](mpc_reader* r) { return of(r).file_.position(); },
          .get_size = [](mpc_reader* r) { return of(r).file_.size(); },
          .canseek = [](mpc_reader*) -> mpc_bool_t { return true; },
          .data = this}
{
}

mpc_demux* MPCSource::open_demuxer()
{
    return file_.set_position(0) ? mpc_demux_init(&callbacks_) : nullptr;
}

bool MPCSource::seek(mpc_demux& demuxer, int frame)
{
    // The jump skips no destructor, and the library allocates nothing while it seeks.
    if (setjmp(seek_abandoned_) != 0) {
        reads_left_.reset();
        return false;
    }
    reads_left_ = file_.size() / min_packet_bytes + spare_reads;
    const mpc_status status = mpc_demux_seek_sample(&demuxer, frame);
    reads_left_.reset();
    return status == MPC_STATUS_OK;
}

MPCSource& MPCSource::of(mpc_reader* callbacks)
{
    return *static_cast<MPCSource*>(callbacks->data);
}

int MPCSource::read(void* buffer, int size)
{
    const int start = file_.position();
    const int count = file_.read(buffer, size);

    // The library passes over a packet whose name it does not know.
    for (auto at = std::ranges::lower_bound(hidden_packets_, start);
         at != hidden_packets_.end() && *at - start < count; ++at)
        static_cast<char*>(buffer)[*at - start] = 'X';

    if (reads_left_) {
        if (count == 0)
            reads_left_ = std::min(*reads_left_, spare_reads);
        if (--*reads_left_ < 0)
            std::longjmp(seek_abandoned_, 1);
    }
    return count;
}

} // namespace audio
