#include "terminal/frmRiduzevi.h"

#include <QApplication>
#include <QKeyEvent>

#include "controls/Controles.h"
#include "core/Configuracion.h"
#include "core/Fechas.h"
#include "core/Globales.h"
#include "core/LectorHuellas.h"
#include "core/Producto.h"
#include "core/Reloj.h"
#include "core/Texto.h"
#include "platform/components/CreateControl.h"
#include "platform/database/DatabaseError.h"
#include "platform/keyboard/NumLock.h"
#include "terminal/CajasDeFallo.h"
#include "terminal/PanelArea.h"
#include "terminal/PanelAviso.h"
#include "terminal/PanelBarra.h"
#include "terminal/PanelCabecera.h"
#include "terminal/PanelPie.h"
#include "terminal/ServidorMovil.h"

using namespace std::chrono_literals;
using platform::twips;

namespace {

// In twips. A smaller window keeps the arrangement it had.
constexpr int kLadoMinimo = 7000;

// 0 is never.
std::chrono::milliseconds Intervalo(const QString& clave) {
    try {
        return 1ms * qRound(std::clamp(NumeroInicial(DameConfig(clave)), 0.0, 86'400.0) * 1000);
    } catch (const platform::DatabaseError&) {
        // The terminal must still clear and rotate once the database is back.
        return 5s;
    }
}

QString LineaDeFecha(QDate dia) {
    return gsCiudad + ' ' + FechaLarga(dia) + ". ";
}

// Only hosted, when its library is installed. Its camera stays closed, which leaves it to the photo program.
void AlojaWebCam(QWidget* pantalla) {
    QWidget* webCam = platform::createControl("QTVwebCam.webCam", pantalla);
    if (!webCam) return;
    webCam->setObjectName("webCam");
    webCam->setGeometry(QRect(QPoint(twips(-540), 0), twips(615, 315)));
    webCam->hide();
}

}  // namespace

frmRiduzevi::frmRiduzevi(const Perifericos& perifericos)
    : Forma("frmRiduzevi", kProducto),
      pnlArea(new PanelArea(this)),
      pnlBarra(new PanelBarra(this)),
      pnlCabecera(new PanelCabecera(this)),
      pnlFecha(new Rotulo("pnlFecha", this, Qt::AlignCenter)),
      lblMovil(new Rotulo("lblMovil", this, Qt::AlignRight | Qt::AlignVCenter)),
      pnlPie(new PanelPie(this)),
      txtEntrada(Nuevo<QLineEdit>("txtEntrada", this)),
      pnlAviso(new PanelAviso(this)),
      fallo_(new CajasDeFallo(txtEntrada)),
      tmrDatos(Nuevo<QTimer>("tmrDatos", this)),
      vozVoz(Nuevo<platform::Speaker>("vozVoz", perifericos.voz, this)),
      wsWeb(new ServidorMovil(this)),
      GrFingerXCtrl1(new LectorHuellas(this)),
      programaDeFotos_(perifericos.programaDeFotos) {
    setWindowFlags(Qt::Window);
    resize(twips(9540, 7050));
    setWindowState(Qt::WindowMaximized);
    platform::setBackgroundColor(this, Qt::black);
    pnlFecha->Pinta(Qt::white, kAzulMarino);
    connect(pnlCabecera, &PanelCabecera::PideCerrar, this, &QWidget::close);

    // Nothing else on the screen takes the focus.
    txtEntrada->setAlignment(Qt::AlignCenter);
    txtEntrada->setContextMenuPolicy(Qt::NoContextMenu);
    txtEntrada->setFocus();
    connect(txtEntrada, &QLineEdit::returnPressed, this, &frmRiduzevi::AlPulsarEnter);

    AlojaWebCam(this);
    AbreServicioMovil();
    Redimensionar();
    Sueldos();
    IniciaTemporizadores();
    IniciaHuellas();
    if (giVoz == 1) vozVoz->start();
}

void frmRiduzevi::AbreServicioMovil() {
    lblMovil->setHidden(wsWeb->Escucha(giPuertoWeb));
    if (wsWeb->isListening()) return;
    const bool prohibido = wsWeb->serverError() == QAbstractSocket::SocketAccessError;
    lblMovil->setText(QString("Servicio móvil desactivado: el puerto %1 no está %2.")
                          .arg(giPuertoWeb)
                          .arg(prohibido ? "permitido a este usuario" : "disponible"));
    lblMovil->Pinta(kRojo);
}

void frmRiduzevi::Sueldos() {
    try {
        mvSueldos = LeeTolerancias();
    } catch (const platform::DatabaseError& error) {
        qWarning("%s", error.what());
    }
}

void frmRiduzevi::IniciaTemporizadores() {
    const auto repite = [this](const QString& nombre, std::chrono::milliseconds intervalo, auto paso) {
        auto* temporizador = Nuevo<QTimer>(nombre, this);
        connect(temporizador, &QTimer::timeout, this, paso);
        if (intervalo > 0ms) temporizador->start(intervalo);
        paso();
    };
    repite("tmrMensajes", Intervalo("MENSAJ"), [this] { pnlBarra->AvanzaMensajes(); });
    repite("tmrAnuncios", Intervalo("ANUNCI"), [this] { pnlBarra->AvanzaAnuncios(); });
    repite("tmrAvisos", Intervalo("AVISOS"), [this] { pnlArea->AvanzaAvisos(); });
    repite("tmrReloj", 1s, [this] { MarcaSegundo(); });

    tmrDatos->setInterval(Intervalo("SEGREG"));
    connect(tmrDatos, &QTimer::timeout, this, &frmRiduzevi::LimpiaDatos);
    if (gsOpera != "H") ConservaDatos();
}

void frmRiduzevi::Redimensionar() {
    const Escala escala(size());
    const int margen = escala(120);
    pnlCabecera->Acomoda(width());
    Configurar();

    pnlFecha->Viste(escala.Letra("Verdana", 12, true), escala(120), escala(90));
    pnlFecha->setGeometry(width() / 3, twips(960), width() - width() / 3 - margen, escala(480));

    const int arriba = pnlCabecera->height();
    pnlBarra->setGeometry(0, arriba, std::max(escala(2250), width() * 17 / 100), height() - arriba);
    txtEntrada->setFont(escala.Letra("Verdana", 12));
    txtEntrada->setGeometry(margen, height() - margen - escala(435), pnlBarra->width() - 2 * margen,
                            escala(435));
    pnlBarra->Acomoda(pnlBarra->rect() - QMargins(margen, margen, margen, txtEntrada->height() + 2 * margen),
                      escala);

    pnlArea->setGeometry(pnlBarra->width(), arriba, width() - pnlBarra->width(), height() - arriba);
    pnlPie->setGeometry(pnlArea->x(), height() - escala(2430), pnlArea->width(), escala(2430));
    pnlPie->Acomoda(escala);

    const int altoDeMovil = lblMovil->isHidden() ? 0 : escala(240);
    lblMovil->Viste(escala.Letra("MS Sans Serif", 8.25));
    lblMovil->setGeometry(pnlArea->x(), pnlPie->y() - altoDeMovil, pnlArea->width() - margen, altoDeMovil);
    pnlArea->Acomoda(pnlArea->rect() - QMargins(margen, pnlFecha->geometry().bottom() - arriba + margen,
                                                margen, pnlPie->height() + std::max(margen, altoDeMovil)),
                     escala);
    pnlAviso->Acomoda(pnlPie->y(), escala);
}

void frmRiduzevi::Configurar() {
    const auto tema = LeeTema();
    if (!tema) return;
    gsCiudad = tema->ciudad;
    pnlFecha->Pinta(tema->fecha.texto, tema->fecha.fondo);
    pnlCabecera->Aplica(*tema);
    pnlBarra->Aplica(*tema);
    pnlPie->Aplica(*tema);
}

void frmRiduzevi::AlPulsarEnter() {
    const QString codigo = txtEntrada->text();
    // Unlike clear(), this leaves nothing for the next person to undo.
    txtEntrada->setText({});
    if (codigo.isEmpty() && fallo_->Acepta()) return;
    fallo_->Cierra();
    if (gsOpera == "T") ChecaEntrada(codigo);
    if (gsOpera == "TH" || gsOpera == "H") ChecaConHuella(codigo);
}

void frmRiduzevi::ChecaEntrada(const QString& PsEntrada, Clave clave) {
    fallo_->Cierra();
    if (!mvSueldos) Sueldos();
    std::optional<Registro> registro;
    try {
        registro = RegistraEnTerminal(PsEntrada, mvSueldos.value_or(Tolerancias()), clave);
    } catch (const RegistroNoGuardado& error) {
        // With speech off, this is the only place where the cause can be found.
        qWarning("%s", error.what());
        AvisaNoGuardado();
        return Habla("Error al intentar registrar la entrada: " + PsEntrada + "\r\n" + error.what());
    } catch (const std::runtime_error& error) {
        return AvisaFallo(error.what());
    }
    registro ? Saluda(*registro) : RechazaDesconocido();
}

void frmRiduzevi::Saluda(const Registro& registro) {
    // A pop-up that is still showing was for the employee before.
    pnlAviso->hide();
    pnlPie->Muestra(registro);
    ConservaDatos();
    Habla(SaludoHablado(registro.saludo, registro.checador.nombre, registro.hora));
    if (!registro.aviso.isEmpty()) MuestraAviso(registro.aviso, 8s);
    if (giWebCam == 1) TomaFoto(programaDeFotos_, registro.idRegistro);
    QApplication::beep();
}

void frmRiduzevi::MuestraAviso(const QString& PsAviso, std::chrono::seconds PiTiempo) {
    pnlAviso->Muestra(PsAviso, PiTiempo);
    Habla(AvisoHablado(PsAviso));
}

void frmRiduzevi::RechazaDesconocido() {
    pnlPie->MuestraDesconocido();
    // A tick that is about to come would wipe the refusal unread and leave only the last greeting.
    if (tmrDatos->isActive()) ConservaDatos();
    try {
        if (giWebCam == 1) TomaFoto(programaDeFotos_, GastaNumeroDeRegistro());
    } catch (const std::runtime_error& error) {
        qWarning("%s", error.what());
    }
    QApplication::beep();
    Habla("Usted no se encuentra registrado en el sistema.");
}

void frmRiduzevi::AvisaNoGuardado() {
    pnlAviso->hide();
    pnlPie->MuestraNoGuardado();
    ConservaDatos();
    QApplication::beep();
}

void frmRiduzevi::AvisaFallo(const QString& causa) {
    AvisaNoGuardado();
    fallo_->Muestra(causa, giVoz == 1);
    txtEntrada->setFocus();
}

void frmRiduzevi::Habla(const QString& texto) {
    if (giVoz == 1) vozVoz->say(texto);
}

void frmRiduzevi::ConservaDatos() {
    if (tmrDatos->interval() > 0) tmrDatos->start();
}

void frmRiduzevi::LimpiaDatos() {
    pnlPie->Limpia();
    if (gsOpera != "H") txtEntrada->setFocus();
}

void frmRiduzevi::MarcaSegundo() {
    const QDateTime ahora = Ahora();
    pnlFecha->setText(LineaDeFecha(ahora.date()));
    pnlPie->MuestraHora(ahora.time());
    if (giTecla2 != 0) platform::turnNumLockOn();
}

void frmRiduzevi::done(int resultado) {
    wsWeb->Cierra();
    GrFingerXCtrl1->FinalizaLector();
    fallo_->Cierra();
    Forma::done(resultado);
}

void frmRiduzevi::resizeEvent(QResizeEvent*) {
    const int lado = std::min(width(), height()) * platform::kTwipsPerPixel;
    if (!isMinimized() && lado >= kLadoMinimo) Redimensionar();
}

void frmRiduzevi::keyPressEvent(QKeyEvent* evento) {
    // Escape must not close the terminal, nor Enter move the focus.
    if (evento->key() == Qt::Key_Escape) fallo_->Acepta();
}

frmRiduzevi* AbreTerminal() {
    static QPointer<frmRiduzevi> abierto;
    if (!abierto || abierto->isHidden()) {
        abierto = new frmRiduzevi;
        abierto->setAttribute(Qt::WA_DeleteOnClose);
    }
    abierto->setWindowState(abierto->windowState() & ~Qt::WindowMinimized);
    abierto->show();
    abierto->raise();
    abierto->activateWindow();
    return abierto;
}
