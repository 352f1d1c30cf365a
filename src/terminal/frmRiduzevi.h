#pragma once

#include <QLineEdit>
#include <QTimer>

#include "controls/Forma.h"
#include "core/Fila.h"
#include "platform/speech/Speaker.h"
#include "terminal/ProgramaDeFotos.h"
#include "terminal/Registro.h"

class CajasDeFallo;
class LectorHuellas;
class PanelArea;
class PanelAviso;
class PanelBarra;
class PanelCabecera;
class PanelPie;
class Rotulo;
class ServidorMovil;

// What the terminal speaks and takes photos with.
struct Perifericos {
    platform::Speaker::EngineFactory voz = platform::openSpanishEngine;
    QString programaDeFotos = RutaDelProgramaDeFotos();
};

// The clock terminal. Its texts, intervals and lateness limits are read once, when it opens.
class frmRiduzevi : public Forma {
    Q_OBJECT

public:
    explicit frmRiduzevi(const Perifericos& perifericos = {});

    // Registers whoever has this employee number or badge code and tells them how it went. Never throws.
    void ChecaEntrada(const QString& PsEntrada, Clave clave = Clave::NumeroOCredencial);
    // Only while speech is on.
    void Habla(const QString& texto);

    void done(int resultado) override;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void AbreServicioMovil();
    void Sueldos();
    void IniciaTemporizadores();
    void Redimensionar();
    void Configurar();

    void AlPulsarEnter();
    void Saluda(const Registro& registro);
    void MuestraAviso(const QString& PsAviso, std::chrono::seconds PiTiempo);
    void RechazaDesconocido();
    void AvisaNoGuardado();
    // The database could not even be read. Speech and photos are never the cause, so they stay on.
    void AvisaFallo(const QString& causa);

    // The modes with a finger, in frmRiduzeviHuellas.cpp.
    void IniciaHuellas();
    void ConectaLector();
    void AvisaSinLector(int codigo);
    void botonIdentify();
    void AvisaHuella(const QString& dicho, const QString& nombre, const QString& numero = {});
    void ChecaConHuella(const QString& codigo);
    void Releva(QDialog* dialogo, const QString& codigo);
    // `empleado` has the number that was typed, if anyone has it.
    bool HuellaCorrecta(const std::optional<Fila>& empleado);

    // Starts a full interval of tmrDatos.
    void ConservaDatos();
    void LimpiaDatos();
    void MarcaSegundo();

    // From back to front.
    PanelArea* const pnlArea;
    PanelBarra* const pnlBarra;
    PanelCabecera* const pnlCabecera;
    Rotulo* const pnlFecha;
    Rotulo* const lblMovil;
    PanelPie* const pnlPie;
    QLineEdit* const txtEntrada;
    PanelAviso* const pnlAviso;

    CajasDeFallo* const fallo_;
    QTimer* const tmrDatos;
    platform::Speaker* const vozVoz;
    ServidorMovil* const wsWeb;
    LectorHuellas* const GrFingerXCtrl1;
    const QString programaDeFotos_;
    // Nothing while they could not be read.
    std::optional<Tolerancias> mvSueldos;
    // Another code has cut the verification short; its owner would take the refusal for their own.
    bool relevado_ = false;
};

// Opens the one terminal window, or brings it to the front if it is open. It is deleted once closed.
frmRiduzevi* AbreTerminal();
