#include "desktop/environment.h"
#include "platform/storage/storage_faults.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <iostream>

namespace desktop {
namespace {

// The environment belongs to the process, so each start runs in a child, which tells what it was
// told and ends.
void start_on_a_full_volume(const std::filesystem::path& root)
{
    setenv("PELTORA_ROOT", root.c_str(), 1);
    platform::StorageFaults faults;
    faults.limit_free_bytes(0);
    try {
        mount_volume_from_environment();
        std::cerr << "mounted";
    } catch (const EnvironmentError& error) {
        std::cerr << error.what();
    }
    std::_Exit(0);
}

TEST(EnvironmentDeathTest, AFullVolumeHasNoRoomForTheFoldersOfAFirstStartOnly)
{
    const test::TemporaryStorage storage;
    EXPECT_EXIT(start_on_a_full_volume(storage.folder() / "new"), testing::ExitedWithCode(0),
                "^there is no room for the device's folders in \".*/new\"$");
    EXPECT_EXIT(start_on_a_full_volume(storage.layout().root), testing::ExitedWithCode(0),
                "^mounted$");
}

} // namespace
} // namespace desktop
