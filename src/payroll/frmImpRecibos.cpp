#include "payroll/frmImpRecibos.h"

#include <QGridLayout>

#include "controls/Controles.h"
#include "controls/usrFondoBoton.h"
#include "controls/usrFrame.h"
#include "core/Fechas.h"
#include "core/Globales.h"
#include "payroll/PeriodoDePago.h"

frmImpRecibos::frmImpRecibos(QWidget* padre)
    : Forma("frmImpRecibos", "Generar recibos de pago.", padre),
      dteInicio(NuevaFecha("dteInicio")),
      dteFin(NuevaFecha("dteFin")),
      txtNumRecibos(NuevaCaja("txtNumRecibos")),
      lblFormaPago(NuevaEtiquetaOculta({}, "lblFormaPago")) {
    Dimensiona(4410, 3045, kFijo);
    QLabel* aviso =
        EnNegritas(NuevaEtiqueta("Al generar los recibos se imprimirán con las siguientes fechas:"));
    aviso->setWordWrap(true);
    txtNumRecibos->setText("3");
    txtNumRecibos->setAlignment(Qt::AlignRight);
    txtNumRecibos->setFixedWidth(platform::twips(600));

    auto* porPagina = new QHBoxLayout;
    porPagina->addWidget(NuevaEtiqueta("Se imprimirán "));
    porPagina->addWidget(txtNumRecibos);
    porPagina->addWidget(NuevaEtiqueta("recibos por página."), 1);
    porPagina->addWidget(lblFormaPago);
    auto* marco = new usrFrame;
    auto* rejilla = new QGridLayout(marco);
    rejilla->addWidget(aviso, 0, 0, 1, 2);
    rejilla->addWidget(NuevaEtiqueta("El recibo abarca los pagos Del:"), 1, 0, Qt::AlignRight);
    rejilla->addWidget(dteInicio, 1, 1);
    rejilla->addWidget(NuevaEtiqueta("al:"), 2, 0, Qt::AlignRight);
    rejilla->addWidget(dteFin, 2, 1);
    rejilla->addLayout(porPagina, 3, 0, 1, 2);

    auto* botones = new usrFondoBoton;
    connect(botones->ALaIzquierda("cmdAceptar", "&Generar recibos"), &QPushButton::clicked, this,
            &QDialog::accept);
    connect(botones->ALaDerecha("cmdCancelar", "&Cancelar"), &QPushButton::clicked, this, &QDialog::reject);
    Arma(nullptr, marco, botones);

    const auto periodo = PeriodoDePago::Lee(gsParametro);
    dteInicio->setDate(periodo.inicio);
    dteFin->setDate(periodo.fin);
    lblFormaPago->setText(periodo.ClaveCorte().insert(1, ','));
}

void frmImpRecibos::done(int resultado) {
    const QStringList respuesta{FormatoFecha(dteInicio->date()), FormatoFecha(dteFin->date()),
                                lblFormaPago->text(), txtNumRecibos->text()};
    gsParametro = resultado == Accepted ? respuesta.join(',') : QString();
    Forma::done(resultado);
}
