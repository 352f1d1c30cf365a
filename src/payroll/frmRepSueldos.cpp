#include "payroll/frmRepSueldos.h"

#include <QGridLayout>

#include "controls/Controles.h"
#include "controls/Escritorio.h"
#include "controls/ListaDeEmpleados.h"
#include "controls/usrCombo.h"
#include "controls/usrFrame.h"
#include "controls/usrTitulo.h"
#include "core/Configuracion.h"
#include "core/Fechas.h"
#include "core/Globales.h"
#include "core/Reloj.h"
#include "payroll/frmRepDeSueldos.h"

namespace {

struct FormaOfrecida {
    FormaPago forma;
    const char* lapso;
    int diasMinimos;
    int diasMaximos;
};

constexpr FormaOfrecida kOfrecidas[]{{FormaPago::kSemanal, "una semana", 7, 7},
                                     {FormaPago::kQuincenal, "una quincena", 14, 16},
                                     {FormaPago::kMensual, "un mes", 28, 31}};

QDate InicioPropuesto(QWidget* forma) {
    const QString configurado = DameConfig("UFPAGO").trimmed();
    if (const QDate dia = LeeFecha(configurado); dia.isValid()) return dia;
    if (!configurado.isEmpty()) {
        Atencion(forma, QString("La fecha de inicio configurada (UFPAGO) no es válida: \"%1\".\r\n"
                                "Se propone el primer día del mes.")
                            .arg(configurado));
    }
    const QDate hoy = Hoy();
    return hoy.addDays(1 - hoy.day());
}

}  // namespace

frmRepSueldos::frmRepSueldos()
    : Forma("frmRepSueldos", "Sueldos a pagar."),
      dteInicio(NuevaFecha("dteInicio")),
      dteFin(NuevaFecha("dteFin")),
      cboFormaPago(new usrCombo("cboFormaPago")),
      sprEmp(new ListaDeEmpleados) {
    Dimensiona(7035, 5955, kAjustable);
    auto* cuerpo = new QWidget;
    auto* columna = new QVBoxLayout(cuerpo);
    columna->setContentsMargins({});
    columna->addWidget(Menu());
    columna->addWidget(sprEmp->ConEncabezado(), 1);
    Arma(new usrTitulo("titulo", "Sueldos a pagar.", "Sueldos a pagar.", "sueldos"), cuerpo, nullptr);

    dteInicio->setDate(InicioPropuesto(this));
    dteFin->setDate(Hoy().addDays(-1));
    for (const FormaOfrecida& ofrecida : kOfrecidas) {
        cboFormaPago->AddItem(Nombre(ofrecida.forma), Letra(ofrecida.forma));
    }
    cboFormaPago->ListIndex(0);
    ListaEmpleados();
    connect(cboFormaPago, &usrCombo::Click, this,
            [this] { Intenta(this, kFalloAlLeer, [this] { ListaEmpleados(); }); });
}

QWidget* frmRepSueldos::Menu() {
    QPushButton* cmdBuscar = NuevoBotonConImagen("cmdBuscar", "buscar", "Calcula los sueldos a pagar.");
    connect(cmdBuscar, &QPushButton::clicked, this, &frmRepSueldos::cmdBuscar_Click);

    auto* shaMenu = new usrFrame("shaMenu");
    shaMenu->BackColor(0xFFFFFF);
    auto* rejilla = new QGridLayout(shaMenu);
    rejilla->setVerticalSpacing(platform::twips(30));
    const std::pair<const char*, QWidget*> campos[]{
        {"Desde el:", dteInicio}, {"Hasta el:", dteFin}, {"Personal con forma de pago:", cboFormaPago}};
    int columna = 0;
    for (const auto& [etiqueta, control] : campos) {
        rejilla->addWidget(NuevaEtiqueta(etiqueta), 0, columna);
        rejilla->addWidget(control, 1, columna++);
    }
    rejilla->addWidget(cmdBuscar, 0, columna, 2, 1);
    rejilla->setColumnStretch(columna + 1, 1);
    return shaMenu;
}

void frmRepSueldos::ListaEmpleados() {
    sprEmp->Carga({.formaPago = cboFormaPago->Value().toString()});
}

void frmRepSueldos::cmdBuscar_Click() {
    const FormaOfrecida& ofrecida = kOfrecidas[cboFormaPago->ListIndex()];
    const PeriodoDePago periodo{dteInicio->date(), dteFin->date(), ofrecida.forma};
    const qint64 dias = periodo.inicio.daysTo(periodo.fin) + 1;
    if (dias < ofrecida.diasMinimos || dias > ofrecida.diasMaximos) {
        Atencion(this,
                 QString("Su periodo en días no parece coincidir con %1.\r\nEl reporte se generará pero "
                         "los datos calculados podrían no coincidir de manera exacta por la diferencia "
                         "de dias.")
                     .arg(ofrecida.lapso));
    }
    gsParametro = periodo.Texto();
    for (const EmpleadoListado& empleado : sprEmp->Marcados()) {
        gsParametro += ',' + QString::number(empleado.idPersonal);
    }
    AbreHija<frmRepDeSueldos>();
}
