# Declares the static library peltora_<name>. Its includes start at the repository root.
function(add_room name)
    add_library(peltora_${name} STATIC ${ARGN})
    target_include_directories(peltora_${name} PUBLIC "${PROJECT_SOURCE_DIR}")
endfunction()
