#pragma once
// Writing a decoded client picture as a PNG file.
#include <QImage>
#include <QString>
#include <string>

#include "clientfiles/Canvas.h"

namespace qmk::cli {

// The button face of the tool's picture box as the Windows default scheme paints it: the CLI has no
// window system to ask.
inline constexpr Rgb24 kButtonFace = 0xF0F0F0;

inline bool WritePng(const Canvas& canvas, const std::string& path) {
    const QImage image(canvas.rgb.data(), canvas.width, canvas.height, canvas.width * 3, QImage::Format_RGB888);
    return image.save(QString::fromLocal8Bit(path.c_str()), "PNG");
}

}  // namespace qmk::cli
