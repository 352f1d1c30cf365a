#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

// The two boxes that explain a failed registration. They are not modal and leave the keyboard to the entry
// box: Qt discards keys sent to a blocked window, so a modal box would swallow a code, or half of one.
class CajasDeFallo : public QObject {
    Q_OBJECT

public:
    explicit CajasDeFallo(QLineEdit* entrada) : QObject(entrada), entrada_(entrada) {}

    // The cause first and, once that is accepted or has had its time, what to do about it.
    void Muestra(const QString& causa, bool conVoz);
    // A single "Error" box of the same kind.
    void MuestraError(const QString& texto);
    // As their OK button. False when none is showing.
    bool Acepta();
    void Cierra();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Abre(QMessageBox::Icon icono, const QString& titulo, const QString& texto);

    QLineEdit* const entrada_;
    QPointer<QMessageBox> caja_;
};
