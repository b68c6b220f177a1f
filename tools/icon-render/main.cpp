// icon-render DIR SIZE...: writes the program's icon, the About tab's quill, as DIR/quillmark.svg and
// as DIR/quillmark-SIZE.png for each size. Runs at build time; needs no display.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "QuillEmblem.h"

namespace {

QImage Render(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal scale = static_cast<qreal>(size) / std::max(qmk::kQuillWidth, qmk::kQuillHeight);
    // Centred across the square, as in the SVG.
    p.translate((size - qmk::kQuillWidth * scale) / 2, (size - qmk::kQuillHeight * scale) / 2);
    p.scale(scale, scale);
    qmk::PaintQuill(p);
    return image;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: icon-render DIR SIZE...\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QFile svg(dir + QStringLiteral("/quillmark.svg"));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(qmk::QuillSvg()) < 0) {
        std::fprintf(stderr, "icon-render: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "icon-render: not a size: %s\n", argv[i]);
            return 2;
        }
        const QString path = dir + QStringLiteral("/quillmark-%1.png").arg(size);
        if (!Render(size).save(path)) {
            std::fprintf(stderr, "icon-render: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
