/*
 * Builds the list window from a Lista description and runs its cycle: rows are read into a grid, a
 * button or a double click turns the active row into a Peticion, and accepting the dialog that
 * opens reads the rows again. Sheet numbers tie the parts together, since lista_.hojas, rejillas_
 * and the tabs share one index. The request travels through the global gsParametro. crea_ and
 * refresca_ stay empty until Inicia sets them, so Inicia must run before a button can be pressed.
 */
#include "controls/FormaLista.h"

#include <QHeaderView>

#include "controls/Cajas.h"
#include "controls/Controles.h"
#include "controls/Escritorio.h"
#include "core/Fechas.h"
#include "core/Globales.h"
#include "platform/widgets/Look.h"

using platform::twips;

namespace {

// Goes by the column's name: one that starts with a lower-case d is formatted as a date, any other
// is taken as text.
QStringList ColumnaPorColumna(const Fila& fila) {
    QStringList textos;
    for (int i = 0; i < fila.Columnas().size(); ++i) {
        textos << (fila.Columnas()[i].startsWith('d') ? FormatoFecha(fila[i].Fecha()) : fila[i].Texto());
    }
    return textos;
}

}  // namespace

// titulo reads from `lista` before lista_ takes it over by move, an order set by the member
// declarations. The body must use lista_, because `lista` has been moved from.
FormaLista::FormaLista(Lista lista, QWidget* padre)
    : Forma(lista.nombre, lista.leyenda, padre),
      titulo(new usrTitulo("titulo", lista.titulo, lista.subtitulo, lista.icono)),
      botones(new usrFondoBoton),
      lista_(std::move(lista)) {
    const QSize interior = Interior(lista_.tamano) * platform::kTwipsPerPixel;
    Dimensiona(interior.width(), interior.height(),
               lista_.alEncoger == Lista::AlEncoger::NoCambia ? kFijo : kAjustable);
    if (lista_.alEncoger == Lista::AlEncoger::SeDetiene) setMinimumSize(Interior(lista_.minimo));
    setWindowIcon(titulo->Picture());
    titulo->setParent(this);

    // With a single sheet pestanas_ stays null, and HojaActiva then answers 0.
    if (lista_.hojas.size() > 1) pestanas_ = Nuevo<QTabWidget>("tabAD", this);
    for (const Lista::Hoja& hoja : lista_.hojas) {
        auto* rejilla = rejillas_.emplace_back(new platform::Grid(hoja.nombre, hoja.columnas, this));
        rejilla->verticalHeader()->setVisible(hoja.numerada);
        rejilla->horizontalHeader()->setStretchLastSection(true);
        rejilla->onDoubleClick([this] { AbreDialogo(Peticion::Modo::Modificar); });
        if (pestanas_) pestanas_->addTab(rejilla, hoja.pestana);
    }

    botones->setParent(this);
    const auto boton = [this](const QString& nombre, const QString& texto, Peticion::Modo modo) {
        connect(botones->ALaIzquierda(nombre, texto), &QPushButton::clicked, this,
                [this, modo] { AbreDialogo(modo); });
    };
    boton("cmdNuevo", lista_.textoNuevo, Peticion::Modo::Nuevo);
    boton("cmdModificar", "&Modificar", Peticion::Modo::Modificar);
    boton("cmdEliminar", "&Eliminar", Peticion::Modo::Eliminar);
}

QSize FormaLista::sizeHint() const {
    return Forma::sizeHint().expandedTo(
        {std::max(titulo->sizeHint().width(), botones->sizeHint().width()), 0});
}

void FormaLista::resizeEvent(QResizeEvent*) {
    // Below the minimum nothing is laid out again, so the controls keep their last places.
    if (BajoElMinimo(Interior(lista_.minimo))) return;

    titulo->resize(width(), titulo->height());
    botones->setGeometry(0, height() - botones->height(), width(), botones->height());
    QWidget* cuerpo = pestanas_ ? static_cast<QWidget*>(pestanas_) : rejillas_.front();
    // The body ends above the buttons, so these must have their new position first. The large top
    // margin leaves room for the banner.
    cuerpo->setGeometry(
        QRect(0, 0, width(), botones->y()).marginsRemoved({twips(60), twips(1080), twips(80), twips(50)}));
}

void FormaLista::MuestraModal() {
    resize(sizeHint());
    CentraForma(this);
    exec();
}

void FormaLista::Muestra(const QString& sql, const Valores& parametros, const Renglon& renglon) {
    std::vector<QStringList> renglones;
    clsBDD(gsConexion).Recorre(sql, parametros, [&](const Fila& fila) {
        renglones.push_back(renglon ? renglon(fila) : ColumnaPorColumna(fila));
    });
    Muestra(0, std::move(renglones));
}

void FormaLista::Muestra(int hoja, std::vector<QStringList> renglones) {
    platform::Grid& rejilla = Rejilla(hoja);
    int activo = 0;
    if (rejilla.rowCount() > 0) {
        // The key is read before setRows replaces the rows. With "12" active and new keys "8",
        // "12", "20", activo becomes 1; if "12" is gone, or the key is empty, it stays 0.
        const QString llave = rejilla.text(rejilla.activeRow(), 0);
        const auto mismo =
            std::ranges::find_if(renglones, [&](const auto& textos) { return textos.value(0) == llave; });
        if (mismo != renglones.end() && !llave.isEmpty())
            activo = static_cast<int>(mismo - renglones.begin());
    }

    std::optional<QStringList> totales;
    // On a sheet with totals the caller passes them as the last row; they are taken off here and
    // appended separately.
    if (lista_.hojas[hoja].conTotales && !renglones.empty()) {
        totales = renglones.back();
        renglones.pop_back();
    }
    rejilla.cells().setRows(std::move(renglones));
    if (totales) rejilla.cells().appendRow(*totales, true);
    rejilla.setActiveRow(activo);
}

int FormaLista::RenglonElegido(const QString& aviso) {
    const platform::Grid& rejilla = Rejilla(HojaActiva());
    // The totals row cannot be chosen: with 5 rows on a sheet with totals, only rows 0 to 3 pass.
    const int conDatos = rejilla.rowCount() - (lista_.hojas[HojaActiva()].conTotales ? 1 : 0);
    if (rejilla.activeRow() >= 0 && rejilla.activeRow() < conDatos) return rejilla.activeRow();
    AtencionConPitido(this, aviso);
    return -1;
}

void FormaLista::AbreDialogo(Peticion::Modo modo) {
    Peticion peticion{.modo = modo};
    int renglon = -1;
    if (modo != Peticion::Modo::Nuevo) {
        const Lista::Hoja& hoja = lista_.hojas[HojaActiva()];
        renglon = RenglonElegido(modo == Peticion::Modo::Modificar ? hoja.eligeParaModificar
                                                                   : hoja.eligeParaEliminar);
        if (renglon < 0) return;
        peticion.llave = Rejilla(HojaActiva()).text(renglon, 0);
    }
    peticion.extras = Extras(renglon);
    // Set before crea_ runs, so that the request is already in place while the dialog is being
    // constructed.
    gsParametro = peticion.Texto();

    std::unique_ptr<DialogoABC> dialogo;
    if (!Intenta(this, kFalloAlLeer, [&] { dialogo = crea_(); })) return;
    // Connected before Atiende, or an acceptance during it would go unheard.
    connect(dialogo.get(), &DialogoABC::Aceptado, this, [this] { Intenta(this, kFalloAlLeer, refresca_); });
    dialogo->Atiende();
}
