// The least Qt Widgets program that shows a window of Versleping's size: what
// the start of Versleping is measured against. With --tekst it holds one text
// box, which shows what setting up fonts alone costs a window.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget venster;
    venster.setFixedSize(750, 627);
    if (QApplication::arguments().contains(QStringLiteral("--tekst")))
        new QLineEdit(QStringLiteral("465"), &venster);
    venster.show();
    return app.exec();
}
