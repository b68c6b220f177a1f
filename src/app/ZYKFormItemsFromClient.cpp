// "Build from client": the item catalogue written from the client's own tiledata.mul, so it matches
// the shard's client instead of a hand-written list.
#include <QFile>
#include <QLineEdit>

#include "files/PathText.h"
#include "SetupTab.h"
#include "ZYKForm.h"
#include "clientfiles/ClientDirectory.h"
#include "clientfiles/ItemCatalogueBuilder.h"
#include "files/ReplaceWithBackup.h"

namespace qmk {

// Reads tiledata.mul from the Ultima Online directory set in Setup and turns it into item
// catalogue text. The text replaces items.txt in the first catalogue directory, keeping a backup
// of the old file.
void TZYKForm::BuildFromClientClick() {
    static constexpr const char* kTitle = "Build from client";
    const std::string directory = PathFromQString(setupTab()->UODirectory->text());
    const std::string source = ClientFilePath(directory, "tiledata.mul");
    QFile file(PathToQString(source));
    // An empty directory fails before any open, so no file path is built from nothing and read.
    if (directory.empty() || !file.open(QIODevice::ReadOnly)) {
        services_.dialogs->warning(kTitle, "Cannot read " + source +
                                               ".\n\nSet the Ultima Online Directory on the Setup tab to the client's folder.");
        return;
    }
    // The whole file is read into memory and parsed as bytes. Any parse or build problem comes
    // back in built.error and stops here with a warning.
    const QByteArray bytes = file.readAll();
    file.close();
    const BuiltItemCatalogue built = BuildItemCatalogue(ReadTileDataItems(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()))));
    if (!built.error.empty()) {
        services_.dialogs->warning(kTitle, built.error);
        return;
    }

    // With no catalogue directories configured, the target is a bare "items.txt", relative to the
    // working directory.
    const std::string& dir = services_.files.catalogueDirs.empty() ? std::string() : services_.files.catalogueDirs.front();
    const std::string target = dir.empty() ? std::string("items.txt") : dir + "/items.txt";
    // Only an existing file asks for confirmation. Any answer other than Yes cancels without
    // writing.
    if (QFile::exists(PathToQString(target)) &&
        services_.dialogs->question(kTitle, target + " exists. Replace it with the " + std::to_string(built.items) +
                                                " items of the client?\n\nThe old file is kept as a backup.") != Answer::Yes)
        return;
    const ReplaceResult written = ReplaceKeepingBackup(target, built.text);
    if (!written.ok) {
        services_.dialogs->warning(kTitle, "Cannot write " + target + ": " + written.error);
        return;
    }
    std::string message = std::to_string(built.items) + " items written to " + target + ".";
    // backupPath is empty when there was no old file to keep, and then no backup line is added.
    if (!written.backupPath.empty()) message += "\nThe old file is kept as " + written.backupPath + ".";
    // A catalogue that is already loaded is not refreshed here, so the message tells the user how
    // to pick up the new file.
    message += "\n\nLoad ITEMS.TXT reads it; if the catalogue was loaded already, restart Qmk to read the new one.";
    services_.dialogs->information(kTitle, message);
}

}  // namespace qmk
