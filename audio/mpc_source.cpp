#include "audio/mpc_source.h"

#include <algorithm>

namespace audio {

namespace {

// A seek reads once for every packet that it passes, and a few times more.
constexpr int min_packet_bytes = 2;
constexpr int spare_reads = 8;

} // namespace

MPCSource::MPCSource(std::u16string_view path)
    : file_(path, os::OpenMode::Read)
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
    return file_.has_errors() ? nullptr : mpc_demux_init(&callbacks_);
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
    const int count = file_.read(buffer, size);
    if (reads_left_) {
        if (count == 0)
            reads_left_ = std::min(*reads_left_, spare_reads);
        if (--*reads_left_ < 0)
            std::longjmp(seek_abandoned_, 1);
    }
    return count;
}

} // namespace audio
