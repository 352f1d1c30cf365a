#include "controls/DialogoABC.h"

#include <QFormLayout>
#include <QTabWidget>

#include "controls/Cajas.h"
#include "controls/usrFondoBoton.h"
#include "controls/usrFrame.h"
#include "core/Fallo.h"
#include "core/Globales.h"
#include "core/Texto.h"

using Modo = Peticion::Modo;

namespace {

const QString& SegunModo(Modo modo, const QString& nuevo, const QString& modificar, const QString& eliminar) {
    return modo == Modo::Nuevo ? nuevo : modo == Modo::Modificar ? modificar : eliminar;
}

Moneda ImporteDe(const QLineEdit* caja) {
    if (const auto importe = LeeMoneda(caja->text())) return *importe;
    throw Fallo(QString("\"%1\" no es una cantidad válida.").arg(caja->text()));
}

// The control may be on a tab that is not showing.
void Enfoca(QWidget* control) {
    for (QWidget* ancestro = control; ancestro; ancestro = ancestro->parentWidget()) {
        auto* pestanas = qobject_cast<QTabWidget*>(ancestro);
        for (int i = 0; pestanas && i < pestanas->count(); ++i) {
            if (pestanas->widget(i)->isAncestorOf(control)) pestanas->setCurrentIndex(i);
        }
    }
    if (control) control->setFocus(Qt::TabFocusReason);
}

}  // namespace

DialogoABC::DialogoABC(Catalogo catalogo, QWidget* padre)
    : Forma(catalogo.nombre, {}, padre),
      catalogo_(std::move(catalogo)),
      peticion_(Peticion::De(gsParametro)),
      llave_(catalogo_.llaveDeTexto ? Valor(peticion_.llave) : Valor(EnteroInicial(peticion_.llave))) {
    const Catalogo::Textos& textos = catalogo_.textos;
    setWindowTitle(SegunModo(modo(), textos.alta, textos.modificacion, textos.eliminacion));
    Dimensiona(catalogo_.tamano.width(), catalogo_.tamano.height(), kFijo);
}

QLineEdit* DialogoABC::Liga(const QString& columna, QLineEdit* caja) {
    Liga({columna, caja, [caja] { return caja->text(); },
          [caja](const Valor& valor) {
              caja->setText(valor.Texto());
              caja->setCursorPosition(0);
          }});
    return caja;
}

QPlainTextEdit* DialogoABC::Liga(const QString& columna, QPlainTextEdit* memo) {
    Liga({columna, memo, [memo] { return TextoDelMemo(memo); },
          [memo](const Valor& valor) { memo->setPlainText(valor.Texto()); }});
    return memo;
}

QDateEdit* DialogoABC::Liga(const QString& columna, QDateEdit* fecha) {
    Liga({columna, fecha,
          [fecha] {
              fecha->interpretText();
              return fecha->date();
          },
          [fecha](const Valor& valor) {
              if (valor.Fecha().isValid()) fecha->setDate(valor.Fecha());
          }});
    return fecha;
}

QCheckBox* DialogoABC::Liga(const QString& columna, QCheckBox* casilla) {
    Liga({columna, casilla, [casilla] { return casilla->isChecked() ? 1 : 0; },
          [casilla](const Valor& valor) { casilla->setChecked(valor.Entero() == 1); }});
    return casilla;
}

QComboBox* DialogoABC::Liga(const QString& columna, QComboBox* lista, const Valor& sinSeleccion) {
    Liga({columna, lista,
          [=] { return lista->currentIndex() < 0 ? sinSeleccion : Valor(lista->currentData()); },
          [lista](const Valor& valor) {
              lista->setCurrentIndex(lista->findData(valor.Texto(), Qt::UserRole, Qt::MatchFixedString));
          }});
    return lista;
}

QLineEdit* DialogoABC::LigaImporte(const QString& columna, QLineEdit* caja) {
    Liga(columna, caja)->setAlignment(Qt::AlignRight);
    campos_.back().campo.lee = [caja] { return ImporteDe(caja); };
    return caja;
}

QLineEdit* DialogoABC::LigaEntero(const QString& columna, QLineEdit* caja) {
    LigaImporte(columna, caja);
    campos_.back().campo.lee = [caja] {
        const qint64 entero = ImporteDe(caja).Redondeada(0).Entero();
        if (std::abs(entero) > INT16_MAX)
            throw Fallo(QString("El número %1 es demasiado grande.").arg(caja->text()));
        return static_cast<int>(entero);
    };
    return caja;
}

void DialogoABC::Presenta(QWidget* cuerpo, QWidget* encabezado) {
    auto* botones = new usrFondoBoton;
    connect(botones->ALaIzquierda(catalogo_.nombreAceptar, "&Aceptar"), &QPushButton::clicked, this,
            &DialogoABC::Acepta);
    connect(botones->ALaDerecha(catalogo_.nombreCancelar, "&Cancelar"), &QPushButton::clicked, this,
            &QDialog::reject);
    Arma(encabezado, cuerpo, botones);
}

QSize DialogoABC::sizeHint() const {
    // The caption shares the title bar with the window's icon and buttons.
    constexpr int kBarra = 160;
    QFont letra = font();
    letra.setBold(true);
    return Forma::sizeHint().expandedTo({QFontMetrics(letra).horizontalAdvance(windowTitle()) + kBarra, 0});
}

void DialogoABC::HazAjustable() {
    Dimensiona(catalogo_.tamano.width(), catalogo_.tamano.height(), kAjustable);
    // Window managers give a dialog neither those buttons nor a place in the task bar.
    setWindowFlags(Qt::Window);
}

QWidget* DialogoABC::Formulario(const std::vector<std::pair<QString, QWidget*>>& lineas) {
    auto* marco = new usrFrame;
    auto* formulario = new QFormLayout(marco);
    formulario->setLabelAlignment(Qt::AlignRight);
    formulario->setFormAlignment(Qt::AlignVCenter);
    for (const auto& [etiqueta, control] : lineas) formulario->addRow(NuevaEtiqueta(etiqueta), control);
    return marco;
}

void DialogoABC::Atiende() {
    bool hallada = true;
    if (modo() != Modo::Nuevo && !Intenta(parentWidget(), kFalloAlLeer, [&] { hallada = Carga(); })) return;
    const QString& aviso = catalogo_.textos.noEncontrado;
    if (!hallada && !aviso.isEmpty()) return MuestraError(parentWidget(), aviso);
    exec();
}

bool DialogoABC::Carga() {
    const auto fila =
        clsBDD(gsConexion)
            .LeePrimera(QString("SELECT * FROM %1 WHERE %2 = ?").arg(catalogo_.tabla, catalogo_.llave),
                        {llave_});
    if (!fila) return false;

    for (const Ligado& ligado : campos_) ligado.campo.muestra((*fila)[ligado.campo.columna]);
    Cargada(*fila);
    for (auto& [campo, inicial] : campos_) {
        if (modo() == Modo::Eliminar && campo.control) campo.control->setEnabled(false);
        try {
            inicial = campo.lee();
        } catch (const Fallo&) {
            // A stored value that the dialog would refuse has to be corrected before saving.
        }
    }
    return true;
}

std::optional<Campos> DialogoABC::Cambios() {
    Campos cambios;
    for (const auto& [campo, inicial] : campos_) {
        try {
            const Valor valor = campo.lee();
            if (campo.siempre || !inicial || inicial->Dato() != valor.Dato())
                cambios.emplace_back(campo.columna, valor);
        } catch (const Fallo& fallo) {
            AtencionConPitido(this, fallo.what());
            Enfoca(campo.control);
            return std::nullopt;
        }
    }
    return cambios;
}

void DialogoABC::Guarda(clsBDD& bdd, Campos campos) {
    const QString& tabla = catalogo_.tabla;
    if (modo() == Modo::Nuevo) {
        const int nueva = bdd.Inserta(tabla, campos, catalogo_.llaveDeTexto ? QString() : catalogo_.llave);
        if (!catalogo_.llaveDeTexto) llave_ = nueva;
        return;
    }
    const QString condicion = catalogo_.llave + " = ?";
    if (modo() == Modo::Eliminar) {
        bdd.Escribe("DELETE FROM " + tabla + " WHERE " + condicion, {llave_});
        return;
    }
    // Even with nothing changed, the user must hear that the row is gone.
    if (campos.empty()) campos.emplace_back(catalogo_.llave, llave_);
    if (bdd.Actualiza(tabla, campos, condicion, {llave_}) == 0) throw Fallo("Otro usuario lo eliminó.");
}

void DialogoABC::Acepta() {
    const Catalogo::Textos& textos = catalogo_.textos;
    bool valido = false;
    if (!Intenta(this, kFalloAlLeer, [&] { valido = Valida(); }) || !valido) return;
    const std::optional<Campos> campos = modo() == Modo::Eliminar ? Campos() : Cambios();
    if (!campos) return;

    if (modo() == Modo::Eliminar && !Pregunta(this, "Eliminar", textos.pregunta)) {
        Atencion(this, textos.conservado);
    } else {
        const auto guarda = [&] {
            clsBDD bdd(gsConexion);
            Transaccion transaccion(bdd, catalogo_.transaccion);
            Guarda(bdd, *campos);
            transaccion.Confirma();
        };
        if (!Intenta(this, SegunModo(modo(), textos.noAgregado, textos.noModificado, textos.noEliminado),
                     guarda)) {
            return;
        }
        Guardada();
        Atencion(this, SegunModo(modo(), textos.agregado, textos.modificado, textos.eliminado));
    }
    emit Aceptado();
    accept();
}
