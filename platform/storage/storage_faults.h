#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

// Makes the storage fail as a device's does, and counts what moves through it, for as long as the
// object lives.
class StorageFaults {
public:
    StorageFaults();
    ~StorageFaults();
    StorageFaults(const StorageFaults&) = delete;
    StorageFaults& operator=(const StorageFaults&) = delete;

    // The `number`th write from now fails, counting from 1; those after it succeed again. Moving a
    // file counts as a write.
    void fail_write(int number);

    // Whether the write named to fail_write has been reached.
    bool write_has_failed() const;

    // The volume takes this many more bytes and is then full, until a file is deleted or replaced.
    void limit_free_bytes(std::int64_t bytes);

    // The storage's clock runs this much ahead of the host's, as if the files had been written that
    // much earlier.
    void let_time_pass(std::chrono::seconds time);

    // The bytes that the device's files have given and taken since the object was made.
    std::int64_t bytes_read() const;
    std::int64_t bytes_written() const;

    // How often a folder has been put on the medium, with the names that it holds.
    int folder_flushes() const;

    // Runs `action` while each flush of a file's data waits for the medium, as a person may act
    // while a slow storage card takes its time.
    void act_during_flush(std::function<void()> action);
};

// The side that the storage asks.
namespace faults {

// How many of a write's bytes get through; nothing when the write fails.
std::optional<std::size_t> admit_write(std::size_t size);

std::optional<std::int64_t> free_bytes();

// A file of this size has gone, and its room with it.
void release(std::int64_t bytes);

// What the storage adds to the host's clock.
std::chrono::seconds time_passed();

void count_read(std::size_t bytes);
void count_written(std::size_t bytes);
void count_folder_flush();

// A file's data is on its way to the medium.
void flushing();

} // namespace faults

} // namespace platform
