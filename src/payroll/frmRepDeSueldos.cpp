#include "payroll/frmRepDeSueldos.h"

#include <QBoxLayout>

#include "controls/Cajas.h"
#include "controls/Controles.h"
#include "controls/ExportaRejilla.h"
#include "controls/ImprimeRejilla.h"
#include "controls/Ocupado.h"
#include "controls/usrFrame.h"
#include "controls/usrTitulo.h"
#include "core/Fechas.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "payroll/RejillaDePago.h"
#include "payroll/frmImpRecibos.h"
#include "payroll/frmRecibosPago.h"

namespace {

Nomina GeneraReporteSueldos(const QString& parametro) {
    const Ocupado ocupado;
    std::vector<int> idsPersonal;
    for (const QString& id : Separa(parametro.section(',', 3), ",")) idsPersonal.push_back(id.toInt());
    return CalculaNomina(PeriodoDePago::Lee(parametro), idsPersonal);
}

}  // namespace

frmRepDeSueldos::frmRepDeSueldos()
    : Forma("frmRepDeSueldos", "Cálculo de sueldos a pagar."),
      nomina_(GeneraReporteSueldos(gsParametro)),
      sprRep(NuevaRejillaDePago()) {
    Dimensiona(10845, 6345, kAjustable);
    Coloca(60, 450);
    auto* cuerpo = new QWidget;
    auto* columna = new QVBoxLayout(cuerpo);
    columna->setContentsMargins({});
    columna->addWidget(Herramientas());
    columna->addWidget(sprRep, 1);
    Arma(new usrTitulo("titulo", "Cálculo de sueldos a pagar.", Subtitulo(), "sueldos"), cuerpo, nullptr);

    LlenaRejillaDePago(sprRep->cells(), nomina_);
    AjustaRejillaDePago(*sprRep);
}

QWidget* frmRepDeSueldos::Herramientas() {
    auto* fraTool = new usrFrame("fraTool");
    fraTool->BackColor(0xFFFFFF);
    auto* fila = new QHBoxLayout(fraTool);
    fila->setContentsMargins(QMargins() + platform::twips(60));
    const auto boton = [&](const QString& nombre, const QString& icono, const QString& ayuda, auto alPulsar) {
        QPushButton* nuevo = NuevoBotonConImagen(nombre, icono, ayuda);
        connect(nuevo, &QPushButton::clicked, this, alPulsar);
        fila->addWidget(nuevo);
        return nuevo;
    };
    boton("cmdExportar", "guardar", "Exporta a archivo de texto.", &frmRepDeSueldos::cmdExportar_Click);
    boton("cmdImprimir", "imprimir", "Imprime los resultados.", &frmRepDeSueldos::cmdImprimir_Click);
    QPushButton* cmdEdoCta =
        boton("cmdEdoCta", "periodos", "Generar recibos de pago.", &frmRepDeSueldos::cmdEdoCta_Click);
    if (nomina_.totales.neto == Moneda()) cmdEdoCta->hide();
    fila->addStretch();

    const PeriodoDePago& periodo = nomina_.periodo;
    fila->addWidget(NuevaEtiquetaOculta(FormatoFecha(periodo.inicio), "lblInicio"));
    fila->addWidget(NuevaEtiquetaOculta(FormatoFecha(periodo.fin), "lblFin"));
    fila->addWidget(NuevaEtiquetaOculta(Letra(periodo.forma), "lblFormaPago"));
    return fraTool;
}

QString frmRepDeSueldos::Subtitulo() const {
    const PeriodoDePago& periodo = nomina_.periodo;
    return QString("Del %1 al %2 se paga %3")
        .arg(FormatoFecha(periodo.inicio), FormatoFecha(periodo.fin), Frecuencia(periodo.forma));
}

void frmRepDeSueldos::cmdExportar_Click() {
    ExportaCSV(this, [this] { return CSVDePago(nomina_, Subtitulo()); });
}

void frmRepDeSueldos::cmdImprimir_Click() {
    ImprimeRejilla(this, *sprRep,
                   {.trabajo = "Reporte de sueldos.",
                    .encabezado = "/l" + SinCodigos(gsEmpresa) + "/cReporte de Sueldos/rPagina #/p/n",
                    .columnasRepetidas = 2});
}

void frmRepDeSueldos::cmdEdoCta_Click() {
    gsParametro = nomina_.periodo.Texto();
    frmImpRecibos(this).exec();
    if (gsParametro.isEmpty()) return;

    std::optional<frmRecibosPago> recibos;
    if (!Intenta(this, "No se lograron generar los recibos.", [&] { recibos.emplace(nomina_, this); }))
        return;
    recibos->exec();
    if (gsParametro == kPeriodoCerrado) close();
}
