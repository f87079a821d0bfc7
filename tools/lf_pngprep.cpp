// lf_pngprep SVG RENDERED.png OUT.png
//
// Turns the RGBA picture rsvg-convert rendered from SVG into the opaque RGB
// picture that is embedded.  A bitmap whose SVG root carries a colour key
// (data-key="#rrggbb") was drawn over transparency: every pixel under half
// coverage becomes exactly the key, every other pixel keeps its own colour at
// full opacity, so no key-tinted fringe appears around shapes or text when
// the key is left out.  Any other bitmap is laid over white.  The rendered
// size must be the SVG's stated size.
#include <png.h>

#include <cstdio>
#include <vector>

#include "svg_info.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "lf_pngprep: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: lf_pngprep SVG RENDERED.png OUT.png");
    std::string svgPath = argv[1], inPath = argv[2], outPath = argv[3];

    lftools::SvgInfo info;
    std::string error;
    if (!lftools::ReadSvgInfo(svgPath, info, error)) return Fail(error);

    png_image in{};
    in.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&in, inPath.c_str()))
        return Fail(inPath + ": " + in.message);
    in.format = PNG_FORMAT_RGBA;  // 8-bit sRGB: colours are not premultiplied
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(in));
    if (!png_image_finish_read(&in, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&in);
        return Fail(inPath + ": " + in.message);
    }
    int w = int(in.width), h = int(in.height);
    if (w != info.width || h != info.height)
        return Fail(svgPath + ": rendered as " + std::to_string(w) + "x" + std::to_string(h) + ", but it states " +
                    std::to_string(info.width) + "x" + std::to_string(info.height));

    std::vector<png_byte> rgb(size_t(w) * size_t(h) * 3);
    for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i) {
        unsigned r = rgba[4 * i], g = rgba[4 * i + 1], b = rgba[4 * i + 2], a = rgba[4 * i + 3];
        if (info.keyed) {
            if (a < 128) {
                r = (info.key >> 16) & 0xFF;
                g = (info.key >> 8) & 0xFF;
                b = info.key & 0xFF;
            }
        } else {
            r = (r * a + 255 * (255 - a) + 127) / 255;
            g = (g * a + 255 * (255 - a) + 127) / 255;
            b = (b * a + 255 * (255 - a) + 127) / 255;
        }
        rgb[3 * i] = png_byte(r);
        rgb[3 * i + 1] = png_byte(g);
        rgb[3 * i + 2] = png_byte(b);
    }

    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = png_uint_32(w);
    out.height = png_uint_32(h);
    out.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&out, outPath.c_str(), 0, rgb.data(), 0, nullptr))
        return Fail(outPath + ": " + out.message);
    return 0;
}
