find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# For the libraries that come with neither a CMake package nor a pkg-config file.
function(import_library target library header)
    find_library(${library}_LIBRARY ${library} REQUIRED)
    find_path(${library}_INCLUDE_DIR ${header} REQUIRED)
    add_library(${target} UNKNOWN IMPORTED)
    set_target_properties(${target} PROPERTIES
        IMPORTED_LOCATION "${${library}_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${${library}_INCLUDE_DIR}")
endfunction()

# Decoding
pkg_check_modules(mad REQUIRED IMPORTED_TARGET mad)
pkg_check_modules(vorbisidec REQUIRED IMPORTED_TARGET vorbisidec)
import_library(Codec::mpcdec mpcdec mpc/mpcdec.h)
import_library(Codec::gsm gsm gsm.h)

# Pictures and text
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(jpeg REQUIRED IMPORTED_TARGET libjpeg)
import_library(Codec::gif gif gif_lib.h)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(fontconfig REQUIRED IMPORTED_TARGET fontconfig)

# XML
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)

# Desktop
import_library(Desktop::fltk fltk FL/Fl.H)
pkg_check_modules(x11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(alsa REQUIRED IMPORTED_TARGET alsa)
