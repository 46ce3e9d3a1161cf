// Joins a target to libFuzzer. Started with --write-seeds FOLDER, the program does that and ends.

#include "fuzz/target.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

void write_seeds(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (int number = 1; const test::Bytes& seed : fuzz::seeds()) {
        std::ofstream file(folder / ("seed-" + std::to_string(number++)), std::ios::binary);
        // Throws at once if the file could not be opened, and later if a write fails.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.write(reinterpret_cast<const char*>(seed.data()), std::ssize(seed));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Static, so that it outlives this call and serves every input; it must also exist before
    // seeds() writes its files.
    static const test::TemporaryStorage storage;
    if (*argc == 3 && std::string_view((*argv)[1]) == "--write-seeds") {
        write_seeds((*argv)[2]);
        // Ends here, before libFuzzer starts a run.
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Hands over a copy, since a target may change its input.
    fuzz::run({data, data + size});
    return 0;
}
