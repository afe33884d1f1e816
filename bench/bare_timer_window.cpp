// Reference load for the idle benchmark: a bare window of the main window's size whose
// title page area is repainted by an empty 10 ms timer, as the title page's timer repaints
// the program.
// Usage: bare_timer_window [seconds]  (quits after that many seconds; default 10)

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;

    QWidget window;
    window.setFixedSize(790, 650);
    window.show();

    QTimer tick;
    // Where the title page's image lies in the main window.
    const QRect titlePage(10, 60, 770, 580);
    QObject::connect(&tick, &QTimer::timeout, &window, [&window, titlePage] { window.update(titlePage); });
    tick.start(10);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
