#pragma once

#include <QMessageBox>
#include <deque>
#include <functional>

// Plays the person in front of the screen. Say which boxes and modal dialogs will come, in order, and then
// do what brings them. One that was not announced, or that never comes, fails the test.
class Guion : public QObject {
public:
    Guion();
    ~Guion() override;

    Guion& Atencion(const QString& texto);
    Guion& Error(const QString& texto);
    // And hands over the cause that the box gives below its text.
    Guion& Error(const QString& texto, QString& causa);
    Guion& Pregunta(const QString& titulo, const QString& texto, QMessageBox::StandardButton respuesta);
    // Any box; a `texto` that ends in "*" only has to begin the box's.
    Guion& Caja(QMessageBox::Icon icono, const QString& titulo, const QString& texto,
                QMessageBox::StandardButton respuesta = QMessageBox::Ok);

    // `uso` works the dialog of that object name (or class name), which is cancelled if it stays open.
    // It may announce further boxes and dialogs.
    Guion& Dialogo(const QString& nombre, std::function<void(QWidget&)> uso);
    // The next file dialog answers this path; an empty one cancels it.
    Guion& Archivo(const QString& ruta);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct CajaEsperada {
        QMessageBox::Icon icono;
        QString titulo;
        QString texto;
        QMessageBox::StandardButton respuesta;
        QString* causa = nullptr;
    };
    struct DialogoEsperado {
        QString nombre;
        std::function<void(QWidget&)> uso;
    };

    void Contesta(QMessageBox& caja);
    void Usa(QDialog& dialogo);

    std::deque<CajaEsperada> cajas_;
    std::deque<DialogoEsperado> dialogos_;
};
