#include "admin/frmAcercaDe.h"

#include <QMessageBox>

#include "admin/Membrete.h"
#include "controls/usrFondoBoton.h"
#include "controls/usrFrame.h"
#include "core/Globales.h"
#include "core/Producto.h"

frmAcercaDe::frmAcercaDe(QWidget* padre) : Forma("frmAcercaDe", "Acerca de...", padre) {
    Dimensiona(5745, 3465, kFijo);
    auto* panel = new usrFrame;
    panel->BackColor(0xE0E0E0);
    (new QVBoxLayout(panel))->addWidget(NuevaEtiquetaDeEmpresa());
    auto* botones = new usrFondoBoton;
    connect(botones->ALaDerecha("cmdCancelar", "&Cerrar"), &QPushButton::clicked, this, &QDialog::reject);
    Arma(NuevoMembrete(), panel, botones);
}

void AcercaDelProducto(QWidget* principal) {
    QMessageBox caja(
        QMessageBox::NoIcon, "Acerca de " + kProducto,
        kProducto + "\nVersión " + kVersion + "\n\nSe autoriza el uso de este sistema a:\n" + gsEmpresa,
        QMessageBox::Ok, principal);
    caja.setTextFormat(Qt::PlainText);
    caja.setIconPixmap(principal->windowIcon().pixmap(48));
    caja.exec();
}
