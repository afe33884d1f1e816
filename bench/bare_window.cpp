// Reference for the start-up time: a bare window of the main window's client size that
// shows itself and waits, with nothing else built.
// Usage: bare_window

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(790, 650);
    window.show();
    return app.exec();
}
