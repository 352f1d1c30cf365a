/*
 * Builds the strip of filters and buttons above a report and reads the chosen values back. Each
 * Agrega call puts its piece at the right end of one horizontal layout, so the order of the calls
 * is the order on screen. AgregaListas has to come before AgregaFechas, which looks at cboDep to
 * choose its layout. Filtro needs the lists and Rango needs the dates, since both read the
 * controls without checking that they exist.
 */
#include "reports/PanelDeFiltros.h"

#include "controls/Listas.h"
#include "core/Globales.h"

using namespace platform;

PanelDeFiltros::PanelDeFiltros() : usrFrame("shaMenu") {
    BackColor(toColorNumber(Qt::white));
    fila_->setContentsMargins(QMargins() + twips(90));
    fila_->setSpacing(twips(75));
    // This stretch stays the last item and pushes the rest to the left. The Agrega methods count
    // on it when they insert at count() - 1.
    fila_->addStretch();
}

void PanelDeFiltros::AgregaListas() {
    cboDep = NuevoCombo("cboDep");
    cboSup = NuevoCombo("cboSup");
    cboDep->setMinimumWidth(twips(2850));
    auto* listas = new QGridLayout;
    listas->addWidget(NuevaEtiqueta(gsDepto + ":", "lblDepto"), 0, 0, Qt::AlignRight);
    listas->addWidget(cboDep, 0, 1);
    listas->addWidget(NuevaEtiqueta(gsSuperv + ":", "lblSup"), 1, 0, Qt::AlignRight);
    listas->addWidget(cboSup, 1, 1);
    // Inserting the layout makes the two combos children of the panel, which is all that
    // LlenaFiltros is given.
    Agrega(listas);
    LlenaFiltros(this);
}

void PanelDeFiltros::AgregaFechas(int diasAtras, QLayout* arriba) {
    dteInicio = NuevaFecha("dteInicio");
    dteFin = NuevaFecha("dteFin");
    // Both ends count, so 7 days back gives a range of 8 days and 0 gives today alone.
    dteInicio->setDate(dteFin->date().addDays(-diasAtras));

    // Beside the two lists they take a line each, unless the upper one is taken.
    const bool apiladas = cboDep && !arriba;
    auto* fechas = new QGridLayout;
    if (arriba) fechas->addLayout(arriba, 0, 0, 1, 4);
    const auto pon = [&](const QString& etiqueta, QDateEdit* fecha, int renglon, int columna) {
        fechas->addWidget(NuevaEtiqueta(etiqueta), renglon, columna, Qt::AlignRight);
        fechas->addWidget(fecha, renglon, columna + 1);
    };
    pon("Desde el:", dteInicio, arriba ? 1 : 0, 0);
    // With lists and nothing above, the end date goes to row 1, column 0, under the start. With
    // lists and `arriba`, both dates share row 1 and this one starts at column 2.
    pon("Hasta el:", dteFin, cboDep ? 1 : 0, apiladas ? 0 : 2);
    Agrega(fechas);
}

void PanelDeFiltros::Agrega(QWidget* control) {
    fila_->insertWidget(fila_->count() - 1, control);
}

void PanelDeFiltros::Agrega(QLayout* grupo) {
    fila_->insertLayout(fila_->count() - 1, grupo);
    // The count has grown by one with the layout, so the gap lands between the new group and the
    // stretch.
    fila_->insertSpacing(fila_->count() - 1, twips(75));
}

QPushButton* PanelDeFiltros::AgregaBoton(const QString& nombre, const QString& icono, const QString& ayuda) {
    QPushButton* boton = NuevoBotonConImagen(nombre, icono, ayuda);
    Agrega(boton);
    return boton;
}

QPushButton* PanelDeFiltros::AgregaBuscar() {
    return AgregaBoton("cmdBuscar", "buscar",
                       "Realiza la búsqueda de asistencias y retardos en las fechas dadas.");
}

QPushButton* PanelDeFiltros::AgregaExportar() {
    return AgregaBoton("cmdExportar", "guardar", "Guarda los datos reportados en un archivo.");
}

QPushButton* PanelDeFiltros::AgregaImprimir() {
    return AgregaBoton("cmdImprimir", "imprimir", "Imprime el reporte obtenido.");
}

FiltroDePlantilla PanelDeFiltros::Filtro() const {
    return {.idDepto = cboDep->currentData().toInt(), .idSupervisor = cboSup->currentData().toInt()};
}

RangoDeDias PanelDeFiltros::Rango() const {
    return {dteInicio->date(), dteFin->date()};
}

// The new body becomes the parent of the panel and of `contenido`, but has no parent itself, so
// the caller has to take it. The stretch of 1 gives the spare height to `contenido`.
QWidget* PanelDeFiltros::Sobre(QWidget* contenido) {
    auto* cuerpo = new QWidget;
    auto* columna = new QVBoxLayout(cuerpo);
    columna->setContentsMargins({});
    columna->addWidget(this);
    columna->addWidget(contenido, 1);
    return cuerpo;
}
