#pragma once

#include "app/fraction.h"
#include "audio/payloads.h"
#include "audio/pipeline.h"

// Mixes PCM down to one channel of 16 bits, keeps the peak of the mix, and applies a gain. Samples
// of 8 bits are widened to 16 and wider ones narrowed to their top 16 bits first, so that every
// width is measured, raised and mixed alike.
class SimpleProcessor final : public audio::Processor<audio::PCMData, audio::PCMData> {
public:
    audio::PCMData process(const audio::PCMData& input) override;

    // The largest part of full scale so far, before the gain: a sum of channels over the full scale
    // of that sum, both with the sum's sign. 0/0 while there has been only silence.
    Fraction peak() const;

    // A denominator of 0, as at first, leaves the level as it is.
    void set_gain(Fraction gain);

private:
    void note_peak(int sum, int channels);

    Fraction peak_;
    Fraction gain_;
};
