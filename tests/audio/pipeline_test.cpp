/*
 * Links small stages with connect and checks both ways of driving them: a read at the end draws
 * blocks from the source, and a push at the source sends a block down to a Recorder. Frames that a
 * decoder has decoded but not handed out stay with it as pending frames, and the tests follow that
 * remainder through reads, pushes and new connections.
 */
#include "audio/block_decoder_pcm.h"
#include "audio/pipeline.h"
#include "tests/audio/stages.h"

#include <gtest/gtest.h>

#include <deque>

namespace audio {
namespace {

// Hands out prepared blocks.
struct Source : Provider<GSMData> {
    // Ignores the requested amount and gives one block a call; an empty result means the end.
    GSMData read(int) override
    {
        if (blocks.empty())
            return {};
        const GSMData next = {buffer_of(blocks.front())};
        blocks.pop_front();
        return next;
    }

    std::deque<test::Bytes> blocks;
};

// Every byte is a frame, and a block that begins with 0 does not decode.
struct Decoder : BlockDecoderPCM<GSMData> {
    // Looks at the first byte, so a block must hold at least one.
    PCMData decode(const GSMData& block) override
    {
        return block.data.data()[0] == 0 ? PCMData{} : PCMData{block.data, 1, 8, 8000};
    }
    int units_for(int) const override { return 1; }
};

struct FirstFrame : Processor<PCMData, PCMData> {
    // Works on a copy, because take_front shortens the PCMData it is called on.
    PCMData process(const PCMData& pcm) override { return PCMData(pcm).take_front(1); }
};

class PipelineTest : public testing::Test {
protected:
    PipelineTest() { connect(source, &decoder); }

    Source source;
    Decoder decoder;
};

TEST_F(PipelineTest, ADecoderHandsOutOneBatchAtATimeAndPassesOverBadBlocks)
{
    source.blocks = {{1, 2, 3}, {0}, {0}, {4, 5}};
    EXPECT_EQ(bytes_of(decoder.read(2).data), (test::Bytes{1, 2}));
    EXPECT_EQ(decoder.pending_frames(), 1);
    EXPECT_TRUE(decoder.read(0).data.empty());
    // Only the 3 left from the first block comes back, although two frames were asked for: a read
    // does not join blocks, so the other three are still in the source.
    EXPECT_EQ(bytes_of(decoder.read(2).data), test::Bytes{3});
    EXPECT_EQ(source.blocks.size(), 3U);
    // Both undecodable blocks are skipped within this one read; an empty result here would look
    // like the end.
    EXPECT_EQ(bytes_of(decoder.read(9).data), (test::Bytes{4, 5}));
    EXPECT_TRUE(decoder.read(9).data.empty());
}

// A chain is driven in one direction at a time, as the stages' locks require, so the two
// directions are tried on two chains.
TEST_F(PipelineTest, AChainCanBePulled)
{
    FirstFrame processor;
    connect(decoder, &processor);

    source.blocks = {{1, 2, 3}};
    // The processor draws two frames and keeps the first, so 2 is dropped and only 3 still waits
    // in the decoder.
    EXPECT_EQ(bytes_of(processor.read(2).data), test::Bytes{1});
    EXPECT_EQ(decoder.pending_frames(), 1);
}

TEST_F(PipelineTest, AChainCanBePushedAndLeavesWhatWaitsForAReadAlone)
{
    source.blocks = {{1, 2, 3}};
    EXPECT_EQ(bytes_of(decoder.read(2).data), (test::Bytes{1, 2}));

    FirstFrame processor;
    connect(decoder, &processor);
    const Recorder recorder(processor);
    // Pushed blocks pass the waiting 3 by: {7, 8} is cut to 7, and the bad block arrives as an
    // empty payload.
    source.push({buffer_of({7, 8})});
    source.push({buffer_of({0})});
    ASSERT_EQ(recorder.sizes(), (std::vector{1, 0}));
    EXPECT_EQ(bytes_of(recorder.payloads[0].data), test::Bytes{7});
    EXPECT_EQ(decoder.pending_frames(), 1);
}

TEST_F(PipelineTest, ConnectingAProviderAnewCutsBothOfItsFormerLinks)
{
    source.blocks = {{1}, {2}};
    // Takes the source away from the fixture's decoder, whose read then finds nothing and uses up
    // no block, so the successor still gets {1}.
    Recorder successor(source);
    EXPECT_TRUE(decoder.read(1).data.empty());
    EXPECT_EQ(bytes_of(successor.request(1).data), test::Bytes{1});

    // With no successor the push reaches nobody, and the request finds nothing although {2} is
    // still in the source.
    connect(source, nullptr);
    source.push({buffer_of({3})});
    EXPECT_TRUE(successor.payloads.empty());
    EXPECT_TRUE(successor.request(1).data.empty());
}

} // namespace
} // namespace audio
