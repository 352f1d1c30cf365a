/*
 * Searches the registrations, shows them in a grid with their photos, and lets an administrator
 * add, correct or delete them. cmdBuscar_Click turns the filters into a ListaDeRegistros, from
 * which the grid asks its texts cell by cell. The other commands find their row through
 * LlaveActiva, which reads the key back from the grid. An accepted dialog or a deletion runs the
 * search again, so the grid shows what is stored. The dialog learns what to do from the global
 * gsParametro.
 */
#include "reports/frmRepRegistro.h"

#include <QApplication>
#include <QHeaderView>
#include <QImageReader>

#include "controls/Cajas.h"
#include "controls/ExportaRejilla.h"
#include "controls/ImprimeRejilla.h"
#include "core/Carpeta.h"
#include "core/Globales.h"
#include "platform/files/Files.h"
#include "reports/ListaDeRegistros.h"
#include "reports/frmABCReg.h"
#include "reports/frmFoto.h"

using namespace platform;

namespace {

// Empty when there is none. The folder is far too big to list, so each spelling of the name is tried.
QPixmap FotoDelRegistro(int idRegistro) {
    const QString sinExtension = QString("%1/%2.").arg(Ruta(kCarpetaWebcam)).arg(idRegistro);
    // These are the eight ways to write three letters in upper or lower case. The first file that
    // decodes as an image wins; one that cannot be read is passed over and the next spelling is
    // tried.
    for (const char* extension : {"jpg", "JPG", "Jpg", "jPg", "jpG", "JPg", "JpG", "jPG"}) {
        const std::unique_ptr<QFile> archivo = platform::openFile(sinExtension + extension);
        if (const QImage foto = QImageReader(archivo.get()).read(); !foto.isNull())
            return QPixmap::fromImage(foto);
    }
    return {};
}

}  // namespace

frmRepRegistro::frmRepRegistro()
    : FormaDeReporte({.nombre = "frmRepRegistro",
                      .leyenda = "Registro de entradas del día.",
                      .titulo = "Registro de entradas del día.",
                      .subtitulo = "Lista los registros de entradas y salidas efectuados.",
                      .icono = "registros"},
                     {14715, 6060}),
      grdDatos(new Grid("grdDatos", ListaDeRegistros::Columnas(), this)) {
    // Filters before buttons, because the panel fills from left to right in the order of the
    // calls.
    ArmaFiltros();
    ArmaBotones();
    Presenta(grdDatos);

    grdDatos->setPixelsPerUnit(6.5);
    grdDatos->horizontalHeader()->setStretchLastSection(true);
    grdDatos->onDoubleClick([this] { cmdModificar_Click(); });
    // A search selects its first row from none; the photo changes only when the user picks a row.
    connect(grdDatos->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&, const QModelIndex& anterior) {
                if (anterior.isValid()) MuestraFoto();
            });
    // Pressing the row that is already current does not change it, so this is how the photo of the
    // row selected by a search gets shown.
    connect(grdDatos, &QAbstractItemView::pressed, this, &frmRepRegistro::MuestraFoto);
}

void frmRepRegistro::ArmaFiltros() {
    shaMenu->AgregaListas();

    txtNombre = NuevaCaja("txtNombre");
    txtNombre->setToolTip("Nombre de la persona.");
    txtNumEmp = NuevaCaja("txtNumEmp");
    txtNumEmp->setToolTip("Número de empleado.");
    txtNumEmp->setFixedWidth(twips(975));
    auto* persona = new QHBoxLayout;
    persona->addWidget(NuevaEtiqueta("Nombre:"));
    persona->addWidget(txtNombre);
    persona->addWidget(txtNumEmp);
    // The range starts as today alone. The name and number boxes take the line above, so the two
    // dates sit side by side below them.
    shaMenu->AgregaFechas(0, persona);

    imgFoto = NuevoCuadroDeFoto();
    imgFoto->setFixedSize(twips(1095, 795));
    imgFoto->setToolTip("Doble clic para ver la fotografía en grande.");
    // A QLabel has no signal for a double click, so eventFilter watches for it.
    imgFoto->installEventFilter(this);
    shaMenu->Agrega(imgFoto);
}

void frmRepRegistro::ArmaBotones() {
    const auto alPulsar = [this](QPushButton* boton, void (frmRepRegistro::*orden)()) {
        connect(boton, &QPushButton::clicked, this, orden);
    };
    alPulsar(shaMenu->AgregaBuscar(), &frmRepRegistro::cmdBuscar_Click);
    alPulsar(shaMenu->AgregaBoton("cmdNuevo", "agregar", "Agrega un nuevo registro de entrada o salida."),
             &frmRepRegistro::cmdNuevo_Click);
    alPulsar(shaMenu->AgregaBoton("cmdModificar", "modificar", "Modifica un registro de entrada o salida."),
             &frmRepRegistro::cmdModificar_Click);
    alPulsar(shaMenu->AgregaBoton("cmdEliminar", "eliminar", "Elimina el registro de la entrada o salida."),
             &frmRepRegistro::cmdEliminar_Click);
    alPulsar(shaMenu->AgregaExportar(), &frmRepRegistro::cmdExportar_Click);
    alPulsar(shaMenu->AgregaImprimir(), &frmRepRegistro::cmdImprimir_Click);
}

// Also runs after a registration is accepted or deleted, with whatever the filters hold at that
// moment.
void frmRepRegistro::cmdBuscar_Click() {
    const FiltroDePlantilla grupo = shaMenu->Filtro();
    const FiltroDeRegistros filtro{shaMenu->Rango(), grupo.idDepto, grupo.idSupervisor, txtNumEmp->text(),
                                   txtNombre->text()};
    // Emptied before reading, so that a failed search does not leave the earlier results under the
    // new filters.
    grdDatos->cells().setRows({});
    const bool leidos = Consulta([&] {
        const auto lista = std::make_shared<const ListaDeRegistros>(filtro);
        // The function keeps its own share of the list, which therefore lives on after this method
        // returns, for as long as the grid holds the function.
        grdDatos->cells().setRows(lista->Renglones(), [lista](int renglon, int columna) {
            return GridCell{lista->Texto(renglon, columna)};
        });
    });
    // The beep means that the read went well and found nothing; a failed read does not sound it.
    if (leidos && grdDatos->rowCount() == 0) QApplication::beep();
}

// Gives 0 when no row is active. The key is taken from the text of its column, so that column must
// stay in the grid and hold the bare number.
int frmRepRegistro::LlaveActiva() const {
    const int renglon = grdDatos->activeRow();
    return renglon < 0 ? 0 : grdDatos->text(renglon, ListaDeRegistros::kLlave).toInt();
}

void frmRepRegistro::MuestraFoto() {
    // Without an active row the key is 0. When no photo is found the pixmap is empty and clears
    // the one shown before.
    imgFoto->setPixmap(FotoDelRegistro(LlaveActiva()));
}

bool frmRepRegistro::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != imgFoto || evento->type() != QEvent::MouseButtonDblClick) {
        // Everything but the double click on the photo goes on to the base class, which may watch
        // events of its own.
        return FormaDeReporte::eventFilter(objeto, evento);
    }
    // exec() waits until the window closes, so the temporary lives long enough.
    frmFoto(imgFoto->pixmap(), this).exec();
    return true;
}

// Shows the refusal itself, so callers just stop when it returns false.
bool frmRepRegistro::EsAdministrador() {
    if (giPerfil == kPerfilAdministrador) return true;
    AtencionConPitido(this, "Usted no cuenta con permisos para utilizar esta opción del sistema.");
    return false;
}

void frmRepRegistro::AbreDialogo(const QString& peticion) {
    // Set before the dialog is built, as the request travels in this global and not as an
    // argument: "N:" for a new registration, "M:57" to correct number 57.
    gsParametro = peticion;
    frmABCReg dialogo(this);
    // The dialog is local, so the connection ends with it and does not pile up from one opening to
    // the next.
    connect(&dialogo, &DialogoABC::Aceptado, this, &frmRepRegistro::cmdBuscar_Click);
    dialogo.Atiende();
}

void frmRepRegistro::cmdNuevo_Click() {
    if (EsAdministrador()) AbreDialogo("N:");
}

void frmRepRegistro::cmdModificar_Click() {
    // The profile is tested first, so other users get the refusal even when the grid is empty. The
    // double click on a row comes through here as well.
    if (EsAdministrador() && grdDatos->rowCount() > 0) AbreDialogo(QString("M:%1").arg(LlaveActiva()));
}

void frmRepRegistro::cmdEliminar_Click() {
    if (!EsAdministrador() || grdDatos->rowCount() == 0) return;
    // The key is taken before the question and copied into the deletion, so both refer to the row
    // that was active when the button was pressed.
    const int llave = LlaveActiva();
    if (!Pregunta(this, "Atención", "¿En verdad desea eliminar el registro seleccionado?")) return;
    const bool eliminado = Intenta(this, "No se logró eliminar el registro.", [llave] {
        clsBDD(gsConexion).Escribe("DELETE FROM REGISTRO WHERE idRegistro = ?", {llave});
    });
    // After a failure the grid stays as it was, without the success message or a new search.
    if (!eliminado) return;
    Atencion(this, "El registro a sido eliminado del sistema.");
    cmdBuscar_Click();
}

void frmRepRegistro::cmdExportar_Click() {
    ExportaCSV(this, [this] {
        const auto [inicio, fin] = shaMenu->Rango();
        ArchivoCSV archivo = EncabezadoCSV("REPORTE DE REGISTRO DE ENTRADAS DEL DIA.", inicio, fin);
        // Exports the cells that the grid holds, without reading the database again. kFecha is the
        // column right after the key.
        AgregaRejilla(archivo, grdDatos->cells(), Celdas::kComoSeVen, ListaDeRegistros::kFecha);
        return archivo;
    });
}

void frmRepRegistro::cmdImprimir_Click() {
    ImprimeRejilla(this, *grdDatos, {gsEmpresa, "/cReporte de Registro de Personal/rPagina #/p/n"});
}
