/*
 * Switches the log on and off through its registry value, with a flush after each change.
 */
#include "tests/support/log_capture.h"

#include "base/file.h"
#include "base/log.h"
#include "base/registry.h"
#include "base/text_reader.h"
#include "platform/storage/registry.h"
#include "platform/unicode.h"

namespace test {

namespace {

void switch_log(std::uint32_t value)
{
    platform::write_registry_value(os::program_registry_key, u"Log", value);
    os::get_log().flush();
}

} // namespace

LogCapture::LogCapture()
{
    switch_log(1);
}

LogCapture::~LogCapture()
{
    switch_log(0);
}

std::string LogCapture::text() const
{
    // Opened afresh for each call, contains() included, so later calls see what has been logged
    // since.
    os::File file(u"%app_full_name%.txt", os::OpenMode::Read);
    return platform::to_utf8(liba::read_text(file));
}

} // namespace test
