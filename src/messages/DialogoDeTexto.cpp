#include "messages/DialogoDeTexto.h"

#include <QFormLayout>

#include "controls/usrFrame.h"
#include "messages/MuestraDeColor.h"
#include "messages/SelectorDeImagen.h"

QWidget* DialogoDeTexto::Vigencia() {
    auto* fechas = new QWidget;
    auto* formulario = new QFormLayout(fechas);
    formulario->setContentsMargins({});
    formulario->setLabelAlignment(Qt::AlignRight);
    formulario->addRow("Fecha de inicio:", Liga("dInicio", NuevaFecha("dteInicio")));
    formulario->addRow("Fecha de termino:", Liga("dFin", NuevaFecha("dteFin")));
    fechas->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return fechas;
}

QWidget* DialogoDeTexto::Activar(const QString& leyenda) {
    return Liga("iActivo", Nuevo<QCheckBox>("chkActivar", leyenda));
}

QWidget* DialogoDeTexto::Color(const QString& columna, const QString& nombre, const QString& leyenda,
                               Guardado guardado) {
    auto* muestra = new MuestraDeColor(nombre);
    Liga({columna, muestra,
          [=] {
              return guardado == Guardado::kComoTexto ? Valor(QString::number(muestra->Color()))
                                                      : Valor(muestra->Color());
          },
          [=](const Valor& valor) { muestra->Color(valor.Entero()); }});
    return ConLeyenda(muestra, leyenda);
}

QWidget* DialogoDeTexto::Imagen(const QString& etiqueta, QSize vista) {
    auto* selector = new SelectorDeImagen(etiqueta, vista);
    // Always written, so that the name ends up spelled as the folder spells it.
    Liga({.columna = "cImagen",
          .control = selector->findChild<QListWidget*>(),
          .lee = [selector] { return selector->Nombre(); },
          .muestra = [selector](const Valor& valor) { selector->Nombre(valor.Texto()); },
          .siempre = true});
    return selector;
}

void DialogoDeTexto::PresentaRotulo(const QString& columna, int maximo, const QString& etiqueta,
                                    const QString& activar) {
    auto* marco = new usrFrame;
    auto* rejilla = new QGridLayout(marco);
    rejilla->setHorizontalSpacing(platform::twips(300));
    rejilla->addWidget(NuevaEtiqueta(etiqueta), 0, 0, 1, 3, Qt::AlignBottom);
    rejilla->addWidget(Liga(columna, NuevaCaja("txtTexto", maximo)), 1, 0, 1, 3);
    rejilla->addWidget(Vigencia(), 2, 0, 2, 1);
    rejilla->addWidget(Color("cColorTexto", "lblColorMensaje", "Color del texto.", Guardado::kComoTexto), 2,
                       1);
    rejilla->addWidget(Color("cColorFondo", "lblFondoMensaje", "Color del fondo.", Guardado::kComoTexto), 3,
                       1);
    rejilla->addWidget(Activar(activar), 2, 2);
    Presenta(marco);
}
