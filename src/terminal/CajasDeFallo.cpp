#include "terminal/CajasDeFallo.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "core/Producto.h"

namespace {

constexpr std::chrono::seconds kTiempoDeLaCausa{5};

QString Explicacion(const QString& causa, bool conVoz) {
    QString texto = "Ocurrio un error al realizar el registro.";
    if (conVoz) {
        texto +=
            "\r\nPor favor verifique que la computadora tenga instalados los archivos para reproducción de "
            "voz y una cámara web instalada y conectada.";
    }
    return texto + "\r\n\r\n" + causa +
           "\r\n\r\nSi el error se origino por los archivos de voz o por la webCam esta funcionalidad será "
           "deshabilitada momentaneamente.\r\nPara que pueda continuar, vuelva a pasar su credencial por el "
           "scanner para cerrar este aviso.";
}

}  // namespace

void CajasDeFallo::Muestra(const QString& causa, bool conVoz) {
    Cierra();
    Abre(QMessageBox::NoIcon, kProducto, causa);
    QTimer::singleShot(kTiempoDeLaCausa, caja_.data(), &QDialog::accept);
    connect(caja_, &QDialog::finished, this, [this, explicacion = Explicacion(causa, conVoz)] {
        QApplication::beep();
        Abre(QMessageBox::Warning, "Atención", explicacion);
    });
}

void CajasDeFallo::MuestraError(const QString& texto) {
    Cierra();
    Abre(QMessageBox::Critical, "Error", texto);
}

bool CajasDeFallo::Acepta() {
    if (!caja_ || !caja_->isVisible()) return false;
    caja_->accept();
    return true;
}

void CajasDeFallo::Cierra() {
    if (!caja_) return;
    caja_->disconnect(this);
    Acepta();
}

void CajasDeFallo::Abre(QMessageBox::Icon icono, const QString& titulo, const QString& texto) {
    caja_ = new QMessageBox(icono, titulo, texto, QMessageBox::Ok, entrada_->window());
    caja_->setTextFormat(Qt::PlainText);
    caja_->setModal(false);
    caja_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    caja_->setAttribute(Qt::WA_ShowWithoutActivating);
    caja_->setAttribute(Qt::WA_DeleteOnClose);
    caja_->installEventFilter(this);
    caja_->button(QMessageBox::Ok)->installEventFilter(this);
    caja_->show();
}

bool CajasDeFallo::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
    // Some window managers give the box the keyboard all the same.
    QApplication::sendEvent(entrada_, evento);
    return true;
}
