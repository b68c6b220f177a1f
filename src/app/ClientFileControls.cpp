/*
 * Adds to an already built form the controls that go with the client pictures: a facet drop-down
 * beside the radar map, a pointer follower on the map, and a Build from client button beside the
 * item picture. Each control goes into the box layout that directly holds its neighbour, found by
 * searching the parent's layout tree. When that layout is not found it goes to a fallback tab
 * page, and failing that it becomes a hidden child of the form. The follower reads the map label's
 * pixmap and its originX, originY and facet properties.
 */
#include "ClientFileControls.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

#include "Latin1.h"
#include "files/PathText.h"
#include "SetupTab.h"
#include "ZYKForm.h"
#include "clientfiles/Facets.h"
#include "clientfiles/MapTravel.h"
#include "clientfiles/RadarMap.h"

namespace qmk {

namespace {

// Follows the pointer over the radar map. The map's files stay open while the pointer is over it.
class RadarPointer final : public QObject {
public:
    // Parented to the map label, so it is destroyed with it; mouse tracking makes MouseMove arrive
    // without a button held.
    RadarPointer(TZYKForm& form, QLabel& map) : QObject(&map), form_(form), map_(map) {
        map.setMouseTracking(true);
        map.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Enter:
                // Dropping the probe makes the next lookup open it again with the current UO
                // directory and facet property.
                probe_.reset();
                break;
            case QEvent::Leave:
                probe_.reset();
                // shown_ records that this filter put a message there, so a message shown by
                // anything else is not cleared.
                if (shown_) form_.statusBar()->clearMessage();
                shown_ = false;
                break;
            case QEvent::MouseMove:
                if (const auto tile = tileAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                    form_.statusBar()->showMessage(ToQString(TileText(*tile)));
                    shown_ = true;
                } else if (shown_) {
                    form_.statusBar()->clearMessage();
                    shown_ = false;
                }
                break;
            case QEvent::MouseButtonDblClick:
                if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
                // Typed through the console like Goto: the window is found and checked before each key.
                if (const auto tile = tileAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                    // With shown_ false, a later Leave or move onto empty space leaves the status
                    // bar as the send left it.
                    shown_ = false;
                    form_.SendAssembled(GotoPieces(*tile));
                }
                // Every left double-click is consumed, even off the picture; double-clicks with
                // other buttons go on to the label.
                return true;
            default: break;
        }
        return false;
    }

private:
    std::optional<MapTile> tileAt(QPoint position) {
        const QPixmap picture = map_.pixmap();
        const QVariant originX = map_.property("originX");
        const QVariant originY = map_.property("originY");
        // No picture or no origin properties means no map is shown yet, so there is no tile.
        if (picture.isNull() || !originX.isValid() || !originY.isValid()) return std::nullopt;
        const Qt::Alignment alignment = QStyle::visualAlignment(map_.layoutDirection(), map_.alignment());
        // The picture's rectangle as the label draws it; e.g. a 200x200 picture centred in 300x250
        // contents at (0,0) sits at (50,25), so the point (60,30) is pixel (10,5).
        const QRect shown = QStyle::alignedRect(map_.layoutDirection(), alignment, picture.size(), map_.contentsRect());
        if (!shown.contains(position)) return std::nullopt;
        const QPoint pixel = position - shown.topLeft();
        if (!probe_) {
            probe_ = std::make_unique<MapProbe>(PathFromQString(form_.setupTab()->UODirectory->text()),
                                                map_.property("facet").toInt());
        }
        // The origin properties turn the picture pixel into the coordinates the probe looks up.
        return probe_->tileAt(originX.toInt() + pixel.x(), originY.toInt() + pixel.y());
    }

    TZYKForm& form_;
    QLabel& map_;
    std::unique_ptr<MapProbe> probe_;
    bool shown_ = false;
};

// The box layout that holds `widget` itself, however deep it sits under its parent's layout.
QBoxLayout* LayoutHolding(QLayout* layout, QWidget* widget) {
    // Depth-first search for the first box layout that directly holds the widget; widget and
    // spacer items have no layout, which ends their branch.
    if (!layout) return nullptr;
    if (auto* box = qobject_cast<QBoxLayout*>(layout); box && box->indexOf(widget) >= 0) return box;
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* found = LayoutHolding(layout->itemAt(i)->layout(), widget)) return found;
    return nullptr;
}

QBoxLayout* LayoutHolding(QWidget* widget) {
    return widget && widget->parentWidget() ? LayoutHolding(widget->parentWidget()->layout(), widget) : nullptr;
}

QComboBox* MakeFacetChoice() {
    auto* choice = new QComboBox;
    choice->setObjectName(QStringLiteral("Facet"));
    // One item per facet in index order, so the combo index is the facet number that FacetAt
    // takes.
    for (int facet = 0; facet < kFacetCount; ++facet) choice->addItem(QString::fromLatin1(FacetAt(facet).name));
    choice->setToolTip(QStringLiteral("The facet the radar map shows"));
    return choice;
}

}  // namespace

// "Build from client" beside the item picture (on the Item Creation tab when the picture is not built).
void BuildItemsFromClientButton(TZYKForm& form) {
    auto* button = new QPushButton(QStringLiteral("Build from client"));
    button->setObjectName(QStringLiteral("BuildFromClient"));
    button->setToolTip(QStringLiteral("Write items.txt from the client's tiledata.mul"));
    QObject::connect(button, &QPushButton::clicked, &form, [&form] { form.BuildFromClientClick(); });
    auto* viewPort = form.findChild<QLabel*>(QStringLiteral("ViewPort"));
    if (QBoxLayout* box = LayoutHolding(viewPort)) {
        box->insertWidget(box->indexOf(viewPort) + 1, button, 0, Qt::AlignLeft);
    } else if (auto* items = form.findChild<QWidget*>(QStringLiteral("ItemsContent")); items && items->layout()) {
        items->layout()->addWidget(button);
    } else {
        button->setParent(&form);
        button->hide();
    }
}

void BuildClientFileControls(TZYKForm& form) {
    BuildItemsFromClientButton(form);
    QComboBox* choice = MakeFacetChoice();
    auto* radarMap = form.findChild<QLabel*>(QStringLiteral("RadarMap"));
    if (QBoxLayout* box = LayoutHolding(radarMap)) {
        // Beside the map, at its top.
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(QStringLiteral("Facet")));
        column->addWidget(choice);
        column->addStretch(1);
        box->insertLayout(box->indexOf(radarMap) + 1, column);
    } else if (auto* traveling = form.findChild<QWidget*>(QStringLiteral("TravelingContent")); traveling && traveling->layout()) {
        traveling->layout()->addWidget(choice);
    } else {
        choice->setParent(&form);
        choice->hide();
    }
    // Another facet of the same place: redraw when a map is shown.
    QObject::connect(choice, &QComboBox::currentIndexChanged, &form, [&form] {
        auto* shown = form.findChild<QLabel*>(QStringLiteral("RadarMap"));
        // Redraws only when a picture is already shown; with no map, changing the facet draws
        // nothing.
        if (shown && !shown->pixmap().isNull()) form.DisplayMap(1);
    });
    if (radarMap) new RadarPointer(form, *radarMap);
}

int FacetChoice(const QWidget& form) {
    const auto* choice = form.findChild<QComboBox*>(QStringLiteral("Facet"));
    // A combo with no current item gives -1, which is raised to 0.
    return choice ? std::max(0, choice->currentIndex()) : 0;
}

void SetFacetChoice(QWidget& form, int facet) {
    if (auto* choice = form.findChild<QComboBox*>(QStringLiteral("Facet"))) {
        const QSignalBlocker quiet(choice);  // reading the settings draws nothing
        // A stored value out of range is clamped, e.g. 9 becomes kFacetCount - 1.
        choice->setCurrentIndex(std::clamp(facet, 0, kFacetCount - 1));
    }
}

}  // namespace qmk
