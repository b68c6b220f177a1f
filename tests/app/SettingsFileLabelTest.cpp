#include <QLabel>

#include "FormFixture.h"

namespace qmk::testing {
namespace {

using SettingsFileLabelTest = FormFixture;

// The file the window reads its options from is the one the label names, in full, even when the
// program opens it by a bare name in the current directory.
TEST_F(SettingsFileLabelTest, SetupNamesTheSettingsFileTheWindowUses) {
    create();
    auto* label = find<QLabel>("SettingsFilePath");
    ASSERT_NE(label, nullptr);
    const QString expected = QDir::toNativeSeparators(QDir(dir.path()).absoluteFilePath(QStringLiteral("TheQmk.INI")));
    EXPECT_EQ(label->text(), QStringLiteral("Settings file: ") + expected);
    EXPECT_TRUE(QFileInfo::exists(expected));  // the default file was written where the label says
}

}  // namespace
}  // namespace qmk::testing
