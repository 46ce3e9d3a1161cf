#include "platform/gdi/image_decoder.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>

namespace platform {

namespace {

// libpng reports an error by a jump that runs no destructor, so all that has one is a member.
class PngReader {
public:
    explicit PngReader(std::span<const std::uint8_t> file)
        : rest_(file)
        , png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore))
        , info_(png_create_info_struct(png_))
    {
    }

    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    std::unique_ptr<Bitmap> read()
    {
        if (!info_)
            return nullptr;
        if (setjmp(png_jmpbuf(png_)) != 0)
            return nullptr;

        // Texts and colour profiles say nothing about the pixels, and may unpack to any size.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_set_read_fn(png_, &rest_, read_bytes);
        png_read_info(png_, info_);
        bitmap_ =
            Bitmap::create(png_get_image_width(png_, info_), png_get_image_height(png_, info_));
        if (bitmap_)
            read_rows();
        return std::move(bitmap_);
    }

private:
    [[noreturn]] static void fail(png_structp png, const char*) { png_longjmp(png, 1); }
    static void ignore(png_structp, const char*) {}

    static void read_bytes(png_structp png, png_bytep buffer, std::size_t count)
    {
        auto& rest = *static_cast<std::span<const std::uint8_t>*>(png_get_io_ptr(png));
        if (count > rest.size())
            png_error(png, "truncated");
        std::ranges::copy(rest.first(count), buffer);
        rest = rest.subspan(count);
    }

    void read_rows()
    {
        // Every kind of PNG becomes blue, green, red and alpha: the bytes of a Pixel.
        static_assert(std::endian::native == std::endian::little);
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
        png_set_bgr(png_);
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);

        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < bitmap_->height(); ++y)
                png_read_row(png_, reinterpret_cast<png_bytep>(bitmap_->row(y).data()), nullptr);
        }
    }

    std::span<const std::uint8_t> rest_;
    png_structp png_;
    png_infop info_;
    std::unique_ptr<Bitmap> bitmap_;
};

} // namespace

std::unique_ptr<Bitmap> decode_png(std::span<const std::uint8_t> file)
{
    return PngReader(file).read();
}

} // namespace platform
