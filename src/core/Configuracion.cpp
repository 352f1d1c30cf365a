#include "core/Configuracion.h"

#include "core/Carpeta.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "core/clsBDD.h"
#include "platform/files/IniFile.h"

namespace {

constexpr int kPuertoWebDefecto = 82;

QString O(const QString& texto, const QString& defecto) {
    return texto.isEmpty() ? defecto : texto;
}

}  // namespace

QString LeeINI(const QString& archivo, const QString& seccion, const QString& clave, const QString& defecto) {
    return O(platform::IniFile(archivo).value(seccion, clave).left(254), defecto);
}

QString DameConfig(const QString& clave) {
    const auto fila = clsBDD(gsConexion).LeePrimera("SELECT cValor FROM CONFIG WHERE cClave = ?", {clave});
    return fila ? (*fila)[0].Texto() : QString();
}

void LeeInstalacion() {
    const auto lee = [archivo = Ruta("config.ini")](const QString& clave, const QString& defecto) {
        return LeeINI(archivo, "INSTALACION", clave, defecto);
    };
    gsClaveBD = lee("CLAVEBD", "Trevun4Kx");
    gsClaveTexto = lee("CLAVETEXTO", "mervoltan");
    // In the form in which the login lets one type it.
    gsUsuarioTerminal = lee("USUARIOTERMINAL", "TORVIMBA").toUpper().remove(' ').left(10);
    gsEmpresaDefecto = lee("EMPRESA", "Mi Empresa");
    gsUsuarioDefecto = lee("USUARIO", "Usuario");
    const int puerto = lee("PUERTOWEB", {}).toUShort();
    giPuertoWeb = puerto > 0 ? puerto : kPuertoWebDefecto;
}

void CargaConfig() {
    AplicaConfig(DameConfig);
}

void AplicaConfig(const std::function<QString(const QString&)>& valor) {
    giVoz = EnteroInicial(valor("VOZ"));
    gsRet = valor("RET");
    gsFalta = valor("FALTA");
    giSegReg = EnteroInicial(valor("SEGREG"));
    giTecla2 = EnteroInicial(valor("TECLA2"));
    giWebCam = EnteroInicial(valor("WEBCAM"));
    giEspera = EnteroInicial(valor("ESPERA"));
    gsSuperv = O(valor("SUPERV"), "Supervisor");
    gsDepto = O(valor("DEPTO"), "Departamento");
    gsOpera = O(Recorta(valor("OPERA")), "T");
}
