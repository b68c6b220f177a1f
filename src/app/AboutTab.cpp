/*
 * Builds the About tab: a word-wrapped notice sits above a sunken panel that stacks the product
 * name, the painted emblem, a tagline and a version line. Stretches above and below the panel's
 * items keep them centred vertically as a group. Every label gets an object name, so it can be
 * looked up or styled by that name.
 */
#include "AboutTab.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "QuillEmblem.h"

namespace qmk {

namespace {

// Each label made here is centred and named from Latin-1 text; the caller still sets its font or
// word wrap.
QLabel* MakeLabel(const char* name, const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The size is in pixels rather than points, so the text keeps the same pixel height at any screen
// DPI; the SansSerif hint picks a fallback when the named family is missing.
QFont Arial(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

QPixmap DrawEmblem() {
    QPixmap emblem(kQuillWidth, kQuillHeight);
    // Starting from a transparent fill means only the quill's strokes show over the panel's
    // background.
    emblem.fill(Qt::transparent);
    QPainter p(&emblem);
    p.setRenderHint(QPainter::Antialiasing);
    PaintQuill(p);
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
    // The two stretches share the spare height equally, so the four items stay centred together.
    panelLayout->addStretch();
    for (QLabel* label : {product, emblem, tagline, version}) panelLayout->addWidget(label);
    panelLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notOfficial);
    // Stretch factor 1 gives the panel all the remaining height, while the notice keeps its
    // natural height.
    layout->addWidget(panel, 1);
}

}  // namespace qmk
