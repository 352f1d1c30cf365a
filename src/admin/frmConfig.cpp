#include "admin/frmConfig.h"

#include <QFormLayout>
#include <QNetworkInterface>

#include "controls/Cajas.h"
#include "controls/usrFondoBoton.h"
#include "controls/usrTitulo.h"
#include "core/Carpeta.h"
#include "core/Configuracion.h"
#include "platform/widgets/Look.h"

using platform::twips;

namespace {

// A line without a label takes the whole width.
QWidget* Pagina(const std::vector<std::pair<QString, QWidget*>>& lineas) {
    auto* pagina = new QWidget;
    auto* campos = new QFormLayout(pagina);
    campos->setContentsMargins(twips(240), twips(180), twips(240), twips(120));
    campos->setLabelAlignment(Qt::AlignRight);
    for (const auto& [etiqueta, control] : lineas) {
        etiqueta.isEmpty() ? campos->addRow(control) : campos->addRow(NuevaEtiqueta(etiqueta), control);
    }
    return pagina;
}

QWidget* ConUnidad(QLineEdit* caja, const QString& unidad) {
    caja->setFixedWidth(twips(720));
    caja->setAlignment(Qt::AlignRight);
    return ConLeyenda(caja, unidad);
}

QString DireccionLocal() {
    for (const QHostAddress& direccion : QNetworkInterface::allAddresses()) {
        if (direccion.protocol() == QAbstractSocket::IPv4Protocol && direccion.isGlobal())
            return direccion.toString();
    }
    return QHostAddress(QHostAddress::LocalHost).toString();
}

}  // namespace

frmConfig::frmConfig() : Forma("frmConfig", "Configuración.") {
    Dimensiona(6720, 4230, kFijo);
    auto* botones = new usrFondoBoton("usrFondoBoton1");
    QPushButton* cmdAceptar = botones->ALaIzquierda("cmdAceptar", "&Aceptar");
    cmdAceptar->setToolTip("Guarda los cambios realizados.");
    connect(cmdAceptar, &QPushButton::clicked, this, &frmConfig::cmdAceptar_Click);
    QPushButton* cmdCancelar = botones->ALaDerecha("cmdCancelar", "&Cancelar");
    cmdCancelar->setToolTip("Salir sin guardar los cambios realizados.");
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    Arma(new usrTitulo("usrTitulo1", "Configuración.", "Configuración del sistema.", "configuracion"),
         Pestanas(), botones);

    Muestra(LeeAjustes());
    const QString puerto = LeeINI(Ruta("config.ini"), "MOVILES", "PUERTO");
    txtIP->setText(DireccionLocal() + (puerto.isEmpty() ? "" : ":") + puerto);
    txtIP->setReadOnly(true);
    txtIP->setEnabled(false);
}

QTabWidget* frmConfig::Pestanas() {
    auto* tabOpciones = Nuevo<QTabWidget>("tabOpciones");
    tabOpciones->addTab(Pagina({{"Tiempo entre avisos:", ConUnidad(txtAvisos, "seg.")},
                                {"Tiempo entre mensajes:", ConUnidad(txtMensajes, "seg.")},
                                {"Tiempo entre anuncios:", ConUnidad(txtAnuncios, "seg.")},
                                {"Tiempo que se muestra el registro:", ConUnidad(txtSegReg, "seg.")},
                                {{}, chkTeclado}}),
                        "Timers");
    tabOpciones->addTab(
        Pagina({{"Mensaje para retardos:", txtRetardo}, {"Mensaje para faltas:", txtFalta}, {{}, chkVoz}}),
        "Mensajes");
    tabOpciones->addTab(
        Pagina({{{}, NuevaEtiqueta("Seleccione el modo para el registro de entradas y salidas:")},
                {{}, optT},
                {{}, optTH},
                {{}, optH}}),
        "Huellas");
    tabOpciones->addTab(
        Pagina({{{}, chkFoto}, {"Tiempo de espera en la foto:", ConUnidad(txtEspera, "segundos.")}}),
        "WebCam");
    tabOpciones->addTab(Pagina({{"Departamento es igual a:", txtDepto}, {"Supervisor es igual a:", txtSup}}),
                        "Etiquetas");
    tabOpciones->addTab(Pagina({{"Contraseña dispositivos móviles:", txtPasswordMovil},
                                {"Conexión IP para móviles:", txtIP}}),
                        "Móviles");
    return tabOpciones;
}

void frmConfig::Muestra(const Ajustes& ajustes) {
    txtAvisos->setText(ajustes.avisos);
    txtMensajes->setText(ajustes.mensajes);
    txtAnuncios->setText(ajustes.anuncios);
    txtSegReg->setText(ajustes.segundosDelRegistro);
    chkTeclado->setChecked(ajustes.teclado);
    txtRetardo->setText(ajustes.retardo);
    txtFalta->setText(ajustes.falta);
    chkVoz->setChecked(ajustes.voz);
    (ajustes.modo == "H" ? optH : ajustes.modo == "TH" ? optTH : optT)->setChecked(true);
    chkFoto->setChecked(ajustes.foto);
    txtEspera->setText(ajustes.espera);
    txtDepto->setText(ajustes.depto);
    txtSup->setText(ajustes.supervisor);
    txtPasswordMovil->setText(ajustes.passwordMovil);
}

Ajustes frmConfig::Escritos() const {
    return {.avisos = txtAvisos->text(),
            .mensajes = txtMensajes->text(),
            .anuncios = txtAnuncios->text(),
            .segundosDelRegistro = txtSegReg->text(),
            .teclado = chkTeclado->isChecked(),
            .retardo = txtRetardo->text(),
            .falta = txtFalta->text(),
            .voz = chkVoz->isChecked(),
            .modo = optH->isChecked()    ? "H"
                    : optTH->isChecked() ? "TH"
                                         : "T",
            .foto = chkFoto->isChecked(),
            .espera = txtEspera->text(),
            .depto = txtDepto->text(),
            .supervisor = txtSup->text(),
            .passwordMovil = txtPasswordMovil->text()};
}

void frmConfig::cmdAceptar_Click() {
    if (optH->isChecked()) {
        Atencion(
            this,
            "Recuerde que si utiliza sólo la huella digital el sistema tardará un poco más en reconocer al "
            "empleado, siempre es mejor utilizar la combinación de clave y huella.");
    }
    const std::optional<Ajustes> ajustes = Normaliza(Escritos());
    if (!ajustes) return AtencionConPitido(this, "El tiempo máximo de desplazamiento es de 30 segundos.");
    if (!Intenta(this, "No se logró guardar la configuración.", [&] { GuardaAjustes(*ajustes); })) return;
    AtencionConPitido(this, "La configuración se ha actualizado.");
    accept();
}
