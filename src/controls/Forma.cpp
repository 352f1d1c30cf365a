#include "controls/Forma.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "controls/Controles.h"
#include "controls/usrFondoBoton.h"
#include "platform/widgets/Look.h"

using platform::twips;

Forma::Forma(const QString& nombre, const QString& leyenda, QWidget* padre) : QDialog(padre) {
    setObjectName(nombre);
    setWindowTitle(leyenda);
}

void Forma::Dimensiona(int ancho, int alto, Borde borde) {
    tamano_ = twips(ancho, alto);
    borde_ = borde;
}

void Forma::Coloca(int izquierda, int arriba) {
    lugar_ = QPoint(twips(izquierda), twips(arriba));
}

QSize Forma::sizeHint() const {
    if (!tamano_) return QDialog::sizeHint();
    const QSize tamano = tamano_->expandedTo(minimumSizeHint());
    if (!layout() || !layout()->hasHeightForWidth()) return tamano;
    return tamano.expandedTo({0, layout()->minimumHeightForWidth(tamano.width())});
}

void Forma::setVisible(bool visible) {
    if (visible && !std::exchange(mostrada_, true) && tamano_) {
        ensurePolished();
        if (borde_ == kFijo) {
            setFixedSize(sizeHint());
            // A fixed window of its own can't be resized, and minimised a modal one would block the program
            // unseen: it asks for neither box. Children of the main window get theirs from their frame.
            if (isWindow() && windowType() == Qt::Dialog) {
                setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint);
            }
        } else if (isWindow()) {
            resize(sizeHint());
        }
    }
    QDialog::setVisible(visible);
}

void Forma::Arma(QWidget* encabezado, QWidget* cuerpo, usrFondoBoton* botones) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins({});
    columna->setSpacing(0);
    if (encabezado) columna->addWidget(encabezado);
    auto* margen = new QVBoxLayout;
    margen->setContentsMargins(QMargins() + twips(90));
    columna->addLayout(margen, 1);
    margen->addWidget(cuerpo);
    if (botones) columna->addWidget(botones);
}

QSize Forma::Interior(QSize enTwips) {
    // What the frame and the title bar take.
    constexpr QSize kMarco = twips(120, 450);
    return twips(enTwips.width(), enTwips.height()) - kMarco;
}

bool Forma::BajoElMinimo(QSize minimo) {
    return std::exchange(acomodada_, true) && (width() < minimo.width() || height() < minimo.height());
}

void Forma::closeEvent(QCloseEvent* evento) {
    // A minimised child is hidden, and a hidden dialog would close without passing through done().
    if (!isWindow() && parentWidget()->isMinimized()) parentWidget()->showNormal();
    QDialog::closeEvent(evento);
}

void Forma::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        if (auto* boton = qobject_cast<QPushButton*>(focusWidget())) return boton->click();
        EnterComoTab('\r');
    } else if (isWindow()) {
        // Escape cancels a dialog, but does not close a child of the main window.
        QDialog::keyPressEvent(evento);
    } else {
        evento->ignore();
    }
}
