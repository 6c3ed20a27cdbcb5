// orvenbeck: the calculator window. Data files are read from the program folder.
#include <QApplication>
#include <QTimer>

#include "app/CalculatorApp.h"
#include "app/qt/CalculatorWindow.h"
#include "platform/qt/QtPlatform.h"

// Wires the Qt platform, the window and the application together. The window gets the application
// before it is shown, and firstActivation is queued so it runs only once the event loop has
// started.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(orv::kProgramTitle);
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();

    orv::QtPlatform platform(folder);
    orv::CalculatorWindow window;
    platform.dialogs.setParent(&window);
    orv::CalculatorApp app(folder, platform.platform(), window);
    window.setApp(&app);
    window.show();
    QTimer::singleShot(0, &window, [&app] { app.firstActivation(); });
    return application.exec();
}
