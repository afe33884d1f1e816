// Reference load for the window benchmarks: a bare window of the main window's size,
// repainted by an empty 10 ms timer as the title page's timer repaints the program.
// Usage: bare_timer_window [--whole] [seconds]
//   --whole   repaint the whole window; without it, only where the title page lies
//   seconds   quit after that many seconds; default 10

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool whole = arguments.removeAll(QStringLiteral("--whole")) > 0;
    const int seconds = arguments.isEmpty() ? 10 : arguments.first().toInt();

    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_timer_window"));
    window.setFixedSize(790, 650);
    window.show();

    // Where the title page's image lies in the main window.
    const QRect area = whole ? window.rect() : QRect(10, 60, 770, 580);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &window, [&window, area] { window.update(area); });
    tick.start(10);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
