#pragma once
// The quill of the About tab, which is also the program's icon. One drawing, kept as numbers, gives
// both the painted emblem and the SVG icon, so the two never drift apart.
#include <QByteArray>

class QPainter;

namespace qmk {

// The drawing's own units: the About tab shows it at this size in pixels.
inline constexpr int kQuillWidth = 35;
inline constexpr int kQuillHeight = 38;

// Paints the quill into the rectangle (0, 0, kQuillWidth, kQuillHeight) of the painter's coordinates.
void PaintQuill(QPainter& painter);

// The quill as a square SVG document (the drawing centred across), for the desktop icon.
QByteArray QuillSvg();

}  // namespace qmk
