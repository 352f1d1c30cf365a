#include "app/Inicio.h"

#include <QApplication>
#include <QScreen>

#include "admin/frmABCUsuarios.h"
#include "admin/frmRazozu.h"
#include "admin/mdiInicio.h"
#include "controls/Cajas.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "payroll/Cierre.h"
#include "platform/widgets/Look.h"
#include "terminal/frmRiduzevi.h"

namespace {

void AseguraUnaCuenta() {
    bool vacia = false;
    Intenta(nullptr, kFalloAlLeer, [&] { vacia = !clsBDD(gsConexion).LeePrimera("SELECT 1 FROM USUARIOS"); });
    if (vacia) frmABCUsuarios::PidePrimeraCuenta();
}

void AbreAdministracion() {
    auto* principal = new mdiInicio;
    principal->setAttribute(Qt::WA_DeleteOnClose);
    const auto termina = [] {
        QApplication::closeAllWindows();
        QApplication::exit();
    };
    // Queued, so that the window has finished closing and is not asked again.
    QObject::connect(principal, &mdiInicio::Termina, qApp, termina, Qt::QueuedConnection);
    principal->show();
}

}  // namespace

bool Main(const QStringList& argumentos) {
    try {
        PreparaInstalacion();
    } catch (const FalloDeArranque& fallo) {
        qCritical("%s %s", fallo.what(), qUtf8Printable(fallo.causa));
        QApplication::beep();
        MuestraError(nullptr, fallo.what(), fallo.causa);
        return false;
    }
    ResuelveCierresInterrumpidos();
    EligeLineasDelTerminal(QApplication::primaryScreen()->size().width() * platform::kTwipsPerPixel);

    auto* login = new frmRazozu;
    QObject::connect(login, &QDialog::finished, login, &QObject::deleteLater);
    QObject::connect(login, &frmRazozu::EntraAlTerminal, AbreTerminal);
    QObject::connect(login, &frmRazozu::EntraALaAdministracion, AbreAdministracion);
    if (Recorta(argumentos.join(' ')).toLower() == "directo") {
        login->txtUsuario->setText(gsUsuarioTerminal);
        login->cmdAceptar_Click();
    } else {
        AseguraUnaCuenta();
        login->show();
    }
    return true;
}
