#include "AboutTab.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace qmk {

namespace {

QLabel* MakeLabel(const char* name, const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFont Arial(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

QPixmap DrawEmblem() {
    QPixmap emblem(35, 38);
    emblem.fill(Qt::transparent);
    QPainter p(&emblem);
    p.setRenderHint(QPainter::Antialiasing);
    // Ink pool.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 90));
    p.drawEllipse(QRectF(4, 30, 20, 6));
    // Feather: a curved vane from the tip at the lower left to the top right.
    QPainterPath vane;
    vane.moveTo(10, 32);
    vane.cubicTo(12, 18, 22, 6, 33, 1);
    vane.cubicTo(30, 12, 22, 24, 10, 32);
    p.setBrush(QColor(205, 170, 60));
    p.setPen(QPen(QColor(120, 90, 20), 1));
    p.drawPath(vane);
    // Shaft.
    p.setPen(QPen(QColor(90, 60, 10), 1.5));
    p.drawLine(QPointF(9, 34), QPointF(31, 4));
    return emblem;
}

AboutTab::AboutTab(QWidget* parent) : QWidget(parent) {
    auto* notOfficial = MakeLabel(
        "NotOfficial",
        "This tool is NOT part of the official POL distribution nor is it supported by the POL dev team.", this);
    notOfficial->setWordWrap(true);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("ProductPanel"));
    // A styled panel is outlined on all four sides; a plain sunken panel draws its lower and right
    // edges in the light shade, which vanishes against a light window.
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* product = MakeLabel("ProductName", "Quillmark", panel);
    product->setFont(Arial(37));
    auto* emblem = new QLabel(panel);
    emblem->setObjectName(QStringLiteral("Emblem"));
    emblem->setPixmap(DrawEmblem());
    emblem->setAlignment(Qt::AlignCenter);
    auto* tagline = MakeLabel("Tagline", "A POL Administration Tool", panel);
    tagline->setFont(Arial(19));
    auto* version = MakeLabel("Version", "Version 2.0.2 Beta", panel);

    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addStretch();
    for (QLabel* label : {product, emblem, tagline, version}) panelLayout->addWidget(label);
    panelLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notOfficial);
    layout->addWidget(panel, 1);
}

}  // namespace qmk
