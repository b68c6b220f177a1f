// Renders every tab of the main window to a PNG file, for the documentation and for looking at the
// layout on a machine without a display: tab-screenshots OUTPUT_DIR [POL_DIR]. The shipped catalogues
// are loaded; with POL_DIR, the server's templates and accounts too.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "MessageBoxDialogs.h"
#include "ZYKForm.h"
#include "console/NoWindowSystem.h"
#include "files/FileLocations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tab-screenshots OUTPUT_DIR [POL_DIR]\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(out);
    // The window reads and writes its settings file in the current directory: keep it away from ours.
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    // A settings file that loads what there is to show.
    QFile settings(QStringLiteral("TheQmk.INI"));
    if (!settings.open(QIODevice::WriteOnly)) return 1;
    settings.write("LoadITEMS=Yes\r\nLoadNPCS=Yes\r\nLoadLOCATION=Yes\r\n");
    if (argc > 2) {
        settings.write("POLDIR=" + QDir(QString::fromLocal8Bit(argv[2])).absolutePath().toUtf8() + "\r\n");
        settings.write("LoadNPCDESC=Yes\r\nLoadITEMDESC=Yes\r\nLoadAccounts=Yes\r\nLoadPCS=Yes\r\n");
    }
    settings.close();

    qmk::NoWindowSystem windows;
    qmk::MessageBoxDialogs dialogs;
    qmk::AppServices services;
    services.windowSystem = &windows;
    services.dialogs = &dialogs;
    services.files.catalogueDirs = {std::string(), qmk::ShippedCatalogueDir()};
    qmk::TZYKForm form(std::move(services));
    form.show();
    QTabWidget* tabs = form.pageControl();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        const QString file = QStringLiteral("%1/%2-%3.png").arg(out).arg(i + 1, 2, 10, QLatin1Char('0')).arg(tabs->widget(i)->objectName());
        if (!form.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
