// quillmark-cli items-from-client UODIR OUT: an items catalogue in the tool's format from the client's
// tiledata.mul, as the "Build from client" button writes it.
#include <QFile>

#include "Subcommands.h"
#include "clientfiles/ClientDirectory.h"
#include "clientfiles/ItemCatalogueBuilder.h"
#include "files/PathText.h"
#include "files/ReplaceWithBackup.h"

namespace qmk::cli {

int RunItemsFromClientCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) return kExitUsage;
    // tiledata.mul is found in UODIR through ClientFilePath and read whole into memory before any
    // parsing.
    const std::string path = ClientFilePath(args[0], "tiledata.mul");
    QFile file(PathToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        err << "quillmark-cli items-from-client: cannot read " << path << ": " << file.errorString().toStdString() << '\n';
        return kExitFailure;
    }
    const QByteArray bytes = file.readAll();
    // The item records parsed from the bytes go to the builder, which returns the catalogue text,
    // its item count and an error text; an error that is not empty stops the command before
    // anything is written.
    const BuiltItemCatalogue built = BuildItemCatalogue(
        ReadTileDataItems(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()))));
    if (!built.error.empty()) {
        err << "quillmark-cli items-from-client: " << built.error << '\n';
        return kExitFailure;
    }
    // The output is written only after a successful build, and only then does the item count go to
    // standard output.
    const ReplaceResult written = WriteWholeFile(args[1], built.text);
    if (!written.ok) {
        err << "quillmark-cli items-from-client: cannot write " << args[1] << ": " << written.error << '\n';
        return kExitFailure;
    }
    out << built.items << " items written to " << args[1] << '\n';
    return kExitOk;
}

}  // namespace qmk::cli
