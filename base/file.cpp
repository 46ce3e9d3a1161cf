#include "base/file.h"

#include "base/path.h"
#include "platform/storage/file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace os {

namespace {

constexpr int last_position = std::numeric_limits<int>::max();

platform::File::Access access_for(OpenMode mode)
{
    switch (mode) {
    case OpenMode::Read:
        return platform::File::Access::Read;
    case OpenMode::Write:
        return platform::File::Access::Overwrite;
    case OpenMode::Append:
        return platform::File::Access::Write;
    case OpenMode::Draft:
        return platform::File::Access::Draft;
    case OpenMode::ReadWrite:
        break;
    }
    return platform::File::Access::ReadWrite;
}

} // namespace

File::File(std::u16string_view path, OpenMode mode)
    : file_(platform::File::open(native_path(path), access_for(mode)))
{
    if (!file_)
        add_error(u"can't open file");
    else if (mode == OpenMode::Append)
        set_position(size());
}

File::~File() = default;

int File::read(void* buffer, int count)
{
    const std::span bytes(static_cast<std::byte*>(buffer), transferable(count));
    return bytes.empty() ? 0 : static_cast<int>(file_->read(bytes));
}

int File::write(const void* buffer, int count)
{
    const std::span bytes(static_cast<const std::byte*>(buffer), transferable(count));
    return bytes.empty() ? 0 : static_cast<int>(file_->write(bytes));
}

int File::skip(int count)
{
    const std::int64_t target = std::int64_t{position()} + count;
    return target <= last_position && set_position(static_cast<int>(target)) ? count : 0;
}

int File::size() const
{
    if (has_errors())
        return 0;
    return static_cast<int>(std::min<std::int64_t>(file_->size(), last_position));
}

bool File::set_position(int position)
{
    if (has_errors() || position < 0)
        return false;
    file_->set_position(position);
    return true;
}

int File::position() const
{
    return has_errors() ? 0 : static_cast<int>(file_->position());
}

bool File::flush()
{
    return !has_errors() && file_->flush();
}

platform::FileStamp File::stamp() const
{
    return file_ ? file_->stamp() : platform::FileStamp{};
}

bool File::is_unchanged() const
{
    return file_ && file_->is_unchanged();
}

int File::transferable(int count) const
{
    return has_errors() ? 0 : std::clamp(count, 0, last_position - position());
}

} // namespace os
