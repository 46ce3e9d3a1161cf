#pragma once

#include "audio/play_chain.h"

#include <atomic>
#include <memory>
#include <string>

class SimpleProcessor;

// Turns the marked stretch of an audio file into an MP3 file, in two passes: the first measures the
// peak, the second raises a quiet stretch to three quarters of full scale and encodes it. The job
// runs once, on the thread that calls run(); any thread may watch it and ask it to stop.
class ConversionJob {
public:
    enum class Pass { Measuring = 1, Encoding = 2 };

    // The marks are in the position units of the source's reader. A source that is no longer the
    // file that was chosen gives nothing, as one that cannot be read does.
    ConversionJob(audio::ChosenFile source, std::u16string target_path, int start, int end);
    ~ConversionJob();

    // In bits per second.
    int target_bitrate() const { return target_bitrate_; }

    // Whether the target's volume can take the result. False for a source that cannot be read.
    bool has_room() const;

    // True when a complete file is in place at the target. Otherwise nothing is left of the
    // attempt, and an older file of the target's name is as it was.
    bool run();

    // The two halves of run(), for a caller that decides only afterwards whether the result is
    // wanted. A draft that is not committed goes with the job, and so does one whose source was
    // written, or lost its name, before the commit.
    void write_draft();
    bool commit();

    void request_stop() { stop_requested_ = true; }

    // The part of the current pass that is done, from 0 towards 1.
    double progress() const { return progress_; }
    Pass pass() const { return pass_; }

private:
    void encode(SimpleProcessor& processor);
    void pump();

    const audio::ChosenFile source_;
    const std::u16string target_path_;
    const std::u16string draft_path_;
    const int start_;
    const int end_;
    const std::unique_ptr<audio::PlayChain> chain_;
    const int target_bitrate_;
    bool has_complete_draft_ = false;

    std::atomic<double> progress_ = 0.0;
    std::atomic<Pass> pass_ = Pass::Measuring;
    std::atomic<bool> stop_requested_ = false;
};
