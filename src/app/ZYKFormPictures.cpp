// The item picture and the radar map of the main window: decoded in core, shown in the ViewPort and
// RadarMap labels of the catalogue tabs.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "ClientFileControls.h"
#include "files/PathText.h"
#include "SetupTab.h"
#include "ZYKForm.h"
#include "clientfiles/ItemPicture.h"
#include "clientfiles/RadarMap.h"

namespace qmk {

namespace {

QPixmap PixmapOf(const Canvas& canvas) {
    const QImage image(canvas.rgb.data(), canvas.width, canvas.height, canvas.width * 3, QImage::Format_RGB888);
    return QPixmap::fromImage(image);  // copies: the canvas goes when we return
}

// The picture the label shows now, so that a map read that fails halfway leaves the earlier picture
// under the cells it did not reach.
Canvas CanvasOf(const QLabel& label, int width, int height) {
    Canvas canvas(width, height, 0);
    const QPixmap shown = label.pixmap();
    if (shown.isNull() || shown.width() != width || shown.height() != height) return canvas;
    const QImage image = shown.toImage().convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        const uchar* line = image.constScanLine(y);
        std::copy(line, line + width * 3, canvas.rgb.begin() + static_cast<std::ptrdiff_t>(y) * width * 3);
    }
    return canvas;
}

Rgb24 Rgb24Of(const QColor& colour) {
    return static_cast<Rgb24>(colour.red()) | (static_cast<Rgb24>(colour.green()) << 8) |
           (static_cast<Rgb24>(colour.blue()) << 16);
}

}  // namespace

void TZYKForm::RenderID(int itemNumber) {
    auto* viewPort = findChild<QLabel*>(QStringLiteral("ViewPort"));
    if (!viewPort) return;
    Canvas canvas;
    const PictureResult result = RenderItemPicture(PathFromQString(setupTab()->UODirectory->text()), itemNumber,
                                                   Rgb24Of(viewPort->palette().color(QPalette::Button)), canvas);
    viewPort->setPixmap(PixmapOf(canvas));
    if (result.outcome == PictureOutcome::OpenError) services_.dialogs->warning("Quillmark", result.message);
}

void TZYKForm::DisplayMap(int) {
    auto* radarMap = findChild<QLabel*>(QStringLiteral("RadarMap"));
    if (!radarMap) return;
    const int facet = FacetChoice(*this);
    Canvas canvas = CanvasOf(*radarMap, kRadarWidth, kRadarHeight);
    const RadarResult result = RenderRadarMap(PathFromQString(setupTab()->UODirectory->text()), facet, CurrentLocation.X,
                                              CurrentLocation.Y, canvas);
    if (result.outcome == RadarResult::Outcome::NotDrawn) {
        ShowStatus(QStringLiteral("No map drawn: choose a location first."));
        return;
    }
    if (result.started) {
        radarMap->setPixmap(PixmapOf(canvas));
        // Where the picture lies in the world, for the pointer's tile.
        radarMap->setProperty("originX", result.originX);
        radarMap->setProperty("originY", result.originY);
        radarMap->setProperty("facet", facet);
    }
    if (result.outcome == RadarResult::Outcome::Failed) services_.dialogs->warning("Quillmark", result.message);
}

}  // namespace qmk
