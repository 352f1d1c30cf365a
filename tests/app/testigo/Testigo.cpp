// The eyes and the hand of a test inside a program that has no screen. It writes a line for each window that
// opens, with its name or a box's title, and closes the latest one for each byte that it reads.

#include <unistd.h>

#include <QApplication>
#include <QGenericPlugin>
#include <QPointer>
#include <QSocketNotifier>
#include <QTextStream>
#include <QWidget>

class Testigo : public QObject {
public:
    Testigo() {
        qApp->installEventFilter(this);
        // The application is still being built, and cannot watch a descriptor yet.
        QMetaObject::invokeMethod(this, &Testigo::Escucha, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Show || evento->spontaneous()) return false;
        auto* ventana = qobject_cast<QWidget*>(objeto);
        if (!ventana || !ventana->isWindow()) return false;
        ultima_ = ventana;
        QTextStream(stdout) << (ventana->inherits("QMessageBox") ? ventana->windowTitle()
                                                                 : ventana->objectName())
                            << Qt::endl;
        return false;
    }

private:
    void Escucha() {
        auto* entrada = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(entrada, &QSocketNotifier::activated, this, [this] {
            char orden = 0;
            // The test is gone.
            if (read(STDIN_FILENO, &orden, 1) != 1) _exit(EXIT_FAILURE);
            if (ultima_) ultima_->close();
        });
    }

    QPointer<QWidget> ultima_;
};

class ComplementoTestigo : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "Testigo.json")

public:
    QObject* create(const QString&, const QString&) override { return new Testigo; }
};

#include "Testigo.moc"
