#include "payroll/frmSueldo.h"

#include <QFormLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <variant>

#include "controls/Listas.h"
#include "controls/usrFrame.h"
#include "controls/usrTitulo.h"
#include "core/Texto.h"
#include "payroll/FormaPago.h"

using Modo = Peticion::Modo;

namespace {

const QString kLeyenda = "Definición de sueldos de la categoría.";

const Catalogo kSueldos{
    .nombre = "frmSueldo",
    .tamano = {7695, 5040},
    .tabla = "SUELDOS",
    .llave = "cCveSueldo",
    .llaveDeTexto = true,
    .textos = {.alta = kLeyenda,
               .modificacion = kLeyenda,
               .eliminacion = kLeyenda,
               .noEncontrado = "No se encontró la categoría a modificar.",
               .agregado = "La categoría se ha agregado.",
               .noAgregado = "No se logró agregar la categoría al sistema.",
               .modificado = "La categoría se ha modificado.",
               .noModificado = "No se logró modificar la categoría.",
               .pregunta = "¿En verdad desea eliminar la categoría.?",
               .eliminado = "La categoría se ha eliminado.",
               .noEliminado = "No se logró eliminar la categoría.",
               .conservado = "La categoría sigue registrada en el sistema."},
    .nombreAceptar = "cmdGuardar",
};

constexpr int kAnchoDeImporte = 1350;

QLineEdit* Cifra(const QString& nombre, int inicial, int ancho = 600) {
    QLineEdit* caja = NuevaCaja(nombre);
    caja->setText(QString::number(inicial));
    caja->setAlignment(Qt::AlignRight);
    caja->setFixedWidth(platform::twips(ancho));
    return caja;
}

QLineEdit* CifraFija(const QString& nombre, int valor) {
    QLineEdit* caja = Cifra(nombre, valor);
    caja->setEnabled(false);
    return caja;
}

// Words and controls that read as one sentence.
using Frase = std::vector<std::variant<const char*, QWidget*>>;

// Consecutive sentences of equal length line up in columns.
QWidget* Pagina(const std::vector<Frase>& frases) {
    auto* pagina = new QWidget;
    auto* columna = new QVBoxLayout(pagina);
    QGridLayout* bloque = nullptr;
    int largo = 0;
    for (int renglon = 0; const Frase& frase : frases) {
        if (std::exchange(largo, static_cast<int>(frase.size())) != std::ssize(frase)) {
            columna->addLayout(bloque = new QGridLayout);
            bloque->setColumnStretch(largo, 1);
        }
        for (int i = 0; i < largo; ++i) {
            const auto* palabras = std::get_if<const char*>(&frase[i]);
            bloque->addWidget(palabras ? NuevaEtiqueta(*palabras) : std::get<QWidget*>(frase[i]), renglon, i);
        }
        ++renglon;
    }
    columna->addStretch();
    return pagina;
}

}  // namespace

frmSueldo::frmSueldo(QWidget* padre) : DialogoABC(kSueldos, padre) {
    auto* cuerpo = new QWidget;
    auto* rejilla = new QGridLayout(cuerpo);
    rejilla->setContentsMargins({});
    rejilla->addWidget(Identidad(), 0, 0, 1, 2);
    rejilla->addWidget(Sueldo(), 1, 0);

    auto* SSTab1 = Nuevo<QTabWidget>("SSTab1");
    SSTab1->addTab(HorasExtras(), "Horas extras");
    SSTab1->addTab(Justificaciones(), "Justificaciones");
    SSTab1->addTab(FaltasYRetardos(), "Faltas y retardos");
    rejilla->addWidget(SSTab1, 1, 1);
    rejilla->setColumnStretch(1, 1);
    Presenta(cuerpo, Encabezado());
}

void frmSueldo::Guarda(clsBDD& bdd, Campos campos) {
    DialogoABC::Guarda(bdd, campos);
    // Employees left with the old key would drop out of the payroll.
    const auto clave = std::ranges::find(campos, kSueldos.llave, &Campos::value_type::first);
    if (modo() == Modo::Modificar && clave != campos.end()) {
        bdd.Actualiza("PERSONAL", {*clave}, "cCveSueldo = ?", {llave()});
    }
}

QWidget* frmSueldo::Encabezado() const {
    if (modo() == Modo::Nuevo) {
        return new usrTitulo("titulo", "Alta de nueva categoría.", "Nueva categoría.", "categorias");
    }
    return new usrTitulo(
        "titulo",
        modo() == Modo::Modificar ? "Modificación de la categoría." : "Eliminación de la categoría.",
        "Categoría: " + peticion().extras.value(0), "categorias");
}

QWidget* frmSueldo::Identidad() {
    auto* marco = new usrFrame("usrFrame2");
    auto* fila = new QHBoxLayout(marco);
    fila->addWidget(NuevaEtiqueta("Clave:"));
    fila->addWidget(Liga("cCveSueldo", NuevaCaja("txtCveSueldo")), 1);
    fila->addWidget(NuevaEtiqueta("Descripción:"));
    fila->addWidget(Liga("cSueldo", NuevaCaja("txtDescSueldo")), 3);
    return marco;
}

QWidget* frmSueldo::Sueldo() {
    auto* marco = new usrFrame("usrFrame1");
    auto* formulario = new QFormLayout(marco);
    formulario->setLabelAlignment(Qt::AlignRight);
    formulario->addRow("Sueldo de:", LigaImporte("rSueldo", Cifra("txtSueldo", 0, kAnchoDeImporte)));
    formulario->addRow("en un periodo:", FormasDePago());
    formulario->addRow(NuevaEtiqueta("El salario por día y hora se calcula:"));
    formulario->addRow(TipoDeCalculo());
    formulario->addRow("por día:", LigaImporte("rPorDia", Cifra("txtDia", 0, kAnchoDeImporte)));
    formulario->addRow("por hora:", LigaImporte("rPorHora", Cifra("txtHora", 0, kAnchoDeImporte)));
    return marco;
}

QWidget* frmSueldo::FormasDePago() {
    auto* lista = new usrCombo("cboFormaPago");
    for (const FormaPago forma : kFormasDePago) lista->AddItem(Nombre(forma), Letra(forma));
    lista->ListIndex(0);
    Liga({"cFormaPago", nullptr, [lista] { return lista->Value().toString(); },
          [lista](const Valor& letra) {
              if (!SeleccionaValor(lista, letra.Texto())) lista->ListIndex(-1);
          }});
    return lista;
}

QWidget* frmSueldo::TipoDeCalculo() {
    auto* optAuto = Nuevo<QRadioButton>("optAuto", "De forma automática.");
    auto* optFija = Nuevo<QRadioButton>("optFija", "Fijo de la siguiente manera:");
    auto* opciones = new QWidget;
    auto* columna = new QVBoxLayout(opciones);
    columna->setContentsMargins({});
    columna->addWidget(optAuto);
    columna->addWidget(optFija);
    optAuto->setChecked(true);
    Liga({"cTipoCalc", opciones, [=] { return optAuto->isChecked() ? "A" : "F"; },
          [=](const Valor& tipo) { (tipo.Texto() == "F" ? optFija : optAuto)->setChecked(true); }});
    return opciones;
}

QWidget* frmSueldo::HorasExtras() {
    QLineEdit* limite = LigaEntero("iHoraExtraLim", Cifra("txtHoraExtraLim", 9));
    QLineEdit* ultimaExenta = LigaEntero("iHoraExtraMin", Cifra("txtHoraExtraMin", 9));
    QLineEdit* primeraGravable = CifraFija("txtMin", 10);
    connect(ultimaExenta, &QLineEdit::textChanged, primeraGravable, [primeraGravable](const QString& texto) {
        primeraGravable->setText(QString::number(qint64{EnteroInicial(texto)} + 1));
    });
    return Pagina({
        {"Se consideran horas extras si pasan de", limite, "horas"},
        {"en el periodo seleccionado de pago."},
        {"Y las horas se pagarán de la siguiente manera:"},
        {"excentas de", CifraFija("Text2", 1), "a", ultimaExenta, "horas se pagan por",
         LigaImporte("rPorcExc", Cifra("txtPorcExc", 2))},
        {"grabables de", primeraGravable, "a", CifraFija("Text9", 999), "horas se pagan por",
         LigaImporte("rPorcGrab", Cifra("txtPorcGrab", 3))},
    });
}

QWidget* frmSueldo::Justificaciones() {
    return Pagina({
        {"Los días que no se laboren y esten registrados como:"},
        {"Vacaciones se pagan al:", LigaImporte("rPorcVac", Cifra("txtPorcVac", 100, 840)), "%"},
        {"Incapacidades se pagan al:", LigaImporte("rPorcInc", Cifra("txtPorcInc", 50, 840)), "%"},
        {"Permisos se pagan al:", LigaImporte("rPorcPerm", Cifra("txtPorcPerm", 70, 840)), "%"},
    });
}

QWidget* frmSueldo::FaltasYRetardos() {
    return Pagina({
        {"Se considerará retardo después de", LigaEntero("iMinRet", Cifra("txtRetardo", 15)), "minutos."},
        {Liga("iConsRet",
              Nuevo<QCheckBox>("chkRetardo", "Si cumple su tiempo en horas no considerar el retardo."))},
        {"Se considerará falta después de", LigaEntero("iMinFalta", Cifra("txtFalta", 45)), "minutos."},
        {Liga("iConsFalta",
              Nuevo<QCheckBox>("chkFalta", "Si cumple su tiempo en horas no considerar la falta."))},
    });
}
