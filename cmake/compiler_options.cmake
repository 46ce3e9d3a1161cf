# The build type of the sanitizer presets: quick enough to run everything, with every assertion on.
set(CMAKE_CXX_FLAGS_CHECKED "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

add_compile_options(
    -Wall -Wextra -Wpedantic
    -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)

# The tests and CI stop at a warning. Merely running the program does not, so that what a newer
# compiler finds to warn of keeps nobody from it.
option(PELTORA_WARNINGS_AS_ERRORS "Stop the build at a warning" ON)
if(PELTORA_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

set(PELTORA_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(PELTORA_SANITIZERS)
    add_compile_options(-fsanitize=${PELTORA_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${PELTORA_SANITIZERS})
endif()
