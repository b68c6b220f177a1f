// Program entry: the application, its title, the main window and the message loop.
#include <QApplication>
#include <memory>

#include "MessageBoxDialogs.h"
#include "ZYKForm.h"
#include "console/NoWindowSystem.h"
#include "files/FileLocations.h"
#include "text/TextHelpers.h"
#include "PlatformWindowSystem.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    qmk::TakeThousandsSeparatorFromSystemLocale();

    std::unique_ptr<qmk::WindowSystem> windowSystem = qmk::OpenPlatformWindowSystem();
    if (!windowSystem) windowSystem = std::make_unique<qmk::NoWindowSystem>();
    qmk::MessageBoxDialogs dialogs;

    qmk::AppServices services;
    services.windowSystem = windowSystem.get();
    services.dialogs = &dialogs;
    // The user's own catalogues in the current directory first, else the ones that come with the tool.
    services.files.catalogueDirs = {std::string(), qmk::ShippedCatalogueDir()};
    services.rememberWindowPlacement = true;
    qmk::TZYKForm ZYKForm(std::move(services));
    dialogs.setParent(&ZYKForm);
    ZYKForm.show();
    return QApplication::exec();
}
