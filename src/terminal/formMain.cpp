/*
 * Runs the fingerprint dialog that adds, verifies or identifies a print. The request goes in
 * through gsParametro, which the constructor reads, and the answer comes back through it when
 * done() runs. In between, the reader's signals drive everything: an image is turned into a
 * template, the template is looked up, and the outcome is kept in respuesta_ and enrolada_. Three
 * flags decide when the dialog may close by itself: terminada_, dedoPuesto_ and ocupada_.
 * PideHuella and PideVerificacion wrap all this for callers.
 */
#include "terminal/formMain.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>

#include "controls/Cajas.h"
#include "controls/Controles.h"
#include "controls/Listas.h"
#include "core/ErroresLector.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "platform/widgets/Look.h"
#include "terminal/MuestraImagenHuella.h"

using namespace platform;

namespace {

const QString kAgregar = "AGREGAR";
// Followed by the number of the print to replace, as in "AGREGAR-57".
const QString kReemplazar = "AGREGAR-";
const QString kSinMensaje = "SINMENSAJE";
const QColor kVerde(0, 192, 0);

QLabel* NuevoMensaje(const QString& nombre) {
    QLabel* mensaje = NuevaEtiqueta({}, nombre);
    QFont letra = namedFont("Arial", 14.25, true);
    letra.setItalic(true);
    mensaje->setFont(letra);
    mensaje->setAlignment(Qt::AlignCenter);
    // Measured from the failure text that Agrega shows, with a space at each end, so that message
    // fits without widening the column.
    mensaje->setMinimumWidth(QFontMetrics(letra).horizontalAdvance(" NO SE LOGRO REGISTRAR LA HUELLA. "));
    setTextColor(mensaje, kVerde);
    return mensaje;
}

QWidget* PanelDeMensajes(QLabel* primero, QLabel* segundo) {
    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(QMargins() + twips(60));
    columna->setSpacing(0);
    columna->addWidget(primero);
    columna->addWidget(segundo);
    return panel;
}

QWidget* PanelDeCalidad(QLabel* luz, QLabel* texto) {
    luz->setFixedSize(twips(300, 300));
    texto->setFont(namedFont("MS Sans Serif", 8.25, true));
    setTextColor(texto, Qt::black);
    auto* panel = Nuevo<QFrame>("Shape1");
    panel->setStyleSheet("#Shape1 { background: #FFFFC0; border: 1px solid silver; border-radius: 8px }");
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(twips(120), twips(45), twips(120), twips(45));
    fila->addWidget(luz);
    fila->addWidget(texto, 1);
    return panel;
}

// The dialog is on the heap because its parent may be deleted while it waits.
std::optional<HuellaLeida> Dialoga(QWidget* padre, const QString& peticion, QWidget* entrada = nullptr) {
    // Must be set before the dialog is built, because the constructor is what reads it.
    gsParametro = peticion;
    const QPointer dialogo = new formMain(padre);
    dialogo->CedeTeclado(entrada);
    // If the dialog is deleted while it waits, done() may never write an answer. Without this, a
    // request to verify print 1 would leave "1" behind, which PideVerificacion reads as a match.
    gsParametro.clear();
    dialogo->exec();
    // The pointer is null if the parent took the dialog with it; then there is no result, and the
    // delete below does nothing.
    const auto enrolada = dialogo ? dialogo->Enrolada() : std::nullopt;
    delete dialogo;
    return enrolada;
}

}  // namespace

formMain::formMain(QWidget* padre)
    : Forma("formMain", "Huella digital.", padre),
      peticion_(LeePeticion(gsParametro)),
      GrFingerXCtrl1(new LectorHuellas(this)),
      lblMensaje1(NuevoMensaje("lblMensaje1")),
      lblMensaje2(NuevoMensaje("lblMensaje2")),
      img(NuevaEtiqueta({}, "img")),
      shaCalidad(NuevaEtiqueta({}, "shaCalidad")),
      lblCalidad(NuevaEtiqueta({}, "lblCalidad")) {
    ArmaControles();
    MuestraMensaje("Coloque el dedo", "sobre el scanner.");
    MuestraCalidad(Qt::white, "Calidad");
    ConectaLector();
    // Comes after ConectaLector so that no signal sent during the start is missed. A failed start
    // is only logged, and the dialog stays open.
    const int codigo = GrFingerXCtrl1->InicializaLector(peticion_.busqueda);
    if (codigo <= 0) EscribeLog(EscribeError(codigo), this);
}

// Accepting and rejecting both end here, so the reader is stopped and the answer handed over
// however the dialog closes. The answer is empty if no touch produced one.
void formMain::done(int resultado) {
    GrFingerXCtrl1->FinalizaLector();
    gsParametro = respuesta_;
    Forma::done(resultado);
}

// Typing goes on to the widget that lent its keyboard while the dialog has the focus. Escape is
// held back so that it still closes the dialog.
void formMain::keyPressEvent(QKeyEvent* evento) {
    if (!entrada_ || evento->key() == Qt::Key_Escape) return Forma::keyPressEvent(evento);
    QApplication::sendEvent(entrada_, evento);
}

// An empty text identifies, "AGREGAR" adds, "AGREGAR-57" adds with print 57 as the exception, and
// "57" verifies against print 57 alone. The number after the prefix is cut off by the prefix's own
// length.
formMain::Peticion formMain::LeePeticion(const QString& texto) {
    if (texto.isEmpty()) return {Modo::kIdentificar};
    if (texto == kAgregar) return {Modo::kAgregar};
    if (texto.startsWith(kReemplazar)) {
        return {Modo::kAgregar, {.excepto = EnteroInicial(texto.mid(kReemplazar.size()))}};
    }
    return {Modo::kVerificar, {.solo = EnteroInicial(texto)}};
}

void formMain::ArmaControles() {
    Dimensiona(6945, 2685, kFijo);
    setBackgroundColor(this, Qt::white);

    QLabel* pnlTitulo = NuevaEtiqueta(peticion_.modo == Modo::kAgregar     ? "Agregar Huella"
                                      : peticion_.modo == Modo::kVerificar ? "Comparación de Huella"
                                                                           : "Identificar Huella",
                                      "pnlTitulo");
    pnlTitulo->setFont(namedFont("Arial", 12, true));
    pnlTitulo->setAlignment(Qt::AlignCenter);
    pnlTitulo->setMargin(twips(75));
    setBackgroundColor(pnlTitulo, systemColor(SystemColor::Highlight));
    setTextColor(pnlTitulo, systemColor(SystemColor::HighlightText));

    img->setFrameShape(QFrame::StyledPanel);
    img->setScaledContents(true);
    img->setFixedWidth(twips(2100));
    // The height is ignored so that a tall fingerprint image cannot stretch the rows; it is scaled
    // to the space the grid gives it.
    img->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);

    auto* lbLog = Nuevo<QListWidget>("lbLog");
    lbLog->setFixedHeight(twips(1200));
    // The log must not take the focus, or keys would go to it instead of reaching keyPressEvent.
    lbLog->setFocusPolicy(Qt::NoFocus);
    lbLog->setWordWrap(true);
    lbLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* cuerpo = new QWidget;
    auto* rejilla = new QGridLayout(cuerpo);
    rejilla->setContentsMargins({});
    rejilla->addWidget(img, 0, 0, 3, 1);
    rejilla->addWidget(PanelDeMensajes(lblMensaje1, lblMensaje2), 0, 1);
    rejilla->addWidget(lbLog, 1, 1);
    rejilla->addWidget(PanelDeCalidad(shaCalidad, lblCalidad), 2, 1);
    Arma(pnlTitulo, cuerpo, nullptr);
}

void formMain::ConectaLector() {
    LectorHuellas* lector = GrFingerXCtrl1;
    // The start has only succeeded once a sensor answers.
    const auto iniciado = [this] { EscribeLog("**GrFingerX Inicializado Correctamente**", this); };
    // Connected before the lasting handler and for one signal only, so the start is logged once,
    // ahead of the first sensor's own line.
    connect(lector, &LectorHuellas::sensorPlugged, this, iniciado, Qt::SingleShotConnection);
    connect(lector, &LectorHuellas::sensorPlugged, this, [this](const QString& sensor) {
        EscribeLog("SensorPlug: " + sensor + ". Event: Plugged.", this);
        MuestraMensaje("Coloque el dedo", "sobre el scanner.");
    });
    connect(lector, &LectorHuellas::sensorUnplugged, this, [this](const QString& sensor) {
        EscribeLog("SensorUnPlug: " + sensor + ". Event: Unplugged.", this);
    });
    connect(lector, &LectorHuellas::sensorMissing, this, [this](int codigo) {
        EscribeLog(EscribeError(codigo), this);
        MuestraMensaje("No se encontró el escáner.", "Revise que esté conectado.");
    });
    connect(lector, &LectorHuellas::fingerPlaced, this, [this](const QString& sensor) {
        // Noted even while a box is open, since closing depends on it; only the message is held
        // back then.
        dedoPuesto_ = true;
        if (!ocupada_) MuestraMensaje("Scaneando...");
        EscribeLog("Sensor FingerDown: " + sensor + ". Event: Finger Placed.", this);
    });
    connect(lector, &LectorHuellas::fingerRemoved, this, [this](const QString& sensor) {
        dedoPuesto_ = false;
        EscribeLog("Sensor FingerUp: " + sensor + ". Event: Finger removed.", this);
        // Does nothing if a box is still open; ImagenAdquirida checks again once it is answered.
        CierraSiTermino();
    });
    connect(lector, &LectorHuellas::imageAcquired, this,
            [this](const QString& sensor, const RawImage& imagen) {
                // Another touch must not replace the template that the box is asking about.
                if (ocupada_) return;
                EscribeLog("Sensor ImageAcquired: " + sensor + ". Event: Image captured.", this);
                ImagenAdquirida(imagen);
            });
}

void formMain::ImagenAdquirida(const RawImage& imagen) {
    MuestraImagenHuella(imagen, img);
    // The boxes in botonExtract run their own event loop, in which the dialog can be deleted.
    // After that no member may be touched, not even to clear ocupada_.
    const QPointer viva = this;
    ocupada_ = true;
    const bool aceptada = botonExtract(imagen);
    if (!viva) return;
    ocupada_ = false;
    aceptada ? botonIdentify() : MuestraMensaje("Coloque el dedo", "sobre el scanner.");
    // Whoever answered a box has lifted the finger already.
    CierraSiTermino();
}

// The last of the conditions to be met may be the lifted finger or the end of the processing, so
// both places call this.
void formMain::CierraSiTermino() {
    if (terminada_ && !dedoPuesto_ && !ocupada_) accept();
}

// Tells whether the extracted template should be looked up. In silent mode, which PideVerificacion
// sets, bad and medium prints are accepted without a box; otherwise a bad one is refused and the
// user decides on a medium one.
bool formMain::botonExtract(const RawImage& imagen) {
    const bool sinPreguntar = gsSinMensaje == kSinMensaje;
    switch (const int calidad = GrFingerXCtrl1->ExtraePlantilla(imagen)) {
        case LectorHuellas::kBad:
            EscribeLog("Template extracted successfully. Bad quality.", this);
            MuestraCalidad(Qt::red, "Mala, Repetir");
            if (!sinPreguntar) Atencion(this, "La huella fue de mala calidad, por favor repítala");
            return sinPreguntar;
        case LectorHuellas::kMedium:
            EscribeLog("Template extracted successfully. Medium quality.", this);
            MuestraCalidad(kVerde, sinPreguntar ? "Buena, OK" : "Calidad media, se tomará en cuenta.");
            return sinPreguntar ||
                   Pregunta(this, "Huella regular",
                            "La calidad fue regular, le sugerimos reintentar hasta que tenga una huella "
                            "excelente.\n\n¿Desea registrarla como buena?");
        case LectorHuellas::kHigh:
            EscribeLog("Template extracted successfully. High quality.", this);
            MuestraCalidad(Qt::blue, "Excelente, OK");
            return true;
        // Whatever is not a known quality is handled as an error code, and is refused in silent
        // mode too. respuesta_ is left as it was.
        default:
            EscribeLog(EscribeError(calidad), this);
            MuestraCalidad(Qt::red, "Mala, Repetir");
            return false;
    }
}

void formMain::botonIdentify() {
    // Forgets the previous touch, so that its enrolment cannot be returned with this one's
    // outcome, nor its conclusion close the dialog.
    enrolada_.reset();
    terminada_ = false;
    int puntaje = 0;
    // LeePeticion fills `solo` whenever it chooses kVerificar, so it can be dereferenced here.
    const int resultado = peticion_.modo == Modo::kVerificar
                              ? GrFingerXCtrl1->VerificaHuella(*peticion_.busqueda.solo, puntaje)
                              : GrFingerXCtrl1->IdentificaHuella(puntaje);
    const QString numero = QString::number(resultado);
    QApplication::beep();
    // An error does not conclude: the dialog stays open for another touch, and the ERROR answer
    // counts only if it is closed before a later touch replaces it.
    if (resultado < 0) {
        EscribeLog(EscribeError(resultado), this);
        respuesta_ = "ERROR,Codigo número: " + numero;
        return MuestraMensaje("E R R O R", "Code: " + numero);
    }

    EscribeLog(resultado == 0
                   ? "Fingerprint not Found."
                   : QString("Fingerprint identified. ID = %1. Score = %2.").arg(numero).arg(puntaje),
               this);
    switch (peticion_.modo) {
        case Modo::kAgregar: return Agrega(resultado);
        case Modo::kVerificar:
            if (resultado > 0) return Concluye("1", "OK.", "PERSONA IDENTIFICADA.");
            return Concluye("0", "NO COINCIDE LA HUELLA", "IDENTIFICACION INCORRECTA.");
        // A print that is not found closes the dialog once the finger lifts. A found one leaves it
        // open with its number as the answer, and a further touch can replace that number.
        case Modo::kIdentificar:
            if (resultado == 0) return Concluye("0", "NO SE ENCONTRÓ LA HUELLA.");
            respuesta_ = numero;
            return MuestraMensaje("OK", "PERSONA REGISTRADA.");
    }
}

// The answer begins with "=," for a print already stored and with "+," for a new one, so "=,57"
// means that 57 was there before and "+,58" that 58 has just been added. Both fill enrolada_, and
// `nueva` is set only for the second.
void formMain::Agrega(int encontrada) {
    if (encontrada > 0) {
        enrolada_ = {.numero = encontrada, .plantilla = GrFingerXCtrl1->candidates().value(encontrada)};
        return Concluye("=," + QString::number(encontrada), "YA SE ENCUENTRA REGISTRADA.");
    }
    // Reached only with 0, not found, because botonIdentify has already returned on negative
    // results.
    const int nueva = GrFingerXCtrl1->EnrolaHuella();
    // enrolada_ stays empty here, as botonIdentify reset it, so PideHuella returns nothing after a
    // failure.
    if (nueva < 0) {
        return Concluye("ERROR,No se logró registrar la huella en el sistema.", "ERROR",
                        "NO SE LOGRO REGISTRAR LA HUELLA.");
    }
    enrolada_ = {.numero = nueva, .nueva = true, .plantilla = GrFingerXCtrl1->Plantilla()};
    const QString numero = QString::number(nueva);
    Concluye("+," + numero, "LA PERSONA HA SIDO.", "AGREGADA EN EL IDE=" + numero);
}

void formMain::MuestraMensaje(const QString& primero, const QString& segundo) {
    lblMensaje1->setText(primero);
    lblMensaje2->setText(segundo);
}

void formMain::MuestraCalidad(const QColor& luz, const QString& texto) {
    shaCalidad->setStyleSheet("border: 2px solid #E0E0E0; border-radius: 10px; background: " + luz.name());
    lblCalidad->setText(texto);
}

// Lifting the finger will now close the dialog.
void formMain::Concluye(const QString& respuesta, const QString& primero, const QString& segundo) {
    respuesta_ = respuesta;
    terminada_ = true;
    MuestraMensaje(primero, segundo);
}

// With `actual` = 57 the request is "AGREGAR-57"; 0 or less asks for a plain addition. The result
// may be a print that was already stored, so callers must look at `nueva` before treating it as
// new.
std::optional<HuellaLeida> PideHuella(QWidget* padre, int actual) {
    return Dialoga(padre, actual > 0 ? kReemplazar + QString::number(actual) : kAgregar);
}

Verificacion PideVerificacion(QWidget* padre, int idHuella, QWidget* entrada) {
    // Makes botonExtract go on without boxes, whatever the quality it reports.
    gsSinMensaje = kSinMensaje;
    // The returned value is dropped because only Agrega fills it, and a number as the request
    // never leads there. The outcome is in gsParametro.
    Dialoga(padre, QString::number(idHuella), entrada);
    if (gsParametro == "1") return Verificacion::kCoincide;
    if (gsParametro == "0") return Verificacion::kDiferente;
    // An empty answer means that the dialog closed before a lookup finished, which includes
    // touches whose template could not be extracted. Other texts are the "ERROR,..." answers from
    // botonIdentify.
    return gsParametro.isEmpty() ? Verificacion::kSinDedo : Verificacion::kError;
}
