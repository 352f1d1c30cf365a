/*
 * Keeps the employees in plantilla_ and shows them in a grid whose row n is plantilla_[n] and
 * whose column 0 is the check box. The ticks live in the grid's model, and Marcados turns them
 * back into employees through that shared row number. Anything that changes the order or number of
 * rows on one side alone would make it return the wrong people.
 */
#include "controls/ListaDeEmpleados.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>

#include "controls/Controles.h"
#include "core/Globales.h"
#include "core/clsBDD.h"

using namespace platform;

namespace {

// The check box comes first, so grid column n shows columnas_[n - 1]; Muestra subtracts that 1.
std::vector<GridColumn> ColumnasDeRejilla(const std::vector<ListaDeEmpleados::Columna>& columnas) {
    std::vector<GridColumn> todas{{.header = " ", .width = 2.25, .checkBox = true}};
    for (const auto& columna : columnas) todas.push_back({columna.encabezado, columna.ancho});
    return todas;
}

QString Texto(const EmpleadoListado& empleado, ListaDeEmpleados::Dato dato) {
    switch (dato) {
        case ListaDeEmpleados::kNumero: return empleado.numero;
        case ListaDeEmpleados::kNombre: return empleado.nombre;
        case ListaDeEmpleados::kDepto: return empleado.depto;
        case ListaDeEmpleados::kSupervisor: return empleado.supervisor;
        case ListaDeEmpleados::kIdPersonal: return QString::number(empleado.idPersonal);
    }
    return {};
}

}  // namespace

ListaDeEmpleados::ListaDeEmpleados()
    : ListaDeEmpleados(
          {{kNumero, "No. Empleado", 11.75}, {kNombre, "Nombre", 38.35}, {kIdPersonal, "IDE", 0}}) {}

// The base class is initialised first, so the grid's columns are built from `columnas` before it
// is moved into columnas_.
ListaDeEmpleados::ListaDeEmpleados(std::vector<Columna> columnas)
    : Grid("sprEmp", ColumnasDeRejilla(columnas)), columnas_(std::move(columnas)) {
    horizontalHeader()->setStretchLastSection(true);
}

void ListaDeEmpleados::Muestra(Plantilla plantilla) {
    // The old rows go before plantilla_ changes, so that no old row number is used on a list that
    // may be shorter.
    cells().setRows({});
    plantilla_ = std::move(plantilla);
    cells().setRows(static_cast<int>(plantilla_.size()), [this](int renglon, int columna) {
        return columna == 0 ? GridCell() : GridCell{Texto(plantilla_[renglon], columnas_[columna - 1].dato)};
    });
}

void ListaDeEmpleados::Carga(const FiltroDePlantilla& filtro) {
    // Emptied before connecting and reading, so that a throw from either cannot leave the previous
    // people on show.
    Muestra({});
    clsBDD bdd(gsConexion);
    Muestra(LeePlantilla(bdd, filtro));
}

Plantilla ListaDeEmpleados::Marcados() const {
    Plantilla marcados;
    for (int renglon = 0; renglon < rowCount(); ++renglon) {
        if (cells().isChecked(renglon)) marcados.push_back(plantilla_[renglon]);
    }
    return marcados;
}

QWidget* ListaDeEmpleados::ConEncabezado() {
    QLabel* titulo = EnNegritas(NuevaEtiqueta("Para el siguiente personal:", "Label1"));
    auto* chkTodos = Nuevo<QCheckBox>("chkTodos", "Seleccionar todo el personal listado.");
    // This goes one way: chkTodos sets or clears every row, but ticking rows one by one does not
    // alter chkTodos.
    connect(chkTodos, &QCheckBox::toggled, &cells(), &GridModel::setAllChecked);

    auto* panel = new QWidget;
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins({});
    rejilla->addWidget(titulo, 0, 0);
    rejilla->addWidget(chkTodos, 0, 1, Qt::AlignRight);
    // The layout makes this list a child of the panel, which deletes it along with itself. The
    // panel has no parent yet, so the caller must give it one or own it.
    rejilla->addWidget(this, 1, 0, 1, 2);
    return panel;
}

void ListaDeEmpleados::keyPressEvent(QKeyEvent* evento) {
    // The space bar ticks the row whichever of its cells was clicked last.
    if (evento->key() != Qt::Key_Space || activeRow() < 0) return Grid::keyPressEvent(evento);
    cells().setChecked(activeRow(), !cells().isChecked(activeRow()));
}
