// SPDX-License-Identifier: GPL-3.0-or-later
// The floor any Qt program pays: an empty main window of the program's size with a menu bar;
// an argument gives the zoom step in per cent, which scales the size and the fonts.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const qreal zoom = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() / 100.0 : 1.0;
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * zoom);
    QApplication::setFont(font);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Leeres Fenster"));
    window.menuBar()->addMenu(QStringLiteral("&Spiel"))->addAction(QStringLiteral("Ende"));
    auto* central = new QWidget(&window);
    central->setFixedSize(QSize(773, 689) * zoom);
    window.setCentralWidget(central);
    window.show();
    return QApplication::exec();
}
