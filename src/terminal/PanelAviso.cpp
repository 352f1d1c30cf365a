#include "terminal/PanelAviso.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

#include "controls/Controles.h"

PanelAviso::PanelAviso(QWidget* padre)
    : QWidget(padre),
      titulo_(new Rotulo("SSPanel2", this, Qt::AlignCenter)),
      pnlTexto(new Rotulo("pnlTexto", this, Qt::AlignCenter)),
      tmrAviso(Nuevo<QTimer>("tmrAviso", this)) {
    setObjectName("pnlAviso");
    titulo_->setText("AVISO PERSONAL");
    titulo_->Pinta(Qt::white);
    pnlTexto->Pinta(kAzulMarino, QColor(0xFFFBEA));
    auto* sombra = new QGraphicsDropShadowEffect(this);
    sombra->setColor(Qt::black);
    sombra->setBlurRadius(60);
    sombra->setOffset(0, 6);
    setGraphicsEffect(sombra);
    tmrAviso->setSingleShot(true);
    connect(tmrAviso, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void PanelAviso::Acomoda(int limite, Escala escala) {
    hide();
    const QSize ventana = parentWidget()->size();
    borde_ = escala(90);
    resize(QSize(escala(8070), escala(4605)).boundedTo({ventana.width(), limite - 2 * borde_}));
    move((ventana.width() - width()) / 2,
         std::min((ventana.height() - height()) / 2, limite - borde_ - height()));

    titulo_->Viste(escala.Letra("Verdana", 21, true));
    titulo_->setGeometry(0, 0, width(), escala(840));
    pnlTexto->Viste(escala.Letra("Verdana", 22.5), escala(300), borde_);
    pnlTexto->setGeometry(rect() - QMargins(borde_, titulo_->height(), borde_, borde_));
}

void PanelAviso::Muestra(const QString& aviso, std::chrono::seconds tiempo) {
    pnlTexto->setText(aviso);
    show();
    raise();
    tmrAviso->start(tiempo);
}

void PanelAviso::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The white edge sets it off from a notice of the same colour behind it.
    pintor.setPen(QPen(Qt::white, 2));
    pintor.setBrush(kRojo);
    pintor.drawRoundedRect(rect() - (QMargins() + 1), 2 * borde_, 2 * borde_);
}
