// RenderID and DisplayMap in the real window. They draw into the QLabels "ViewPort" (Item Creation) and
// "RadarMap" (Traveling), which the catalogue tabs build: these tests need those labels and fail, naming
// the missing one, in a build without the catalogue tabs.
#include <QImage>
#include <QLabel>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStatusBar>

#include "../core/ClientFileBuilders.h"
#include "FormFixture.h"
#include "SetupTab.h"

namespace qmk::testing {
namespace {

class ClientPictures : public FormFixture {
protected:
    QLabel* label(const char* name) {
        auto* found = form->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "needs the QLabel \"" << name << "\" of the catalogue tabs";
        return found;
    }
    static QRgb At(const QLabel* shown, int x, int y) { return shown->pixmap().toImage().pixel(x, y); }

    QTemporaryDir client;
};

TEST_F(ClientPictures, RenderIdDrawsThePictureCentredOverTheButtonFace) {
    ArtFiles art;
    art.records = {{3821, SolidArt(44, 44, 0x7C00)}};
    art.write(QDir(client.path()));
    create();
    form->setupTab()->UODirectory->setText(client.path());
    QLabel* viewPort = label("ViewPort");
    ASSERT_NE(viewPort, nullptr);

    form->RenderID(3821);
    ASSERT_EQ(viewPort->pixmap().size(), QSize(135, 202));
    EXPECT_EQ(At(viewPort, 45, 79), qRgb(255, 0, 0));
    EXPECT_EQ(At(viewPort, 88, 122), qRgb(255, 0, 0));
    EXPECT_EQ(At(viewPort, 44, 79), viewPort->palette().color(QPalette::Button).rgb());

    // An item without a picture clears the box, without a message.
    form->RenderID(3822);
    EXPECT_EQ(At(viewPort, 45, 79), viewPort->palette().color(QPalette::Button).rgb());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ClientPictures, DisplayMapDrawsAroundTheCurrentLocationOrSaysWhichFileIsMissing) {
    const QDir clientDir(client.path());
    WriteFile(In(clientDir, "map0.mul"), MapBytes(40, 512, [](int x, int) { return TestCell{x < 160 ? std::uint16_t{1} : std::uint16_t{2}, 0}; }));
    Bytes colours;
    PutU16(colours, 0);
    PutU16(colours, 0x001F);  // blue
    PutU16(colours, 0x03E0);  // green
    WriteFile(In(clientDir, "radarcol.mul"), colours);
    create();
    form->setupTab()->UODirectory->setText(client.path());
    QLabel* radarMap = label("RadarMap");
    ASSERT_NE(radarMap, nullptr);

    form->CurrentLocation = {"200", "150", "0"};
    form->DisplayMap(1);
    ASSERT_EQ(radarMap->pixmap().size(), QSize(320, 200));
    EXPECT_EQ(At(radarMap, 0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(At(radarMap, 319, 199), qRgb(0, 255, 0));
    EXPECT_EQ(At(radarMap, 160, 100), qRgb(255, 255, 255));
    EXPECT_TRUE(dialogs.shown.empty());

    // No location: the picture stays, nothing is said.
    form->CurrentLocation = {"", "", ""};
    form->DisplayMap(1);
    EXPECT_EQ(At(radarMap, 0, 0), qRgb(0, 0, 255));
    EXPECT_TRUE(dialogs.shown.empty());

    QFile::remove(In(clientDir, "radarcol.mul"));
    form->CurrentLocation = {"200", "150", "0"};
    form->DisplayMap(1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Cannot open file " + client.path().toStdString() + "/radarcol.mul");
    EXPECT_EQ(At(radarMap, 0, 0), qRgb(0, 0, 255));
}

TEST_F(ClientPictures, PointingAtTheMapShowsTheTileAndADoubleClickGoesThere) {
    const QDir clientDir(client.path());
    // Land at z 3 everywhere; on tile (50, 68) a static at z 7 stands on it, one at z 1 lies under it.
    WriteFile(In(clientDir, "map0.mul"), MapBytes(48, 512, [](int, int) { return TestCell{1, 3}; }));
    Bytes colours;
    for (int t = 0; t < 0x4000 + 16; ++t) PutU16(colours, 0x001F);
    WriteFile(In(clientDir, "radarcol.mul"), colours);
    const int block = (50 / 8) * 512 + 68 / 8;
    Bytes index(static_cast<std::size_t>(48 * 512 * 12), 0);
    index[static_cast<std::size_t>(block) * 12 + 4] = 14;
    WriteFile(In(clientDir, "staidx0.mul"), index);
    Bytes statics;
    for (int z : {7, 1}) {
        PutU16(statics, 3);
        statics.push_back(50 % 8);
        statics.push_back(68 % 8);
        statics.push_back(static_cast<std::uint8_t>(z));
        PutU16(statics, 0);
    }
    WriteFile(In(clientDir, "statics0.mul"), statics);
    create();
    form->setupTab()->UODirectory->setText(client.path());
    QLabel* radarMap = label("RadarMap");
    ASSERT_NE(radarMap, nullptr);
    form->CurrentLocation = {"200", "150", "0"};  // the window starts at tile (40, 48)
    form->DisplayMap(1);
    ASSERT_FALSE(radarMap->pixmap().isNull());

    const QRect shown = QStyle::alignedRect(radarMap->layoutDirection(),
                                            QStyle::visualAlignment(radarMap->layoutDirection(), radarMap->alignment()),
                                            QSize(320, 200), radarMap->contentsRect());
    const QPoint onTile = shown.topLeft() + QPoint(50 - 40, 68 - 48);
    // Moves sent as events: the offscreen platform has no cursor to move.
    auto moveTo = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, radarMap->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(radarMap, &move);
    };
    moveTo(onTile);
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("50, 68, 7"));
    moveTo(onTile + QPoint(1, 0));
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("51, 68, 3"));

    QTest::mouseDClick(radarMap, Qt::LeftButton, Qt::NoModifier, onTile);
    EXPECT_EQ(windows.typedInto(kClient), ".goxyz 50 68 7\r");
}

TEST_F(ClientPictures, FacetChoiceIsReadFromAndSavedToTheSettingsFile) {
    writeSettings("UODIR=\r\nFacet=3\r\n");
    create();
    auto* facet = find<QComboBox>("Facet");
    ASSERT_NE(facet, nullptr);
    EXPECT_EQ(facet->currentText(), QStringLiteral("Malas"));
    facet->setCurrentIndex(5);
    click("SaveConfig");
    EXPECT_NE(readSettings().find("\r\nFacet=5\r\n"), std::string::npos) << readSettings();

    // A file without the key reads as Felucca.
    form.reset();
    writeSettings("UODIR=\r\n");
    create();
    EXPECT_EQ(find<QComboBox>("Facet")->currentIndex(), 0);
}

}  // namespace
}  // namespace qmk::testing

namespace qmk::testing {
namespace {

class BuildFromClient : public FormFixture {};

TEST_F(BuildFromClient, AsksBeforeReplacingItemsTxtAndKeepsTheOldOne) {
    QTemporaryDir client;
    WriteFile(In(QDir(client.path()), "tiledata.mul"),
              TileData(kOlder, {{0x0EED, 0x800, 0, "gold coin"}, {0x0F51, 0x2, 1, "dagger"}}));
    WriteFile(In(QDir(dir.path()), "items.txt"), Bytes{'o', 'l', 'd'});
    create();
    form->setupTab()->UODirectory->setText(client.path());
    auto itemsTxt = [&](const char* name) {
        QFile file(In(QDir(dir.path()), name));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<none>");
    };

    dialogs.answers = {Answer::No};
    click("BuildFromClient");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "question");
    EXPECT_EQ(itemsTxt("items.txt"), "old");

    dialogs.answers = {Answer::Yes};
    click("BuildFromClient");
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].kind, "information");
    EXPECT_NE(dialogs.shown[2].text.find("2 items written to items.txt"), std::string::npos) << dialogs.shown[2].text;
    EXPECT_EQ(itemsTxt("items.txt.bak"), "old");
    const std::string built = itemsTxt("items.txt");
    EXPECT_NE(built.find("I=gold coin"), std::string::npos);
    EXPECT_NE(built.find("0EED\r\n"), std::string::npos);

    // No client directory: said, nothing written.
    form->setupTab()->UODirectory->setText(QString());
    click("BuildFromClient");
    ASSERT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(dialogs.shown[3].kind, "warning");
    EXPECT_EQ(itemsTxt("items.txt"), built);
}

}  // namespace
}  // namespace qmk::testing
