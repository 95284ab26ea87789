#include "dictionary/woerterbuch.h"
#include "game/datadirectory.h"
#include "model/murmex.h"
#include "windows/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Murmex-Calculator"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    Murmex murmex;
    Woerterbuch woerterbuch(murmex);
    MainWindow window(
        murmex, woerterbuch, QApplication::applicationDirPath(), fallbackDataLocation());
    window.show();
    return QApplication::exec();
}
