// Build tool: writes the pixels of a square PNG as a C++ header, so that the window's icon is
// part of the executable and needs no image decoder at start-up.
//
//   kt_icon_pixels IMAGE.png OUTPUT.h
#include <QFileInfo>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IMAGE.png OUTPUT.h\n", argv[0]);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    QImage image(source);
    if (image.isNull() || image.width() != image.height()) {
        std::fprintf(stderr, "%s: not a square image\n", argv[1]);
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) {
        std::perror(argv[2]);
        return 1;
    }
    std::fprintf(out,
                 "// Made from %s by kt_icon_pixels.\n#pragma once\n\n#include <cstdint>\n\n"
                 "namespace kt {\n\ninline constexpr int kWindowIconSide = %d;\n"
                 "// Premultiplied ARGB, one word a pixel, row by row.\n"
                 "inline constexpr std::uint32_t kWindowIconPixels[] = {",
                 QFileInfo(source).fileName().toLocal8Bit().constData(), image.width());
    for (int y = 0; y < image.height(); ++y) {
        // The stored words: pixel() would hand them back unpremultiplied.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::fprintf(out, "%s0x%08x,", x % 8 == 0 ? "\n    " : " ",
                         static_cast<unsigned>(row[x]));
        }
    }
    std::fprintf(out, "\n};\n\n}  // namespace kt\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
