#pragma once

#include "audio/payloads.h"
#include "audio/pipeline.h"

namespace audio {

// A stage that decodes coded blocks into 16-bit PCM. A pushed batch is passed on whole; of a pulled
// one, the frames that were not asked for wait for the next read.
template <typename T>
class BlockDecoderPCM : public Provider<PCMData>, public Consumer<T> {
public:
    // At most `frames` frames, out of one batch. Only a dry source ends the stream: blocks that do
    // not decode are passed over.
    PCMData read(int frames) override
    {
        const liba::ScopedLock lock(this->mutex());
        while (pending_.data.empty()) {
            const T blocks = this->request(units_for(frames));
            if (blocks.data.empty())
                break;
            pending_ = decode(blocks);
        }
        return pending_.take_front(frames);
    }

    void on_data(const T& blocks) override
    {
        const liba::ScopedLock lock(this->mutex());
        push(decode(blocks));
    }

    // The frames decoded at the old place are not heard.
    void on_seek() override { pending_ = {}; }

    // The frames that are decoded but have not been read yet.
    int pending_frames() const
    {
        const liba::ScopedLock lock(this->mutex());
        return pending_.frame_count();
    }

    // Every whole block of the payload. Empty when they do not decode.
    virtual PCMData decode(const T& blocks) = 0;

    // How many units to request so that about `frames` frames come out.
    virtual int units_for(int frames) const = 0;

private:
    PCMData pending_;
};

} // namespace audio
