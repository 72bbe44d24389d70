// The least Qt Widgets program that shows a window of Versleping's size: what
// the start of Versleping is measured against.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget venster;
    venster.setFixedSize(750, 627);
    venster.show();
    return app.exec();
}
