#include "kestova_main.h"

#include <QApplication>
#include <QMainWindow>

int kestovaMain(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kestova"));
    window.resize(1280, 800);
    window.show();
    return application.exec() == 0 ? 0 : 1;
}
