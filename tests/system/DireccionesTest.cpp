/*
 * Runs each writer listed by Escrituras and checks the pages it leaves, so that every relative
 * link to an existing file has the letter case used on disk. ArchivosQueEnlaza gathers the links
 * whose target exists under some case, and the test compares each with the name that Ruta finds
 * for it.
 */
#include <QTextDocumentFragment>
#include <QUrl>

#include "platform/files/Files.h"
#include "platform/files/Spelling.h"
#include "platform/files/Windows1252.h"
#include "system/Escrituras.h"

namespace {

using testing::IsSupersetOf;

using Direcciones = ConEscrituras;

// The files that a page links by a relative address and that exist under some case, below the program
// folder, as the page names them.
QStringList ArchivosQueEnlaza(const QString& pagina) {
    // The (?| group numbers its branches alike, so double-quoted, single-quoted, unquoted and
    // url() addresses are all read from capture 1.
    static const QRegularExpression direccion(
        R"re((?|\b(?:src|href|background)\s*=\s*"([^"]*)"|\b(?:src|href|background)\s*=\s*'([^']*)'|)re"
        R"re(\b(?:src|href|background)\s*=\s*([^\s>"']+)|url\(\s*['"]?([^)'"]*)))re",
        QRegularExpression::CaseInsensitiveOption);
    const QString html = platform::fromUtf8OrWindows1252(platform::readFile(pagina));
    QStringList enlazados;
    for (const QRegularExpressionMatch& hallada : direccion.globalMatch(html)) {
        // The attribute is decoded as HTML before it is taken as an address: a&amp;b.jpg names the
        // file a&b.jpg.
        const QUrl enlace(QTextDocumentFragment::fromHtml(hallada.captured(1)).toPlainText());
        if (!enlace.isRelative() || enlace.path().startsWith('/')) continue;
        const QString nombrado = QUrl::fromLocalFile(pagina).resolved(enlace).toLocalFile();
        if (QFileInfo::exists(platform::findPath({}, nombrado))) {
            enlazados << QDir(CarpetaPrograma()).relativeFilePath(nombrado);
        }
    }
    return enlazados;
}

TEST_F(Direcciones, CadaPaginaNombraLosArchivosQueEnlazaComoEstanEnElDisco) {
    QStringList enlaces;
    for (const auto& [que, deja, escribe] : Escrituras()) {
        escribe();
        for (const QString& relativa :
             deja.filter(QRegularExpression("\\.htm$", QRegularExpression::CaseInsensitiveOption))) {
            for (const QString& archivo : ArchivosQueEnlaza(Ruta(relativa))) {
                // A browser on this system finds only the exact name.
                EXPECT_EQ(archivo, QDir(CarpetaPrograma()).relativeFilePath(Ruta(archivo)))
                    << que << ": " << relativa.toStdString();
                enlaces << relativa + " > " + archivo;
            }
        }
    }
    // The loops above would also pass if no link were found; these known ones prove that the pages
    // were written and their links recognised.
    EXPECT_THAT(enlaces, IsSupersetOf({"RepAsist.htm > wroot/riduzevi/fotos/7.jpg",
                                       "Credenciales/CRED.HTM > Credenciales/LOGOTIPO.gif",
                                       "Credenciales/CRED.HTM > wroot/riduzevi/fotos/7.jpg",
                                       "recibos/REC.htm > Credenciales/LOGOTIPO.gif",
                                       "recibos/RS150302150308.HTM > Credenciales/LOGOTIPO.gif"}));
}

}  // namespace
