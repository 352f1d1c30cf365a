#include <QDirIterator>

#include "system/Escrituras.h"

namespace {

using Privacidad = ConEscrituras;

void EsDelDueno(const QString& ruta, const std::string& deQuien) {
    EXPECT_EQ(Modo(ruta), QFileInfo(ruta).isDir() ? "700" : "600") << deQuien << ": " << ruta.toStdString();
}

TEST_F(Privacidad, LoQueElProgramaEscribeEnSuCarpetaEsSoloDeSuDueno) {
    for (const auto& [que, deja, escribe] : Escrituras()) {
        escribe();
        for (const QString& relativa : deja) EsDelDueno(Ruta(relativa), que);
    }
    for (QDirIterator todo(CarpetaPrograma(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
         todo.hasNext();) {
        EsDelDueno(todo.next(), "y lo demás que dejaron");
    }
}

}  // namespace
