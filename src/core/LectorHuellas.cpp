/*
 * Keeps the reader's candidates in step with the template store, and compares the last captured
 * finger with them. InicializaLector loads the candidates and starts a timer that refreshes them
 * through ActualizaCandidatas. ExtraePlantilla has to run before a finger can be enrolled,
 * identified or verified, since it fills the image and template that those calls share. Access to
 * the store goes through ConAlmacen, which turns exceptions into a plain false.
 */
#include "core/LectorHuellas.h"

#include "core/DBClass.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kCadaCuanto = 500ms;
// Each try at a server that is down can hold up the screen.
constexpr auto kTrasUnFallo = 30s;

bool ConAlmacen(const std::function<void(DBClass&)>& trabajo) {
    try {
        DBClass huellas;
        if (!huellas.OpenDB()) return false;
        trabajo(huellas);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

LectorHuellas::LectorHuellas(QObject* forma) : FingerprintReader(forma) {
    setObjectName("GrFingerXCtrl1");
    connect(this, &LectorHuellas::sensorPlugged, this, &LectorHuellas::startCapture);
    connect(this, &LectorHuellas::sensorUnplugged, this, &LectorHuellas::stopCapture);
    connect(&vigilancia_, &QTimer::timeout, this, &LectorHuellas::ActualizaCandidatas);
}

int LectorHuellas::InicializaLector(const Busqueda& busqueda) {
    busqueda_ = busqueda;
    // The search may have changed while the store has not. Forgetting the version makes the next
    // refresh rebuild the candidates.
    version_.clear();
    plantilla_.clear();
    if (!ActualizaCandidatas()) return kSinBaseDeDatos;
    vigilancia_.start();
    return initialize();
}

void LectorHuellas::FinalizaLector() {
    vigilancia_.stop();
    finalize();
}

int LectorHuellas::ExtraePlantilla(const platform::RawImage& imagen) {
    // Kept because identify and verify take the image, while enrolling takes the template.
    imagen_ = imagen;
    return extract(imagen_, plantilla_);
}

int LectorHuellas::EnrolaHuella() {
    int numero = kNoEnrolada;
    if (PlantillaValida() &&
        ConAlmacen([&](DBClass& huellas) { numero = huellas.AddTemplate(plantilla_); })) {
        // Makes the new finger a candidate at once, without waiting for the timer.
        ActualizaCandidatas();
    }
    return numero;
}

int LectorHuellas::IdentificaHuella(int& puntaje) {
    if (!PlantillaValida()) return kSinPlantilla;
    if (!ActualizaCandidatas()) return kSinBaseDeDatos;
    const int numero = identify(imagen_, puntaje);
    // The match may have been deleted while the reader waited.
    return numero <= 0 || candidates().contains(numero) ? numero : 0;
}

int LectorHuellas::VerificaHuella(int numero, int& puntaje) {
    if (!PlantillaValida()) return kSinPlantilla;
    if (!ActualizaCandidatas()) return kSinBaseDeDatos;
    // A number that is not among the candidates gives an empty array, so it ends here too.
    if (candidates().value(numero).size() <= 1) return kNumeroDesconocido;
    return verify(imagen_, numero, puntaje);
}

bool LectorHuellas::ActualizaCandidatas() {
    const bool leidas = ConAlmacen([&](DBClass& huellas) {
        const QString version = huellas.Version();
        if (version == version_) return;
        const auto& [solo, excepto] = busqueda_;
        auto candidatas =
            solo ? platform::Candidates{{*solo, huellas.getTemplate(*solo)}} : huellas.getTemplates();
        candidatas.remove(excepto);
        setCandidates(candidatas);
        // Noted last, so that a read that throws is tried again. The version was read before the
        // templates: a change that lands in between shows up as a new version next time.
        version_ = version;
    });
    vigilancia_.setInterval(leidas ? kCadaCuanto : kTrasUnFallo);
    return leidas;
}
