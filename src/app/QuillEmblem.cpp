/*
 * Draws the quill twice from the same constants: PaintQuill paints it with a QPainter, and
 * QuillSvg writes the same ellipse, curved vane and shaft as SVG text in the same order, so later
 * shapes cover earlier ones in both. The pool is filled without an edge, the vane is filled and
 * outlined, and the shaft is a single stroked line drawn last, over the vane.
 */
#include "QuillEmblem.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace qmk {

namespace {

// Ink pool.
constexpr QRectF kPool(4, 30, 20, 6);
constexpr QColor kPoolColour(40, 40, 90);
// Feather: a curved vane from the tip at the lower left to the top right and back.
constexpr QPointF kVaneStart(10, 32);
constexpr QPointF kVaneOut[3] = {{12, 18}, {22, 6}, {33, 1}};
// The way back ends where the vane started, so the painted path closes on itself; the SVG adds Z
// to close it as well.
constexpr QPointF kVaneBack[3] = {{30, 12}, {22, 24}, {10, 32}};
constexpr QColor kVaneColour(205, 170, 60);
constexpr QColor kVaneEdge(120, 90, 20);
constexpr qreal kVaneEdgeWidth = 1;
// Shaft.
constexpr QPointF kShaftFrom(9, 34);
constexpr QPointF kShaftTo(31, 4);
constexpr QColor kShaftColour(90, 60, 10);
constexpr qreal kShaftWidth = 1.5;

// Up to six significant digits: 1.5 prints as 1.5 and 34 as 34.
QByteArray Number(qreal value) { return QByteArray::number(value, 'g', 6); }
QByteArray Point(QPointF p) { return Number(p.x()) + ' ' + Number(p.y()); }
// The colour as #rrggbb text.
QByteArray Colour(QColor c) { return c.name(QColor::HexRgb).toLatin1(); }

}  // namespace

void PaintQuill(QPainter& p) {
    // save and restore leave the caller's pen and brush as they were.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kPoolColour);
    p.drawEllipse(kPool);
    QPainterPath vane;
    vane.moveTo(kVaneStart);
    vane.cubicTo(kVaneOut[0], kVaneOut[1], kVaneOut[2]);
    vane.cubicTo(kVaneBack[0], kVaneBack[1], kVaneBack[2]);
    p.setBrush(kVaneColour);
    p.setPen(QPen(kVaneEdge, kVaneEdgeWidth));
    p.drawPath(vane);
    p.setPen(QPen(kShaftColour, kShaftWidth));
    p.drawLine(kShaftFrom, kShaftTo);
    p.restore();
}

QByteArray QuillSvg() {
    // side is max(35, 38) = 38; the group is then moved by ((38 - 35) / 2, 0) = (1.5, 0) to centre
    // the drawing across.
    const int side = std::max(kQuillWidth, kQuillHeight);
    const QByteArray sideText = QByteArray::number(side);
    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + sideText + "\" height=\"" + sideText +
           "\" viewBox=\"0 0 " + sideText + ' ' + sideText + "\">\n";
    svg += "  <g transform=\"translate(" + Number((side - kQuillWidth) / 2.0) + ' ' +
           Number((side - kQuillHeight) / 2.0) + ")\">\n";
    // The pool rectangle (4, 30, 20, 6) becomes an ellipse centred at (14, 33) with radii 10 and
    // 3.
    svg += "    <ellipse cx=\"" + Number(kPool.center().x()) + "\" cy=\"" + Number(kPool.center().y()) + "\" rx=\"" +
           Number(kPool.width() / 2) + "\" ry=\"" + Number(kPool.height() / 2) + "\" fill=\"" + Colour(kPoolColour) +
           "\"/>\n";
    svg += "    <path d=\"M" + Point(kVaneStart) + " C" + Point(kVaneOut[0]) + ' ' + Point(kVaneOut[1]) + ' ' +
           Point(kVaneOut[2]) + " C" + Point(kVaneBack[0]) + ' ' + Point(kVaneBack[1]) + ' ' + Point(kVaneBack[2]) +
           " Z\" fill=\"" + Colour(kVaneColour) + "\" stroke=\"" + Colour(kVaneEdge) + "\" stroke-width=\"" +
           Number(kVaneEdgeWidth) + "\"/>\n";
    svg += "    <line x1=\"" + Number(kShaftFrom.x()) + "\" y1=\"" + Number(kShaftFrom.y()) + "\" x2=\"" +
           Number(kShaftTo.x()) + "\" y2=\"" + Number(kShaftTo.y()) + "\" stroke=\"" + Colour(kShaftColour) +
           "\" stroke-width=\"" + Number(kShaftWidth) + "\"/>\n";
    svg += "  </g>\n</svg>\n";
    return svg;
}

}  // namespace qmk
