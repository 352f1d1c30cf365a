// The terminal's modes "TH", code and finger, and "H", finger alone.

#include <QApplication>

#include "core/ErroresLector.h"
#include "core/Globales.h"
#include "core/clsBDD.h"
#include "terminal/CajasDeFallo.h"
#include "terminal/MuestraImagenHuella.h"
#include "terminal/PanelPie.h"
#include "terminal/formMain.h"
#include "terminal/frmRiduzevi.h"

namespace {

std::optional<Fila> PrimerEmpleado(const QString& columna, const Valor& valor) {
    return clsBDD(gsConexion)
        .LeePrimera("SELECT cNumEmp, idHuella, iChecaConClave FROM PERSONAL WHERE " + columna +
                        " = ? ORDER BY idPersonal",
                    {valor});
}

// Whether that employee may register without a finger.
bool ChecaPermisoDeRegistro(const std::optional<Fila>& empleado) {
    return empleado && (*empleado)["iChecaConClave"].Entero() == 1;
}

}  // namespace

void frmRiduzevi::IniciaHuellas() {
    try {
        SincronizaHuellas();
    } catch (const std::runtime_error& error) {
        // Registering does not depend on it, and the next start tries again.
        qWarning("%s", error.what());
    }
    if (gsOpera != "H") return;
    ConectaLector();
    if (const int codigo = GrFingerXCtrl1->InicializaLector({}); codigo < -1) {
        // Once there is a screen to put the box on.
        QTimer::singleShot(0, this, [this, codigo] { AvisaSinLector(codigo); });
    }
}

void frmRiduzevi::ConectaLector() {
    connect(GrFingerXCtrl1, &LectorHuellas::sensorMissing, this, &frmRiduzevi::AvisaSinLector);
    connect(GrFingerXCtrl1, &LectorHuellas::fingerPlaced, this,
            [this] { pnlPie->Escribe("Scaneando...", "Dedo presionando"); });
    connect(GrFingerXCtrl1, &LectorHuellas::imageAcquired, this,
            [this](const QString&, const platform::RawImage& imagen) {
                MuestraImagenHuella(imagen, pnlPie->img);
                // Any quality will do; if there is no template at all, the search says so.
                GrFingerXCtrl1->ExtraePlantilla(imagen);
                botonIdentify();
            });
}

void frmRiduzevi::AvisaSinLector(int codigo) {
    pnlPie->Escribe("Error del escáner.", EscribeError(codigo));
    fallo_->MuestraError("Error al inicializar el escáner.");
    const auto retira = [this] {
        fallo_->Cierra();
        pnlPie->Escribe({});
    };
    connect(GrFingerXCtrl1, &LectorHuellas::sensorPlugged, this, retira, Qt::SingleShotConnection);
}

void frmRiduzevi::botonIdentify() {
    int puntaje = 0;
    const int numero = GrFingerXCtrl1->IdentificaHuella(puntaje);
    if (numero < 0) {
        return AvisaHuella("Error en el escáner de huellas", "Error del escáner.", QString::number(numero));
    }
    if (numero == 0) return AvisaHuella("Su huella no fue reconocida", "Su huella no fue reconocida.");

    pnlPie->Escribe("Huella identificada.");
    try {
        const auto empleado = PrimerEmpleado("idHuella", numero);
        empleado ? ChecaEntrada((*empleado)["cNumEmp"].Texto(), Clave::SoloNumero) : RechazaDesconocido();
    } catch (const std::runtime_error& error) {
        AvisaFallo(error.what());
    }
}

void frmRiduzevi::AvisaHuella(const QString& dicho, const QString& nombre, const QString& numero) {
    // The last employee's photo beside it would look like a success.
    pnlPie->imgFoto->clear();
    pnlPie->Escribe(nombre, numero);
    if (tmrDatos->isActive()) ConservaDatos();
    QApplication::beep();
    Habla(dicho);
}

void frmRiduzevi::ChecaConHuella(const QString& codigo) {
    if (auto* dialogo = findChild<formMain*>()) return Releva(dialogo, codigo);
    relevado_ = false;
    try {
        const auto empleado = PrimerEmpleado("cNumEmp", codigo);
        if (ChecaPermisoDeRegistro(empleado)) return ChecaEntrada(codigo, Clave::SoloNumero);
        if (gsOpera == "H") return;

        pnlPie->imgFoto->clear();
        pnlPie->Escribe("Por favor,", "Coloque su dedo sobre el escáner.");
        Habla("Por favor, coloque su dedo sobre el escaner");
        tmrDatos->stop();
        const QPointer viva = this;
        const bool correcta = HuellaCorrecta(empleado);
        if (!viva) return;
        ConservaDatos();
        if (correcta) return ChecaEntrada(codigo, Clave::SoloNumero);
        if (relevado_) return;
        pnlPie->Escribe("Su huella NO corresponde", "con su clave de empleado", pnlPie->pnlOtro->text());
        Habla("Su huella no corresponde a su clave de empleado");
    } catch (const std::runtime_error& error) {
        AvisaFallo(error.what());
    }
}

// Someone who walks away from the dialog must not hold up the queue: the next code takes its place.
void frmRiduzevi::Releva(QDialog* dialogo, const QString& codigo) {
    if (codigo.isEmpty()) return;
    relevado_ = true;
    // Queued, so that a finger that had already matched is registered first.
    connect(
        dialogo, &QObject::destroyed, this, [this, codigo] { ChecaConHuella(codigo); }, Qt::QueuedConnection);
    dialogo->reject();
}

bool frmRiduzevi::HuellaCorrecta(const std::optional<Fila>& empleado) {
    if (!empleado) {
        pnlPie->MuestraDesconocido();
        Habla("Usted no se encuentra registrado en el sistema");
        return false;
    }

    const QPointer viva = this;
    const Verificacion verificacion = PideVerificacion(this, (*empleado)["idHuella"].Entero(), txtEntrada);
    if (!viva || verificacion == Verificacion::kError) return false;
    if (verificacion == Verificacion::kCoincide) return true;
    if (relevado_) return false;

    const bool sinDedo = verificacion == Verificacion::kSinDedo;
    const QString motivo = sinDedo ? "Su huella no fue identificada" : "Su huella es diferente";
    if (sinDedo) QApplication::beep();
    pnlPie->Escribe(motivo, {}, "Verifique en las oficinas.");
    Habla(motivo);
    return false;
}
