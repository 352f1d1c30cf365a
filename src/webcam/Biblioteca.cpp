#include "webcam/Biblioteca.h"

#include <dlfcn.h>

#include <QFileInfo>
#include <atomic>

namespace {

std::atomic<int> usos = 0;

QString BuscaArchivo() {
    Dl_info origen{};
    dladdr(&usos, &origen);
    return QFileInfo(QFile::decodeName(origen.dli_fname)).absoluteFilePath();
}

// Found on loading: the loader's name for it may be relative to a working folder that changes later.
const QString kArchivo = BuscaArchivo();

}  // namespace

QString ArchivoDeLaBiblioteca() {
    return kArchivo;
}

UsoDeBiblioteca::UsoDeBiblioteca() {
    ++usos;
}

UsoDeBiblioteca::~UsoDeBiblioteca() {
    --usos;
}

bool UsoDeBiblioteca::HayAlguno() {
    return usos > 0;
}
