#pragma once

#include "app/program_files.h"

#include <string>

// The user's choices that last from one run to the next, in "Settings.xml".
struct Settings {
    // Whatever the file lacks keeps its default.
    static Settings load();

    // A failure is not reported: the earlier file stays.
    void save() const;

    std::u16string language_path{default_language_path};
    std::u16string current_folder;
    std::u16string selected_path;
};
