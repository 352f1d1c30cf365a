#include "core/CodificaTexto.h"

#include "core/Texto.h"
#include "platform/files/Windows1252.h"

namespace {

constexpr std::pair<const char*, const char*> kLetras[]{{"á", "/a"}, {"é", "/e"}, {"í", "/i"}, {"ó", "/o"},
                                                        {"ú", "/u"}, {"ü", "/v"}, {"ñ", "/n"}, {"Ñ", "/N"}};

// Control characters stand in for the apostrophe and the two wildcards.
constexpr std::pair<int, int> kSustitutos[]{{'\'', 1}, {'*', 2}, {'?', 3}};

constexpr int kVuelta = 225;

int Suma(int codigo, int deLaClave) {
    const int suma = codigo + deLaClave;
    for (const auto& [signo, control] : kSustitutos) {
        if (suma == signo) return control;
    }
    return suma > 255 ? suma - kVuelta : suma;
}

int Resta(int codigo, int deLaClave) {
    for (const auto& [signo, control] : kSustitutos) {
        if (codigo == control) codigo = signo;
    }
    const int resta = codigo - deLaClave;
    return resta < 0 ? resta + kVuelta : resta;
}

QString Desplaza(const QString& clave, const QString& texto, int (*operacion)(int, int)) {
    // The last character of the key is never used, unless it is the only one.
    QByteArray ciclo = platform::toWindows1252(clave).leftJustified(1, '\0');
    if (ciclo.size() > 1) ciclo.chop(1);

    QByteArray codigos = platform::toWindows1252(texto);
    for (qsizetype i = 0; i < codigos.size(); ++i) {
        codigos[i] = static_cast<char>(operacion(uchar(codigos[i]), uchar(ciclo[i % ciclo.size()])));
    }
    return platform::fromWindows1252(codigos);
}

}  // namespace

QString CodificaTexto(const QString& clave, const QString& texto, int modo) {
    QString resultado = Recorta(texto);
    if (modo == kCodifica) {
        for (const auto& [letra, par] : kLetras) resultado = Reemplaza(resultado, letra, par);
        return Desplaza(clave, resultado, Suma);
    }
    if (modo != kDecodifica) return {};
    resultado = Desplaza(clave, resultado, Resta);
    for (const auto& [letra, par] : kLetras) resultado = Reemplaza(resultado, par, letra);
    return resultado;
}
