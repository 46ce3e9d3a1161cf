#include "base/log.h"

#include "base/byte_order.h"
#include "base/file.h"
#include "base/mutex.h"
#include "base/registry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace os {

namespace {

// A new file of UTF-16LE text behind a byte-order mark.
class TextOStreamFile : public liba::TextOStream {
public:
    explicit TextOStreamFile(std::u16string_view path)
        : file_(path, OpenMode::Write)
    {
        TextOStreamFile::write(u"\uFEFF");
    }

    void write(std::u16string_view text) override
    {
        std::vector<std::uint8_t> bytes(2 * text.size());
        for (std::size_t i = 0; i < text.size(); ++i)
            liba::store_little_endian(&bytes[2 * i], text[i]);
        file_.write(bytes.data(), static_cast<int>(bytes.size()));
    }

    void flush() override { file_.flush(); }

private:
    File file_;
};

class Log final : public TextOStreamFile {
public:
    using TextOStreamFile::TextOStreamFile;

    void write(std::u16string_view text) override
    {
        const liba::ScopedLock lock(mutex_);
        TextOStreamFile::write(text);
    }

    void flush() override
    {
        const liba::ScopedLock lock(mutex_);
        TextOStreamFile::flush();
    }

private:
    liba::Mutex mutex_;
};

struct Sinks {
    liba::Mutex mutex;
    liba::TextOStreamEmpty off;
    std::unique_ptr<Log> on;
};

} // namespace

liba::TextOStream& get_log()
{
    // Never destroyed, so that static destructors can still log.
    static Sinks& sinks = *new Sinks;
    const liba::ScopedLock lock(sinks.mutex);

    std::uint32_t switched_on = 0;
    registry_read_dword(program_registry_key, u"Log", switched_on);
    if (switched_on == 0) {
        sinks.on.reset();
        return sinks.off;
    }
    if (!sinks.on)
        sinks.on = std::make_unique<Log>(u"%app_full_name%.txt");
    return *sinks.on;
}

} // namespace os
