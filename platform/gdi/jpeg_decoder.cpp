#include "platform/gdi/image_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

// This header needs <cstdio> before it.
#include <jpeglib.h>

namespace platform {

namespace {

// libjpeg reports an error by a jump that runs no destructor, so all that has one is a member.
class JpegReader {
public:
    JpegReader()
    {
        decoder_.err = jpeg_std_error(&errors_);
        decoder_.client_data = this;
        errors_.error_exit = fail;
        errors_.emit_message = fail_on_warning;
    }

    ~JpegReader() { jpeg_destroy_decompress(&decoder_); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    std::unique_ptr<Bitmap> read(std::span<const std::uint8_t> file)
    {
        if (setjmp(on_error_) != 0)
            return nullptr;

        jpeg_create_decompress(&decoder_);
        jpeg_mem_src(&decoder_, file.data(), file.size());
        jpeg_read_header(&decoder_, TRUE);
        bitmap_ = Bitmap::create(decoder_.image_width, decoder_.image_height);
        if (bitmap_)
            read_rows();
        return std::move(bitmap_);
    }

private:
    [[noreturn]] static void fail(j_common_ptr decoder)
    {
        std::longjmp(static_cast<JpegReader*>(decoder->client_data)->on_error_, 1);
    }

    // Damaged and missing data are only warnings to libjpeg, which goes on with grey pixels.
    static void fail_on_warning(j_common_ptr decoder, int level)
    {
        if (level < 0)
            fail(decoder);
    }

    void read_rows()
    {
        decoder_.out_color_space = JCS_RGB;
        jpeg_start_decompress(&decoder_);
        samples_.resize(3 * decoder_.output_width);
        for (int y = 0; y < bitmap_->height(); ++y) {
            JSAMPROW sample = samples_.data();
            jpeg_read_scanlines(&decoder_, &sample, 1);
            for (Pixel& pixel : bitmap_->row(y)) {
                pixel = make_pixel(sample[0], sample[1], sample[2]);
                sample += 3;
            }
        }
    }

    jpeg_decompress_struct decoder_ = {};
    jpeg_error_mgr errors_ = {};
    std::jmp_buf on_error_ = {};
    std::vector<JSAMPLE> samples_;
    std::unique_ptr<Bitmap> bitmap_;
};

} // namespace

std::unique_ptr<Bitmap> decode_jpeg(std::span<const std::uint8_t> file)
{
    return JpegReader().read(file);
}

} // namespace platform
