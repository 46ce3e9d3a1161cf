/*
 * Checks the registry, which is kept as text in one file that people may edit by hand. A test puts
 * bytes in that file, calls the read, write and create functions, and compares the values or the
 * exact bytes left. Two rules run through it: a reading may be reused only while nothing shows
 * that the file has changed, and a write keeps what people wrote around its own line, in the
 * file's own encoding. `StorageFaults` counts the bytes moved, lets time pass so that a reading
 * can be reused, and lets a test edit the file in the middle of a flush.
 */
#include "platform/storage/registry.h"
#include "platform/storage/storage_faults.h"
#include "platform/unicode.h"
#include "tests/support/byte_writer.h"
#include "tests/support/temporary_storage.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view registry_file = u"/Windows/registry.ini";

// Long enough for a stamp to count from the first reading on.
constexpr std::chrono::minutes a_while(1);

void date(std::u16string_view path, std::chrono::hours by)
{
    const fs::path host = test::host_path(path);
    fs::last_write_time(host, fs::last_write_time(host) + by);
}

// Rewrites the file where it lies and puts its time back, as an editor that keeps the time does,
// or `cp -p` from a backup of the same size.
void edit_keeping_the_time(std::u16string_view path, std::string_view text)
{
    const fs::path host = test::host_path(path);
    const fs::file_time_type time = fs::last_write_time(host);

    // The file system keeps the change time in ticks of its own clock, and an edit within the
    // tick of the last reading would keep it too.
    struct stat read {};
    struct stat probe {};
    // In the same folder, so that the probe gets its times from the same file system.
    const fs::path probe_host = host.parent_path() / ".tick";
    stat(host.c_str(), &read);
    // Each turn rewrites and closes the probe, until its change time is later than the file's; the
    // edit below then gets a later one too. Seconds are compared before nanoseconds.
    do {
        std::ofstream(probe_host).put('.');
        stat(probe_host.c_str(), &probe);
    } while (std::pair(probe.st_ctim.tv_sec, probe.st_ctim.tv_nsec) <=
             std::pair(read.st_ctim.tv_sec, read.st_ctim.tv_nsec));
    fs::remove(probe_host);

    test::write_file(path, text);
    // The modification time can be put back, but doing so moves the change time on.
    fs::last_write_time(host, time);
}

enum class Mark { None, Utf8, Utf16LittleEndian, Utf16BigEndian };

// The text after its byte-order mark, as an editor saves it.
test::Bytes marked(Mark mark, std::u16string_view text)
{
    test::ByteWriter bytes;
    if (mark == Mark::None)
        return bytes.text(to_utf8(text)).result();
    if (mark == Mark::Utf8)
        return bytes.text("\xEF\xBB\xBF").text(to_utf8(text)).result();
    // The mark goes through the same split as the text: U+FEFF becomes FF FE in little-endian
    // order and FE FF in big-endian, and 铃, U+94C3, becomes C3 94 or 94 C3.
    for (const char16_t unit : u'\uFEFF' + std::u16string(text)) {
        const int high = unit >> 8;
        const int low = unit & 0xFF;
        bytes.u8(mark == Mark::Utf16BigEndian ? high : low);
        bytes.u8(mark == Mark::Utf16BigEndian ? low : high);
    }
    return bytes.result();
}

class RegistryFileTest : public testing::Test {
    test::TemporaryStorage storage_;
};

TEST_F(RegistryFileTest, WhatAPersonWroteIsUnderstoodOrIgnored)
{
    // Stray comes before a heading, Word is neither a number nor quoted, Huge is 2^32 and one too
    // large for 32 bits, Open lacks its closing quote, and Far stands under another key. The lone
    // [ starts no key. Case and outer spaces do not count in [hkey_users\ann] and log, the key may
    // appear twice, and the value of Text runs from the first quote to the last, which leaves
    // a="b".
    test::write_file(registry_file, "Stray=1\r\n [hkey_users\\ann] \r\n log = 7 \r\nWord=yes\n"
                                    "Huge=4294967296\nOpen=\"a\n\xFF\xFE[\n"
                                    "[Other]\nFar=1\n[HKEY_USERS\\Ann]\nText=\"a=\"b\"\"");

    const auto read = [](std::u16string_view name) {
        return read_registry_value(u"HKEY_USERS\\Ann", name);
    };
    EXPECT_EQ(read(u"Log"), RegistryValue(7U));
    EXPECT_EQ(read(u"Text"), RegistryValue(u"a=\"b\""));
    for (const char16_t* name : {u"Stray", u"Word", u"Huge", u"Open", u"Far", u"Missing"})
        EXPECT_EQ(read(name), std::nullopt);
}

TEST_F(RegistryFileTest, AWriteChangesOneLineAndKeepsTheRest)
{
    test::write_file(registry_file, "; mine\n[A]\nx=1\n[B]\nx=2\n");

    // A line break would change what the lines mean, and a NUL would leave no text at all.
    for (const char16_t line_end : {u'\n', u'\r', u'\0'}) {
        // Written as it is, this text could end its line early and start a heading [A] of its own.
        const std::u16string broken{u'a', line_end, u'[', u'A', u']'};
        EXPECT_FALSE(write_registry_value(u"A", u"x", broken));
        EXPECT_FALSE(write_registry_value(u"A", broken, 1U));
        EXPECT_FALSE(write_registry_value(broken, u"x", 1U));
        EXPECT_FALSE(create_registry_key(broken));
    }
    EXPECT_TRUE(write_registry_value(u"b", u"x", u"\\铃.mp3"));
    EXPECT_TRUE(write_registry_value(u"A", u"y", 3U));
    EXPECT_TRUE(write_registry_value(u"C", u"z", 4U));
    EXPECT_FALSE(write_registry_value(u"C", u"z", u"\n[A]\nx=9"));
    // The key b finds [B] and leaves the heading's spelling. A new name goes right under its
    // heading, so y=3 comes before x=1, and a new key goes to the end after an empty line.
    EXPECT_EQ(test::read_text_file(registry_file),
              "; mine\n[A]\ny=3\nx=1\n[B]\nx=\"\\铃.mp3\"\n\n[C]\nz=4\n");
}

// A file system may keep a file's time in ticks of two seconds, and an edit within the tick of the
// program's own write then keeps both the size and the time.
TEST_F(RegistryFileTest, AnEditThatKeepsTheSizeAndTheTimeOfTheLastWriteIsRead)
{
    ASSERT_TRUE(write_registry_value(u"K", u"Log", 0U));
    ASSERT_EQ(test::read_text_file(registry_file), "[K]\nLog=0\n");
    const std::filesystem::path host = test::host_path(registry_file);
    const auto written = std::filesystem::last_write_time(host);

    // Both texts are 10 bytes, so size and time match the program's own write; trusting those
    // would still answer 0.
    test::write_file(registry_file, "[K]\nLog=1\n");
    std::filesystem::last_write_time(host, written);
    EXPECT_EQ(read_registry_value(u"K", u"Log"), RegistryValue(1U));
}

// The file's size, time and inode stay, and only its change time tells of the edit.
TEST_F(RegistryFileTest, AnEditThatKeepsTheSizeAndTheTimeIsReadAndKept)
{
    // Each text has 9 bytes, like the edit that follows. The file is dated behind and ahead of the
    // clock, and the third text, nine NULs, is no text at all: that the file was refused must not
    // be remembered past the edit either. Its length is given, as a plain literal would end at the
    // first NUL.
    const struct {
        std::string_view before;
        std::chrono::hours dated;
        std::optional<RegistryValue> read_before;
    } cases[] = {
        {"[K]\nAa=1\n", -std::chrono::hours(1), 1U},
        {"[K]\nAa=1\n", std::chrono::hours(1), 1U},
        {std::string_view("\0\0\0\0\0\0\0\0\0", 9), -std::chrono::hours(1), std::nullopt},
    };
    for (const auto& [before, dated, read_before] : cases) {
        SCOPED_TRACE(dated.count());
        test::write_file(registry_file, before);
        date(registry_file, dated);
        StorageFaults storage;
        storage.let_time_pass(a_while);
        ASSERT_EQ(read_registry_value(u"K", u"Aa"), read_before);

        edit_keeping_the_time(registry_file, "[K]\nBb=7\n");
        EXPECT_EQ(read_registry_value(u"K", u"Bb"), RegistryValue(7U));
        EXPECT_EQ(read_registry_value(u"K", u"Aa"), std::nullopt);
        // The write has to start from the edited text; one from the earlier reading would lose
        // Bb=7.
        EXPECT_TRUE(write_registry_value(u"K", u"Cc", 2U));
        EXPECT_EQ(test::read_text_file(registry_file), "[K]\nCc=2\nBb=7\n");
    }
}

// ext4 keeps times to 2446, and tmpfs back to before 1700.
TEST_F(RegistryFileTest, AFileOfAnyTimeIsReadAndWritten)
{
    // Seconds from 1970. A signed 64-bit count of nanoseconds spans about 292 years each way, so
    // 2400 does not fit when counted from 1970, nor 1700 when counted from 2174, where the file
    // clock of libstdc++ starts.
    constexpr std::int64_t year_1700 = -8'520'336'000;
    constexpr std::int64_t year_1960 = -315'619'200;
    constexpr std::int64_t year_2400 = 13'569'465'600;
    for (const std::int64_t seconds : {year_1700, year_1960, year_2400}) {
        SCOPED_TRACE(seconds);
        test::write_file(registry_file, "[K]\nLog=1\n");
        const std::array<timespec, 2> times = {{{seconds, 0}, {seconds, 0}}};
        ASSERT_EQ(utimensat(AT_FDCWD, test::host_path(registry_file).c_str(), times.data(), 0), 0);

        EXPECT_EQ(read_registry_value(u"K", u"Log"), RegistryValue(1U));
        EXPECT_TRUE(write_registry_value(u"K", u"Log", 2U));
        EXPECT_EQ(read_registry_value(u"K", u"Log"), RegistryValue(2U));
    }
}

// What a line cannot hold as it is given would read back as something else, or not at all.
TEST_F(RegistryFileTest, WhatTheLinesCannotHoldIsRefused)
{
    const std::u16string lone_surrogate(1, u'\xD800');
    // Quotes protect spaces, brackets and = in a value, and a key may hold brackets and = of its
    // own. Spaces or tabs at the ends of a key or name would be trimmed in reading, a name with =
    // would be cut at the first one, and a lone surrogate has no UTF-8 form.
    const struct {
        std::u16string key;
        std::u16string name;
        RegistryValue value;
        bool is_written;
    } cases[] = {
        {u"K", u"Sound", u" \"[a]\" = b ", true},
        {u"[K]", u"[x]", u"\"", true},
        {u"K=1", u"", 5U, true},
        {u"铃 声", u"a b", u"铃", true},
        {u"K ", u"x", 5U, false},
        {u"\tK", u"x", 5U, false},
        {u"K" + lone_surrogate, u"x", 5U, false},
        {u"K", u"a=b", 5U, false},
        {u"K", u" x", 5U, false},
        {u"K", u"x\t", 5U, false},
        {u"K", lone_surrogate, 5U, false},
        {u"K", u"x", lone_surrogate + u"a", false},
    };
    for (const auto& [key, name, value, is_written] : cases) {
        SCOPED_TRACE(to_utf8(key + u"|" + name));
        test::write_file(registry_file, "[K]\nx=1\n");

        EXPECT_EQ(write_registry_value(key, name, value), is_written);
        const std::string once = test::read_text_file(registry_file);
        // A repeated write has to find the line that it wrote and replace it, so the text stays
        // the same.
        EXPECT_EQ(write_registry_value(key, name, value), is_written);
        EXPECT_EQ(test::read_text_file(registry_file), once) << "the name is there once";
        if (is_written)
            EXPECT_EQ(read_registry_value(key, name), value);
        else
            EXPECT_EQ(once, "[K]\nx=1\n");
        // Only the key matters here: K is a good key even where the name or the value is refused,
        // while K followed by a space is not.
        EXPECT_EQ(create_registry_key(key), is_written || key == u"K");
    }
}

// A storage card may take seconds to flush a write, and a person may edit the file meanwhile; the
// write is then made again on what they left, once.
TEST_F(RegistryFileTest, AnEditMadeWhileAWriteIsFlushedIsKept)
{
    // In the first case [K] comes after the [Hand] added meanwhile, since the second try starts
    // from the edited file. In the last the person adds the very key being created, and the second
    // try adds no second heading.
    const struct {
        std::function<bool()> write;
        std::string_view added_by_hand;
        std::string_view after;
    } cases[] = {
        {[] { return write_registry_value(u"K", u"n", 1U); }, "[Hand]\ny=2\n",
         "[A]\nx=1\n[Hand]\ny=2\n\n[K]\nn=1\n"},
        {[] { return write_registry_value(u"A", u"x", 5U); }, "[Hand]\ny=2\n",
         "[A]\nx=5\n[Hand]\ny=2\n"},
        {[] { return create_registry_key(u"Hand"); }, "[Hand]\n", "[A]\nx=1\n[Hand]\n"},
    };
    for (const auto& [write, added_by_hand, after] : cases) {
        SCOPED_TRACE(after);
        test::write_file(registry_file, "[A]\nx=1\n");
        StorageFaults faults;
        int flushes = 0;
        // Edits only at the first flush; the second flush belongs to the write made again, hence
        // 2.
        faults.act_during_flush([&, added = added_by_hand] {
            if (flushes++ == 0)
                std::ofstream(test::host_path(registry_file), std::ios::app) << added;
        });
        EXPECT_TRUE(write());
        EXPECT_EQ(flushes, 2);
        EXPECT_EQ(test::read_text_file(registry_file), after);
        EXPECT_EQ(read_registry_value(u"Hand", u"y"),
                  added_by_hand.find("y=2") == std::string_view::npos
                      ? std::nullopt
                      : std::optional<RegistryValue>(2U));
    }
}

// A card may take seconds to flush a write, and meanwhile a person may move the file and leave a
// link in its place, point its link elsewhere, or put a copy where the link was: the write goes
// where the name now leads, and what is read afterwards is what is there.
TEST_F(RegistryFileTest, AWriteGoesWhereTheNameLeadsAfterAChangeMadeWhileItIsFlushed)
{
    const fs::path name = test::host_path(registry_file);
    const fs::path windows = name.parent_path();
    const auto put = [](const fs::path& host, std::string_view text) {
        std::ofstream(host) << text;
        // Private, so that the check at the end shows that the mode survives wherever the write
        // goes.
        chmod(host.c_str(), 0600);
    };
    const auto link = [&](const char* target) {
        fs::remove(name);
        fs::create_symlink(target, name);
    };
    // In the first case the renamed file takes the place of a.ini and gets the new key through the
    // link. In the second the key goes to b.ini, and a.ini, which the name led to at first, stays
    // as it was. In the third the copy at the name gets it, and neither of the others changes.
    const struct {
        const char* description;
        std::function<void()> before;
        std::function<void()> during_flush;
        bool is_linked_after;
        std::string_view a_after;
        std::string_view b_after;
    } cases[] = {
        {"moved, and a link left at its name", [&] { put(name, "[A]\nx=1\n"); },
         [&] {
             fs::rename(name, windows / "a.ini");
             link("a.ini");
         },
         true, "[A]\nx=1\n\n[K]\nn=1\n", "[B]\ny=2\n"},
        {"its link pointed elsewhere", [&] { link("a.ini"); }, [&] { link("b.ini"); }, true,
         "[A]\nx=1\n", "[B]\ny=2\n\n[K]\nn=1\n"},
        {"its link replaced by a copy", [&] { link("a.ini"); },
         [&] {
             fs::remove(name);
             put(name, "[A]\nx=1\n");
         },
         false, "[A]\nx=1\n", "[B]\ny=2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        // Removes a link left by the previous case and not the file that it names.
        fs::remove(name);
        put(windows / "a.ini", "[A]\nx=1\n");
        put(windows / "b.ini", "[B]\ny=2\n");
        c.before();
        StorageFaults faults;
        faults.let_time_pass(a_while);
        int flushes = 0;
        faults.act_during_flush([&] {
            if (flushes++ == 0)
                c.during_flush();
        });

        EXPECT_TRUE(write_registry_value(u"K", u"n", 1U));
        EXPECT_EQ(flushes, 2);
        EXPECT_EQ(fs::is_symlink(name), c.is_linked_after);
        EXPECT_EQ(test::read_text_file(u"/Windows/a.ini"), c.a_after);
        EXPECT_EQ(test::read_text_file(u"/Windows/b.ini"), c.b_after);
        const std::string at_name = test::read_text_file(registry_file);
        EXPECT_NE(at_name.find("[K]\nn=1\n"), std::string::npos) << at_name;
        for (const fs::path& file : {name, windows / "a.ini", windows / "b.ini"})
            EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600)) << file;

        EXPECT_EQ(read_registry_value(u"K", u"n"), RegistryValue(1U));
        EXPECT_EQ(read_registry_value(u"B", u"y"),
                  at_name.starts_with("[B]") ? std::optional<RegistryValue>(2U) : std::nullopt);
        EXPECT_EQ(
            test::names_in(u"/Windows"),
            (std::vector<std::string>{"Start Menu", "StartUp", "a.ini", "b.ini", "registry.ini"}));
    }
}

// A clock that runs fast, or a volume that keeps local time, may date the file well ahead, where
// no edit can keep its time.
TEST_F(RegistryFileTest, AFileDatedAheadIsReadOnce)
{
    test::write_file(registry_file, "[K]\nLog=1\n");
    date(registry_file, std::chrono::hours(1));

    StorageFaults counts;
    counts.let_time_pass(a_while);
    for (int use = 0; use < 3; ++use)
        EXPECT_EQ(read_registry_value(u"K", u"Log"), RegistryValue(1U));
    // Three readings cost one pass through the file, although its date lies an hour ahead.
    EXPECT_EQ(counts.bytes_read(), fs::file_size(test::host_path(registry_file)));
}

TEST_F(RegistryFileTest, AKeyThatCannotBeWrittenCostsNoWriteAndNoSecondReading)
{
    test::write_file(registry_file, "[Other]\nx=1\n");
    const fs::path host = test::host_path(registry_file);
    fs::permissions(host, fs::perms::owner_read);
    const std::vector<std::string> names = test::names_in(u"/Windows");

    StorageFaults counts;
    counts.let_time_pass(a_while);
    for (int use = 0; use < 3; ++use)
        EXPECT_FALSE(create_registry_key(u"K"));
    EXPECT_EQ(read_registry_value(u"Other", u"x"), RegistryValue(1U));
    EXPECT_EQ(counts.bytes_written(), 0);
    // One reading serves the three refused creations and the value read after them.
    EXPECT_EQ(counts.bytes_read(), fs::file_size(host));
    EXPECT_EQ(test::names_in(u"/Windows"), names);
}

TEST_F(RegistryFileTest, AFileIsWrittenBackInItsEncodingAndWithItsLineEnds)
{
    constexpr std::u16string_view key = u"HKEY_CURRENT_USER\\ControlPanel\\Sounds\\RingTone0";
    const std::u16string heading = u'[' + std::u16string(key) + u']';
    for (const Mark mark :
         {Mark::None, Mark::Utf8, Mark::Utf16LittleEndian, Mark::Utf16BigEndian}) {
        for (const std::u16string_view end : {u"\n", u"\r\n", u"\r"}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(mark) << " " << end.size());
            // Ends each line the given way, then encodes the whole with its mark, so the
            // comparison below is of exact bytes.
            const auto lines = [&](std::initializer_list<std::u16string_view> lines) {
                std::u16string text;
                for (const std::u16string_view line : lines)
                    text.append(line).append(end);
                return marked(mark, text);
            };
            test::write_file(registry_file,
                             lines({heading, u"Sound=\"\\Windows\\Rings\\old.mp3\"", u"; mine"}));

            EXPECT_EQ(read_registry_value(key, u"Sound"),
                      RegistryValue(u"\\Windows\\Rings\\old.mp3"));
            EXPECT_TRUE(write_registry_value(key, u"Sound", u"\\Windows\\Rings\\铃.mp3"));
            EXPECT_TRUE(write_registry_value(u"K", u"Log", 1U));
            EXPECT_EQ(test::read_file(registry_file),
                      lines({heading, u"Sound=\"\\Windows\\Rings\\铃.mp3\"", u"; mine", u"", u"[K]",
                             u"Log=1"}));
        }
    }
}

// An editor may leave lines of the other kinds among those of the first.
TEST_F(RegistryFileTest, EveryKindOfLineEndEndsALine)
{
    // The pair \r\n ends one line, not two, and the \r after z's line end is an empty line. The
    // write gives the whole file its first kind of end, \r\n, and the last line, which had none,
    // gets one too.
    test::write_file(registry_file, "[A]\r\nx=1\ry=2\nz=3\r\n\r[B]\rw=4");

    for (const auto& [key, name, value] : {std::tuple(u"A", u"x", 1U), std::tuple(u"A", u"y", 2U),
                                           std::tuple(u"A", u"z", 3U), std::tuple(u"B", u"w", 4U)})
        EXPECT_EQ(read_registry_value(key, name), RegistryValue(value)) << to_utf8(name);
    EXPECT_TRUE(write_registry_value(u"B", u"w", 5U));
    EXPECT_EQ(test::read_text_file(registry_file),
              "[A]\r\nx=1\r\ny=2\r\nz=3\r\n\r\n[B]\r\nw=5\r\n");
}

TEST_F(RegistryFileTest, AFileThatHoldsNoTextInItsEncodingIsNeitherReadNorWritten)
{
    const auto utf16 = [](std::u16string_view text) {
        return test::ByteWriter().text(text).result();
    };
    // One byte too many leaves half a UTF-16 unit; a lone surrogate is no character; a NUL has no
    // place in text, and the length 10 keeps it from ending the literal; C0 AF is an overlong form
    // that UTF-8 forbids. Without a mark the last file is not taken for UTF-16, and its zero bytes
    // are NULs.
    const test::Bytes files[] = {
        test::ByteWriter().u8(0xFF).u8(0xFE).text(u"[A]\nx=1\n").u8('\n').result(), // odd
        marked(Mark::Utf16BigEndian, u"[A]\nx=1\n\xD800\n"),
        marked(Mark::Utf16LittleEndian, std::u16string(u"[A]\nx=1\n\0\n", 10)),
        test::ByteWriter().text("\xEF\xBB\xBF[A]\nx=1\n\xC0\xAF\n").result(),
        utf16(u"[A]\nx=1\n"), // without its mark
    };
    for (const test::Bytes& file : files) {
        SCOPED_TRACE(&file - files);
        test::write_file(registry_file, file);

        StorageFaults counts;
        counts.let_time_pass(a_while);
        EXPECT_EQ(read_registry_value(u"A", u"x"), std::nullopt);
        EXPECT_FALSE(create_registry_key(u"B"));
        EXPECT_FALSE(write_registry_value(u"A", u"x", 2U));
        EXPECT_EQ(test::read_file(registry_file), file);
        // The three calls together read the file once.
        EXPECT_EQ(counts.bytes_read(), file.size()) << "its refusal is remembered";
        EXPECT_EQ(counts.bytes_written(), 0);
    }
}

} // namespace
} // namespace platform
