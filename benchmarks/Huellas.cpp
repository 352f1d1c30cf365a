// GLib has a field of the same name as this macro of Qt.
#undef signals
#include <fprint.h>
// Restores the macro for the Qt headers that follow.
#define signals Q_SIGNALS

#include "Empresa.h"
#include "Medida.h"
#include "core/Globales.h"
#include "core/LectorHuellas.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"
#include "support/SensorVirtual.h"

namespace {

constexpr int kHuellas = 1'000;

// libfprint by itself, on a virtual sensor of its own.
class SensorDesnudo {
public:
    // Chooses the device by its driver name, as the context may list real readers too. The list
    // belongs to the context and is not released here.
    SensorDesnudo() {
        GPtrArray* sensores = fp_context_get_devices(contexto_);
        for (guint i = 0; i < sensores->len; ++i) {
            FpDevice* sensor = FP_DEVICE(sensores->pdata[i]);
            if (fp_device_get_driver(sensor) == std::string("virtual_image")) sensor_ = sensor;
        }
        fp_device_open_sync(sensor_, nullptr, nullptr);
    }
    // The sensor is closed while its context is still alive. Releasing the gallery releases its
    // prints through the array's free function.
    ~SensorDesnudo() {
        fp_device_close_sync(sensor_, nullptr, nullptr);
        g_ptr_array_unref(galeria_);
        g_object_unref(contexto_);
    }

    // Answers the template.
    QByteArray Enrola(const QImage& dedo) {
        // Against an empty gallery nothing can match, but libfprint still hands back the print it
        // read. The gallery takes ownership of that print, while the bytes returned are a copy.
        g_autoptr(GPtrArray) ninguna = g_ptr_array_new();
        FpPrint* huella = nullptr;
        Busca(dedo, ninguna, nullptr, &huella);
        g_ptr_array_add(galeria_, huella);
        g_autofree guchar* datos = nullptr;
        gsize largo = 0;
        fp_print_serialize(huella, &datos, &largo, nullptr);
        return {reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo)};
    }

    bool EsLaUltima(const QImage& dedo) {
        g_autoptr(FpPrint) igual = nullptr;
        Busca(dedo, galeria_, &igual, nullptr);
        // Compares pointers, not contents: a match is answered as a reference to the gallery's own
        // print.
        return igual == galeria_->pdata[galeria_->len - 1];
    }

private:
    void Busca(const QImage& dedo, GPtrArray* entre, FpPrint** igual, FpPrint** leida) {
        // The identify call blocks while it runs the main loop, so the image is left to a timer
        // that fires from within it.
        QTimer::singleShot(0, [&] { virtual_.Envia(dedo); });
        fp_device_identify_sync(sensor_, entre, nullptr, nullptr, nullptr, igual, leida, nullptr);
    }

    // Members are built in this order, so the virtual sensor exists before the context looks for
    // devices.
    SensorVirtual virtual_;
    FpContext* contexto_ = fp_context_new();
    FpDevice* sensor_ = nullptr;
    GPtrArray* galeria_ = g_ptr_array_new_with_free_func(g_object_unref);
};

// Gives the database and the bare gallery the same 1,000 templates, so that both sides search the
// same candidates. The program's own reader may take 1.5 times as long as libfprint alone.
void IdentificaLaUltimaDeMil(benchmark::State& estado) {
    UsaEmpresa({.empleados = 1, .dias = 1});
    SensorDesnudo desnudo;
    int ultima = 0;
    clsBDD huellas(gsConexionHuellas);
    Transaccion transaccion(huellas);
    for (int semilla = 1; semilla <= kHuellas; ++semilla) {
        // Ends up holding the id of the last template, the one that the searches must find.
        ultima = huellas.Inserta("enroll", {{"template", desnudo.Enrola(Dedo(semilla))}}, "ID");
    }
    transaccion.Confirma();

    SensorVirtual sensor;
    LectorHuellas lector(nullptr);
    int encontrada = 0;
    QObject::connect(&lector, &LectorHuellas::imageAcquired,
                     [&](const QString&, const platform::RawImage& imagen) {
                         int puntaje = 0;
                         // Extraction comes first, since identification is given no image of its
                         // own.
                         lector.ExtraePlantilla(imagen);
                         encontrada = lector.IdentificaHuella(puntaje);
                     });
    lector.InicializaLector({});

    const QImage dedo = DedoMovido(kHuellas);
    bool acierta = true;
    const auto propia = [&] {
        sensor.Pon(dedo);
        // Reading the result also resets it to 0, so a turn that identifies nothing cannot pass
        // with the answer of the turn before. The slot must have run by the time Pon returns.
        acierta &= std::exchange(encontrada, 0) == ultima;
    };
    Compara(estado, 1.5, propia, [&] { acierta &= desnudo.EsLaUltima(dedo); });
    // One miss on either side is enough to fail, as the time of a search that finds nothing would
    // say little.
    if (!acierta) estado.SkipWithError("The finger was not found as the last template.");
}
MEDIDA(IdentificaLaUltimaDeMil, 9);

}  // namespace
