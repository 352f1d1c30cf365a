#include "core/ErroresLector.h"

namespace {

constexpr std::pair<int, const char*> kTextos[]{
    {-999, "No se puede conectar a la base de datos."},
    {-998, "ID desconocido."},
    {-997, "Plantilla desconocida."},
    {-209, "El sensor ha mandado un error."},
    {-208, "El tipo de archivo no es válido."},
    {-207, "El nombre del archivo no es válido."},
    {-206, "El archivo tiene una extensión desconocida."},
    {-205, "El sensor no está capturando."},
    {-204, "El idSensor no es válido."},
    {-203, "Error mientras se para la captura del sensor."},
    {-202, "Error mientras se capturaba desde el sensor."},
    {-201, "Error mientras se conectaba el sensor."},
    {-112, "No existe el contexto."},
    {-111, "El contexto no puede ser creado."},
    {-110, "La imágen tiene mucha o muy poca resolución."},
    {-109, "La imágen es demasiado grande o pequeña. "},
    {-108, "No se encontró la plantilla de la huella."},
    {-107, "Esta función no puede ser llamada en este momento."},
    {-8, "Uno o más parámetros estan incorrectos."},
    {-7, "No se encontró memoria disponible para manejar el escánes."},
    {-6, "No se logró crear el objeto GDI."},
    {-5, "Los parámetros tienen un valor nulo."},
    {-2, "El control GrFingerX no se encuentra inicializado."},
    {-1, "No se logró inicializar el escáner GrFingerX."},
};

}  // namespace

QString EscribeError(int codigo) {
    for (const auto& [conocido, texto] : kTextos) {
        if (conocido == codigo) return QString("%1 (Error:%2)").arg(texto).arg(codigo);
    }
    return "Error:" + QString::number(codigo);
}
