#pragma once

#include <QLabel>
#include <QPointer>

#include "controls/Forma.h"
#include "core/Huellas.h"
#include "core/LectorHuellas.h"

// The fingerprint dialog. It takes its request from gsParametro and leaves its answer there when it closes:
//
//   request       it                                  answer
//   ""            identifies the finger               its template's number, or "0"
//   "12"          compares it with template 12        "1" or "0"
//   "AGREGAR"     stores it, unless it is stored      "+,<number>" or "=,<number>"
//   "AGREGAR-12"  the same, overlooking template 12   the same
//
// A failure answers "ERROR,<text>", and closing it before any finger "". The two functions below speak this
// protocol for their callers.
class formMain : public Forma {
    Q_OBJECT

public:
    explicit formMain(QWidget* padre = nullptr);

    // The finger behind an answer "+" or "=".
    const std::optional<HuellaLeida>& Enrolada() const { return enrolada_; }

    // From now on every key but Escape goes to that box, although the dialog is modal.
    void CedeTeclado(QWidget* entrada) { entrada_ = entrada; }

    void done(int resultado) override;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    enum class Modo { kIdentificar, kVerificar, kAgregar };
    struct Peticion {
        Modo modo;
        LectorHuellas::Busqueda busqueda;
    };
    static Peticion LeePeticion(const QString& texto);

    void ArmaControles();
    void ConectaLector();
    void ImagenAdquirida(const platform::RawImage& imagen);
    void CierraSiTermino();

    // Whether the template is good enough to go on with.
    bool botonExtract(const platform::RawImage& imagen);
    void botonIdentify();
    void Agrega(int encontrada);

    void MuestraMensaje(const QString& primero, const QString& segundo = {});
    void MuestraCalidad(const QColor& luz, const QString& texto);
    void Concluye(const QString& respuesta, const QString& primero, const QString& segundo = {});

    const Peticion peticion_;
    LectorHuellas* const GrFingerXCtrl1;
    QLabel* const lblMensaje1;
    QLabel* const lblMensaje2;
    QLabel* const img;
    QLabel* const shaCalidad;
    QLabel* const lblCalidad;

    QPointer<QWidget> entrada_;
    QString respuesta_;
    std::optional<HuellaLeida> enrolada_;
    bool terminada_ = false;
    bool dedoPuesto_ = false;
    // A quality box is waiting for the person.
    bool ocupada_ = false;
};

// Asks for a finger to enrol in place of template `actual` (0 for none), which is left as it is. Nothing when
// the person gave up or it failed, which the dialog has then shown. Follow the save with ConfirmaHuella.
std::optional<HuellaLeida> PideHuella(QWidget* padre, int actual);

enum class Verificacion { kCoincide, kDiferente, kSinDedo, kError };
// Asks for a finger, of whatever quality, and compares it with that template. What is typed or scanned
// meanwhile goes to `entrada`.
Verificacion PideVerificacion(QWidget* padre, int idHuella, QWidget* entrada);
