// The text files that a person may edit: a language, the settings and the registry. Each input is
// read as all three.

#include "app/settings.h"
#include "base/registry.h"
#include "base/string_translator.h"
#include "fuzz/target.h"
#include "tests/support/byte_writer.h"

namespace fuzz {

namespace {

constexpr std::u16string_view language_path = u"%app_path%/Test.lng";
constexpr std::u16string_view registry_path = u"\\Windows\\registry.ini";

void read_language()
{
    const liba::StringTranslator translator(language_path);
    // The results are dropped: the lookups matter only for how they cope with the file, once for a
    // key that the seeds contain and once for an empty one.
    translator.translate(u"K", u"");
    translator.translate(u"", u"");
}

void read_settings()
{
    const Settings settings = Settings::load();
    settings.save();
    // Reads back what save() has just made of the values that came from the input.
    Settings::load();
}

void read_registry()
{
    for (const char16_t* name : {u"Log", u"Flicker"}) {
        std::uint32_t value = 0;
        os::registry_read_dword(os::program_registry_key, name, value);
    }
    os::registry_write_string(os::program_registry_key, u"Name", u"text");
    std::uint32_t value = 0;
    os::registry_read_dword(u"HKEY_LOCAL_MACHINE\\Software\\Other", u"Count", value);
}

} // namespace

std::vector<test::Bytes> seeds()
{
    // One text in single bytes, with a stray 0xFF and a UTF-8 byte order mark in the middle, and
    // one in UTF-16 behind its own mark.
    std::vector<test::Bytes> files = {
        test::ByteWriter().text("  K \t two words \r\n// c\nL=\nM\xFF x\n\xEF\xBB\xBFN").result(),
        test::ByteWriter().u16(0xFEFF).text(u"// 铃声\r\nK 铃声\r\nL= x\r\n").result()};

    Settings settings;
    // Quotes, an ampersand and angle brackets make save() show how it writes special characters.
    settings.current_folder = u"/My Documents/铃声 & \"quotes\"";
    settings.selected_path = u"<a>";
    settings.save();
    files.push_back(test::read_file(settings_path));

    os::registry_write_string(os::program_registry_key, u"Text", u"a \"quoted\" = text");
    std::uint32_t value = 7;
    os::registry_read_dword(u"HKEY_LOCAL_MACHINE\\Software\\Other", u"Count", value);
    // Adds lines by hand, among them a section and a value without a name.
    test::write_file(registry_path, test::read_text_file(registry_path) + "Log=1\n;x\n[]\n=2\n");
    files.push_back(test::read_file(registry_path));
    return files;
}

void run(test::Bytes input)
{
    // Written anew for each input, because read_settings() and read_registry() also write, and
    // would otherwise leave traces for the next one.
    for (const std::u16string_view path : {language_path, settings_path, registry_path})
        test::write_file(path, input);
    read_language();
    read_settings();
    read_registry();
}

} // namespace fuzz
