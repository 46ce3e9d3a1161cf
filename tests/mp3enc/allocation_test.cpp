#include "mp3enc/encoder.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <optional>

namespace {

// While this has a value, only so many more allocations succeed.
std::optional<int> allocations_left;

} // namespace

// These replace the allocator of the whole program, which is why these tests have one to
// themselves. Inlined, they would look to the compiler like mismatched pairs.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    const bool refused = allocations_left && (*allocations_left)-- <= 0;
    void* const memory = refused ? nullptr : std::malloc(size);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace mp3enc {
namespace {

template <typename Action>
auto with_allocations(int count, const Action& action)
{
    struct Restore {
        ~Restore() { allocations_left.reset(); }
    } restore;
    allocations_left = count;
    return action();
}

TEST(Allocation, EncodingNeedsNone)
{
    // The silence fills the reservoir, so that the most headers wait.
    test::Signal signal = test::noise(0.5, 20000);
    signal.resize(60000);
    const auto pcm = test::to_pcm(signal);
    std::vector<std::uint8_t> out(20000);

    const int formats[][3] = {{44100, 1, 64}, {44100, 1, 32}, {48000, 2, 64}, {8000, 2, 8}};
    for (const auto& format : formats) {
        const auto encoder = create(format[0], format[1], format[2]);
        const int bytes = with_allocations(0, [&] {
            const int body = encode(encoder.get(), pcm.data(), pcm.data(), 60000, out.data(), 0);
            return body + flush(encoder.get(), &out[body], 0);
        });
        EXPECT_GT(bytes, 0);
    }
}

TEST(Allocation, WhicheverFailsThereIsNoEncoder)
{
    int allowed = 0;
    while (!with_allocations(allowed, [] { return create(48000, 2, 64); }))
        ASSERT_LT(++allowed, 100);
    EXPECT_GT(allowed, 0);
}

} // namespace
} // namespace mp3enc
