/*
 * Prints ID cards by filling a chosen format with employee data and a grid of key and value
 * constants. The constructor loads the employees, the constants and the formats, and choosing a
 * format shows its preview. Genera() writes the cards to a file and opens it as a report. The
 * constants are compared with guardadas_ on closing and saved if they differ.
 */
#include "personnel/frmCredencial.h"

#include <QHeaderView>
#include <QImageReader>

#include "controls/Cajas.h"
#include "controls/Controles.h"
#include "controls/Ocupado.h"
#include "controls/frmReporte.h"
#include "controls/usrFondoBoton.h"
#include "controls/usrTitulo.h"
#include "core/Carpeta.h"
#include "core/Fallo.h"
#include "personnel/Credenciales.h"
#include "platform/files/Files.h"
#include "platform/widgets/Look.h"

using platform::twips;

namespace {

// The order must match the header labels set in RejillaDeConstantes().
enum Columna { kClave, kValor };

QTableWidget* RejillaDeConstantes() {
    auto* rejilla = Nuevo<QTableWidget>("sprCte", 50, 2);
    rejilla->setHorizontalHeaderLabels({"Clave", "Valor"});
    rejilla->horizontalHeader()->setStretchLastSection(true);
    rejilla->horizontalHeader()->setHighlightSections(false);
    rejilla->verticalHeader()->hide();
    rejilla->verticalHeader()->setDefaultSectionSize(rejilla->fontMetrics().height() + 7);
    rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla->setTabKeyNavigation(false);
    rejilla->setWordWrap(false);
    return rejilla;
}

}  // namespace

frmCredencial::frmCredencial()
    : Forma("frmCredencial", "Impresión de credenciales."),
      sprEmp(new ListaDeEmpleados({{ListaDeEmpleados::kNumero, "Numero de Empleado", 12},
                                   {ListaDeEmpleados::kNombre, "Nombre del empleado", 22}})),
      cboCred(new usrCombo("cboCred")),
      picCred(NuevaEtiqueta({}, "picCred")),
      sprCte(RejillaDeConstantes()) {
    Dimensiona(10590, 6600, kFijo);
    Coloca(0, 200);
    auto* botones = new usrFondoBoton;
    connect(botones->ALaDerecha("cmdGenerar", "&Generar credenciales", 2175), &QPushButton::clicked, this,
            &frmCredencial::Genera);
    auto* titulo =
        new usrTitulo("titulo", "Credenciales.", "Impresión de gafetes o credenciales.", "credenciales");
    setWindowIcon(titulo->Picture());
    Arma(titulo, Cuerpo(), botones);

    // A failed read leaves no window, whose closing would save an empty grid over the constants.
    sprEmp->Carga();
    MuestraConstantes(LeeConstantes());

    // Connected before the combo is filled, so a Click from the first selection below reaches the
    // preview.
    connect(cboCred, &usrCombo::Click, this, &frmCredencial::MuestraVistaPrevia);
    for (const auto& [descripcion, archivo] : FormatosDisponibles()) cboCred->AddItem(descripcion, archivo);
    if (cboCred->ListCount() > 0) cboCred->ListIndex(0);
}

QWidget* frmCredencial::Cuerpo() {
    picCred->setFixedSize(twips(4500, 1800));
    picCred->setFrameShape(QFrame::StyledPanel);
    picCred->setAlignment(Qt::AlignCenter);
    platform::setBackgroundColor(picCred, Qt::white);

    auto* cuerpo = new QWidget;
    auto* fila = new QHBoxLayout(cuerpo);
    fila->setContentsMargins({});
    fila->addWidget(sprEmp, 1);
    auto* columna = new QVBoxLayout;
    fila->addLayout(columna);
    columna->addWidget(NuevaEtiqueta("Formatos de credeciales:"));
    columna->addWidget(cboCred);
    columna->addWidget(picCred);
    columna->addWidget(NuevaEtiqueta("Constantes a utilizar:"));
    columna->addWidget(sprCte);
    return cuerpo;
}

void frmCredencial::MuestraConstantes(const std::vector<Constante>& constantes) {
    for (int renglon = 0; const Constante& constante : constantes) {
        // The grid starts with 50 rows and grows by ten when full: the 51st constant has renglon
        // 50, equal to rowCount(), which makes 60 rows.
        if (renglon == sprCte->rowCount()) sprCte->setRowCount(renglon + 10);
        sprCte->setItem(renglon, kClave, new QTableWidgetItem(constante.clave));
        sprCte->setItem(renglon++, kValor, new QTableWidgetItem(constante.valor));
    }
    // Read back from the grid instead of copying the argument, because Constantes() also returns
    // the blank rows. Three constants in 50 rows give 50 entries, and a copy of the three would
    // look like a change at closing.
    guardadas_ = Constantes();
}

std::vector<Constante> frmCredencial::Constantes() {
    // Leaving the cell takes in what is still being typed there.
    sprCte->setCurrentIndex({});
    // Goes through the model because item() is null for a cell that was never filled, while the
    // model gives an empty value that turns into an empty string.
    const auto texto = [this](int renglon, Columna columna) {
        return sprCte->model()->index(renglon, columna).data().toString();
    };
    std::vector<Constante> constantes;
    for (int renglon = 0; renglon < sprCte->rowCount(); ++renglon) {
        constantes.push_back({texto(renglon, kClave), texto(renglon, kValor)});
    }
    return constantes;
}

void frmCredencial::MuestraVistaPrevia() {
    // QImageReader does not own the file, so it has to stay open until read() returns.
    const std::unique_ptr<QFile> archivo =
        platform::openFile(RutaDelFormato(cboCred->Value().toString(), "GIF"));
    const QPixmap imagen = QPixmap::fromImage(QImageReader(archivo.get()).read());
    if (imagen.isNull()) return picCred->setText("Sin vista previa.");
    // Limits the target to the image's own size, so a small picture is not enlarged. With room for
    // 300x120, a 600x120 image is drawn at 300x60 and a 200x100 one keeps its size.
    const QSize cabe = picCred->contentsRect().size().boundedTo(imagen.size());
    picCred->setPixmap(imagen.scaled(cabe, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Each run writes to the same CRED.HTM, and the report opens only if that succeeded. The constants
// come from the grid as it stands, saved or not.
void frmCredencial::Genera() {
    const QString ruta = RutaEn(kCarpetaCredenciales, "CRED.HTM");
    const auto escribe = [&] {
        if (cboCred->ListIndex() < 0) throw Fallo("No hay ningún formato (.QTL) en la carpeta Credenciales.");
        // Lives only inside the lambda, so it is gone before the report opens, and also when an
        // exception leaves the lambda.
        const Ocupado ocupado;
        const FormatoCredencial formato = LeeFormato(cboCred->Value().toString());
        LlenaCredenciales(formato, Constantes(), LeeDatosDeCredenciales(sprEmp->Marcados())).Guarda(ruta);
    };
    if (Intenta(this, "No se lograron generar las credenciales.", escribe)) {
        MuestraReporte("Impresión de Credenciales.", ruta);
    }
}

void frmCredencial::done(int resultado) {
    // Also finishes an edit still open in a cell, so the comparison sees what was last typed.
    const std::vector<Constante> constantes = Constantes();
    // Untouched, they must not undo what another workstation has saved meanwhile.
    if (constantes != guardadas_ &&
        !Intenta(this, "No se lograron guardar las constantes.", [&] { GuardaConstantes(constantes); }) &&
        !Pregunta(this, "Atención", "¿Desea cerrar la ventana y perder los cambios a las constantes?")) {
        return;
    }
    // Makes a further call with the same grid neither save nor ask again.
    guardadas_ = constantes;
    Forma::done(resultado);
}
