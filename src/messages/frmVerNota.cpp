#include "messages/frmVerNota.h"

#include <QGridLayout>

#include "controls/Controles.h"
#include "controls/Escritorio.h"
#include "controls/usrFrame.h"
#include "controls/usrTitulo.h"
#include "core/Fechas.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "core/clsBDD.h"

namespace {

// As it starts, it stands for a note that is not there.
struct Nota {
    QString numEmp = "¿?";
    QString nombre;
    QDate dia;
    QString texto;
};

Nota LeeNota(const QString& numEmp, QDate dia) {
    const auto fila = clsBDD(gsConexion)
                          .LeePrimera(
                              "SELECT a.cNumEmp, a.dFecha, a.cNota, p.cNombre, p.cApellidos "
                              "FROM ANOTACIONES a JOIN PERSONAL p ON p.cNumEmp = a.cNumEmp "
                              "WHERE a.cNumEmp = ? AND a.dFecha = ? ORDER BY a.idNota, p.idPersonal",
                              {numEmp, dia});
    if (!fila) return {};
    const Fila& nota = *fila;
    return {nota["cNumEmp"].Texto(),
            Recorta(nota["cApellidos"].Texto()) + ' ' + Recorta(nota["cNombre"].Texto()),
            nota["dFecha"].Fecha(), nota["cNota"].Texto()};
}

QWidget* Ficha(const Nota& nota) {
    auto* marco = new usrFrame;
    marco->BackColor(platform::toColorNumber(Qt::white));
    QLabel* lblNombre = NuevaEtiqueta(nota.nombre, "lblNombre");
    lblNombre->setWordWrap(true);

    auto* rejilla = new QGridLayout(marco);
    rejilla->addWidget(NuevaEtiqueta("Anotación para:"), 0, 0, Qt::AlignRight);
    rejilla->addWidget(EnNegritas(NuevaEtiqueta(nota.numEmp, "lblNumEmp")), 0, 1);
    rejilla->addWidget(lblNombre, 1, 1);
    rejilla->addWidget(NuevaEtiqueta("en el día:"), 2, 0, Qt::AlignRight);
    rejilla->addWidget(EnNegritas(NuevaEtiqueta(FormatoFecha(nota.dia), "lblFecha")), 2, 1);
    rejilla->setColumnStretch(1, 1);
    return marco;
}

}  // namespace

void frmVerNota::Abre(const QString& numEmp, QDate dia) {
    Intenta(nullptr, kFalloAlLeer, [&] { MuestraHija(new frmVerNota(numEmp, dia)); });
}

frmVerNota::frmVerNota(const QString& numEmp, QDate dia) : Forma("frmVerNota", "Anotación para " + numEmp) {
    const Nota nota = LeeNota(numEmp, dia);
    QPlainTextEdit* txtNota = NuevoMemo("txtNota");
    txtNota->setPlainText(nota.texto);
    txtNota->setReadOnly(true);

    auto* cuerpo = new QWidget;
    auto* columna = new QVBoxLayout(cuerpo);
    columna->setContentsMargins({});
    columna->addWidget(Ficha(nota));
    columna->addWidget(txtNota, 1);

    auto* titulo =
        new usrTitulo("titulo", "Anotaciones.", "Muestra la anotación del empleado.", "anotaciones");
    setWindowIcon(titulo->Picture());
    Arma(titulo, cuerpo, nullptr);
    Dimensiona(6675, 3930, kFijo);
}
