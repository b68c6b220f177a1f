// Program entry: the application, its title, the main window and the message loop.
#include <QApplication>
#include <memory>

#include "MessageBoxDialogs.h"
#include "ZYKForm.h"
#include "console/NoWindowSystem.h"
#include "files/FileLocations.h"
#include "files/LocationFacts.h"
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
    // Installed: settings and the user's own catalogues where the platform keeps settings. From a build
    // folder or with --portable: the current directory, as always. The shipped catalogues come last.
    services.files = qmk::LocateFiles(QCoreApplication::arguments().contains(QStringLiteral("--portable")));
    qmk::MakeSettingsDirectory(services.files, nullptr);  // a failure shows when the settings are read
    services.rememberWindowPlacement = true;
    qmk::TZYKForm ZYKForm(std::move(services));
    dialogs.setParent(&ZYKForm);
    ZYKForm.show();
    return QApplication::exec();
}
