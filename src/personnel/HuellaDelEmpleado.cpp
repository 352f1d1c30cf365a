/*
 * Keeps two templates apart: the one stored with the employee (guardada_) and the one read in this
 * dialog (leida_), which takes precedence in Numero. Lee fills leida_ after checking that nobody
 * else holds the finger. The owner then calls VerificaQueSigaLibre while saving and Confirma
 * afterwards, or Descarta if the employee is not saved.
 */
#include "personnel/HuellaDelEmpleado.h"

#include "controls/Cajas.h"
#include "core/Carpeta.h"
#include "core/Fallo.h"
#include "core/Globales.h"
#include "core/clsBDD.h"
#include "platform/widgets/Look.h"
#include "terminal/Cuadro.h"
#include "terminal/formMain.h"

HuellaDelEmpleado::HuellaDelEmpleado(int idPersonal) : idPersonal_(idPersonal) {
    setObjectName("cmdHuella");
    // Otherwise Enter in the dialog could press this button and ask for a finger.
    setAutoDefault(false);
    setFixedSize(platform::twips(1215, 855));
    setIconSize(size() - QSize(8, 8));
    setToolTip("Especifica o actualiza la huella digital de la persona.");
    Pinta();
    connect(this, &QPushButton::clicked, this,
            [this] { Intenta(this, "No se logró registrar la huella.", [this] { Lee(); }); });
}

void HuellaDelEmpleado::Muestra(int idHuella) {
    guardada_ = idHuella;
    Pinta();
}

// Repeats the check made in Lee, because another workstation may have saved the same finger in
// between.
void HuellaDelEmpleado::VerificaQueSigaLibre(clsBDD& bdd) const {
    if (!leida_) return;
    if (const QString motivo = Impedimento(bdd, leida_->numero); !motivo.isEmpty()) throw Fallo(motivo);
}

// The key comes as an argument because idPersonal_ is fixed at construction, and is 0 for a new
// employee.
void HuellaDelEmpleado::Confirma(int idPersonal) const {
    if (leida_) ConfirmaHuella(idPersonal, *leida_, guardada_);
}

void HuellaDelEmpleado::Descarta() const {
    if (leida_ && leida_->nueva) DescartaHuella(leida_->numero);
}

void HuellaDelEmpleado::Lee() {
    const std::optional<HuellaLeida> huella = PideHuella(window(), Numero());
    // No reading: the template held so far stays.
    if (!huella) return;
    clsBDD bdd(gsConexion);
    if (const QString motivo = Impedimento(bdd, huella->numero); !motivo.isEmpty()) {
        return AtencionConPitido(this, motivo);
    }
    // An earlier reading of the same finger would match first at the terminal, and name nobody.
    if (leida_) DescartaHuella(leida_->numero);
    leida_ = huella;
    Pinta();
}

void HuellaDelEmpleado::Pinta() {
    const bool tiene = Numero() > 0;
    const QPixmap imagen = LeeImagen(kCarpetaCredenciales, tiene ? "huellaP.gif" : "huellaN.gif");
    setAccessibleName(tiene ? "Con huella" : "Sin huella");
    setIcon(imagen);
    // Without the image file the button says in words what the icon would have shown.
    setText(imagen.isNull() ? accessibleName() : QString());
}

// The employee's own row is left out, so reading their stored finger again is no obstacle.
QString HuellaDelEmpleado::Impedimento(clsBDD& bdd, int idHuella) const {
    const auto otro = bdd.LeePrimera(
        "SELECT cNombre, cApellidos, cNumEmp FROM PERSONAL WHERE idHuella = ? AND idPersonal <> ?",
        {idHuella, idPersonal_});
    if (!otro) return {};
    return QString("Esa huella ya pertenece a %1 %2 (núm. %3).")
        .arg((*otro)[0].Texto(), (*otro)[1].Texto(), (*otro)[2].Texto());
}
