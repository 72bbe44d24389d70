// Preloaded into the program measured: at the first window the platform
// exposes, it ends the process, so that the process's own resource count
// covers exactly its start, from exec until its window shows. The program
// itself carries nothing for this.
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdlib>
#include <unistd.h>

namespace {

class Sonde : public QObject
{
  public:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && object->isWindowType() &&
            static_cast<QWindow *>(object)->isExposed())
            _exit(0);
        return false;
    }
};

void installeer()
{
    QCoreApplication::instance()->installEventFilter(new Sonde);
    // A program that never shows a window fails the measurement.
    alarm(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installeer)
