#include "payroll/frmRepPagos.h"

#include <QGridLayout>
#include <QHeaderView>

#include "controls/Cajas.h"
#include "controls/Controles.h"
#include "controls/Ocupado.h"
#include "controls/usrTitulo.h"
#include "core/Carpeta.h"
#include "payroll/ArchivoDeCorte.h"
#include "payroll/Cierre.h"
#include "payroll/RejillaDePago.h"
#include "platform/files/Files.h"
#include "platform/widgets/Look.h"

using namespace platform;

namespace {

constexpr int kColumnaDeClave = 3;

// Of any text, so that a file that was renamed can still be opened.
QStringList RenglonDeCorte(const QString& clave) {
    const auto fecha = [&](int desde) {
        return clave.mid(desde + 4, 2) + '/' + clave.mid(desde + 2, 2) + "/20" + clave.mid(desde, 2);
    };
    const FormaPago forma = LeeFormaPago(clave.left(1));
    return {fecha(1), fecha(7), forma == FormaPago::kOtra ? clave.left(1) : Nombre(forma), clave};
}

}  // namespace

frmRepPagos::frmRepPagos()
    : Forma("frmRepPagos", "Consulta de cortes."),
      sprCorte(new Grid("sprCorte", {{"Inicio", 10}, {"Fin", 10}, {"Forma pago", 9.12}, {"", 0}})),
      webRep(new Browser("webRep")),
      sprRep(NuevaRejillaDePago()) {
    Dimensiona(16200, 7800, kAjustable);
    Coloca(0, 100);
    Arma(new usrTitulo("titulo", "Consulta de Periodos Pagados.", "Cortes de pagos realizados a empleados.",
                       "periodos"),
         Cuerpo(), nullptr);
    sprRep->setHeader(9, "Faltas por retardos");
    sprRep->setHeader(15, "Horas de retardos");
    sprRep->setHeader(22, "Sueldos por horas checadas");
    webRep->navigate(Ruta("vacia.htm"));
    ListaCortes();
    connect(sprCorte, &Grid::clicked, this, &frmRepPagos::MuestraCorte);
    connect(sprCorte, &Grid::activated, this, &frmRepPagos::MuestraCorte);
}

QWidget* frmRepPagos::Cuerpo() {
    QLabel* etiqueta = EnNegritas(NuevaEtiqueta("Mostrar la información del corte:"));
    sprCorte->verticalHeader()->show();
    sprCorte->horizontalHeader()->setStretchLastSection(true);
    sprCorte->setFixedWidth(twips(4500));

    auto* cuerpo = new QWidget;
    auto* rejilla = new QGridLayout(cuerpo);
    rejilla->setContentsMargins({});
    rejilla->addWidget(etiqueta, 0, 0);
    rejilla->addWidget(sprCorte, 1, 0);
    rejilla->addWidget(webRep, 0, 1, 2, 1);
    rejilla->addWidget(sprRep, 2, 0, 1, 2);
    rejilla->setRowStretch(1, 1);
    rejilla->setRowStretch(2, 1);
    return cuerpo;
}

void frmRepPagos::ListaCortes() {
    ResuelveCierresInterrumpidos();
    std::vector<QStringList> renglones;
    for (const QString& clave : CortesArchivados()) renglones.push_back(RenglonDeCorte(clave));
    sprCorte->cells().setRows(std::move(renglones));
    // The highlight is for the period on show.
    sprCorte->clearSelection();
}

void frmRepPagos::MuestraCorte(const QModelIndex& celda) {
    const ArchivoDeCorte archivo(sprCorte->text(celda.row(), kColumnaDeClave));
    webRep->navigate(archivo.RutaRecibos());
    sprRep->cells().setRows({});
    Intenta(this, "No se logró mostrar los datos del corte.", [&] {
        const Ocupado ocupado;
        MuestraCSVDePago(*sprRep, readFile(archivo.RutaDatos()));
    });
}
