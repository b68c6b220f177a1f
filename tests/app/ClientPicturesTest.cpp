// RenderID and DisplayMap in the real window. They draw into the QLabels "ViewPort" (Item Creation) and
// "RadarMap" (Traveling), which the catalogue tabs build: these tests need those labels and fail, naming
// the missing one, in a build without the catalogue tabs.
#include <QImage>
#include <QLabel>
#include <QLineEdit>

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
    const QDir dir(client.path());
    WriteFile(In(dir, "map0.mul"), MapBytes(40, 512, [](int x, int) { return TestCell{x < 160 ? std::uint16_t{1} : std::uint16_t{2}, 0}; }));
    Bytes colours;
    PutU16(colours, 0);
    PutU16(colours, 0x001F);  // blue
    PutU16(colours, 0x03E0);  // green
    WriteFile(In(dir, "radarcol.mul"), colours);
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

    QFile::remove(In(dir, "radarcol.mul"));
    form->CurrentLocation = {"200", "150", "0"};
    form->DisplayMap(1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Cannot open file " + client.path().toStdString() + "/radarcol.mul");
    EXPECT_EQ(At(radarMap, 0, 0), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace qmk::testing
