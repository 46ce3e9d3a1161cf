#pragma once

#include "base/file_system.h"

#include <string>
#include <string_view>
#include <vector>

// Collects the paths of a folder's files that match a pattern.
class FileFinder final : private os::Finder {
public:
    FileFinder(std::u16string_view folder, std::u16string_view pattern)
    {
        os::find_files(*this, folder, pattern, u"*");
    }

    const std::vector<std::u16string>& paths() const { return paths_; }

private:
    bool on_file(const std::u16string& path) override
    {
        paths_.push_back(path);
        return true;
    }

    std::vector<std::u16string> paths_;
};
