#include "app/Inicio.h"

#include <QApplication>
#include <QScreen>

#include "admin/frmRazozu.h"
#include "controls/Cajas.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "platform/widgets/Look.h"

bool Main(const QStringList& argumentos) {
    try {
        PreparaInstalacion();
    } catch (const FalloDeArranque& fallo) {
        qCritical("%s %s", fallo.what(), qUtf8Printable(fallo.causa));
        QApplication::beep();
        MuestraError(nullptr, fallo.what(), fallo.causa);
        return false;
    }
    EligeLineasDelTerminal(QApplication::primaryScreen()->size().width() * platform::kTwipsPerPixel);

    auto* login = new frmRazozu;
    QObject::connect(login, &QDialog::finished, login, &QObject::deleteLater);
    if (Recorta(argumentos.join(' ')).toLower() == "directo") {
        login->txtUsuario->setText(gsUsuarioTerminal);
        login->cmdAceptar_Click();
    } else {
        login->show();
    }
    return true;
}
