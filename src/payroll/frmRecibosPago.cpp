#include "payroll/frmRecibosPago.h"

#include <QLayout>

#include "controls/Cajas.h"
#include "controls/Controles.h"
#include "controls/Ocupado.h"
#include "controls/PanelReporte.h"
#include "core/Carpeta.h"
#include "core/Globales.h"
#include "payroll/Cierre.h"
#include "platform/files/Files.h"

namespace {

OpcionesDeRecibos LeeOpciones(const QString& parametro) {
    const auto impreso = PeriodoDePago::Lee(parametro);
    const qint64 porPagina = LeeMoneda(parametro.section(',', 4)).value_or(Moneda()).Redondeada(0).Entero();
    return {impreso.inicio, impreso.fin, static_cast<int>(std::clamp<qint64>(porPagina, 1, INT_MAX))};
}

QString RutaDeLaPagina() {
    return Ruta(kCarpetaRecibos + "/REC.htm");
}

Recibos EscribeRecibos(const Nomina& nomina, const OpcionesDeRecibos& opciones) {
    const Ocupado ocupado;
    Recibos recibos = GeneraRecibos(nomina, opciones);
    platform::makeFolder(Ruta(kCarpetaRecibos));
    recibos.pagina.Guarda(RutaDeLaPagina());
    return recibos;
}

}  // namespace

frmRecibosPago::frmRecibosPago(const Nomina& nomina, QWidget* padre)
    : Forma("frmRecibosPago", "Recibos de pago.", padre),
      nomina_(nomina),
      recibos_(EscribeRecibos(nomina, LeeOpciones(gsParametro))),
      panel_(new PanelReporte("Imprimir recibos y cerrar periodo.")) {
    Dimensiona(11505, 6495, kAjustable);
    Arma(nullptr, panel_, nullptr);
    layout()->addWidget(NuevaEtiquetaOculta(nomina.periodo.ClaveCorte(), "lblClave"));
    connect(panel_->cmdImprimir, &QPushButton::clicked, this, &frmRecibosPago::cmdImprimir_Click);
    connect(panel_, &PanelReporte::ImpresionTerminada, this, &frmRecibosPago::AlTerminarDeImprimir);
    // Not read back from the file, which another workstation may already have replaced.
    panel_->webRep->navigate({RutaDeLaPagina(), recibos_.pagina.Bytes()});
}

void frmRecibosPago::cmdImprimir_Click() {
    if (!Pregunta(this, "Cerrar periodo",
                  "Al imprimir los recibos se dará por cerrado este periodo de pago.\r\n"
                  "¿Desea imprimir y cerrar su periodo?")) {
        return Atencion(
            this, "El periodo continua activo y puede seguir modificando registros, bonos o descuentos.");
    }
    gsParametro = Cierra() ? kPeriodoCerrado : QString();
    if (gsParametro.isEmpty()) return;
    panel_->cmdImprimir->setEnabled(false);
    panel_->webRep->print();
}

bool frmRecibosPago::Cierra() {
    try {
        const Ocupado ocupado;
        CierraPeriodo(nomina_, recibos_);
        return true;
    } catch (const std::exception& error) {
        AtencionConPitido(this,
                          "Ocurrio un error al aplicar los descuentos, el corte no pudo ser efectuado.");
        MuestraError(this, QString("El error fue: \r\n") + error.what());
        return false;
    }
}

void frmRecibosPago::AlTerminarDeImprimir() {
    Atencion(this, "El periodo se ha cerrado correctamente.", "Periodo cerrado");
    accept();
}

void frmRecibosPago::done(int resultado) {
    // Closing would cut the printing short; the window closes by itself when that ends.
    if (!panel_->webRep->isPrinting()) Forma::done(resultado);
}
