#include "tools/skin_compiler/compiler.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::cerr << "usage: skin_compiler SKIN SOURCE...\n";
        return EXIT_FAILURE;
    }

    try {
        skin_compiler::compile(skin_compiler::read_sources({argv + 2, argv + argc}), argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
