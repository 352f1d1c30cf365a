/*
 * Catches print jobs for the tests: the constructor diverts printing to a callback, which turns
 * each PDF into page texts with pdftotext and adds them to trabajos.
 */
#include "support/Impresora.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "controls/ImprimeRejilla.h"
#include "platform/files/Files.h"

namespace {

QStringList Paginas(const QByteArray& pdf) {
    QProcess lector;
    lector.start("pdftotext", {"-raw", "-", "-"});
    lector.write(pdf);
    lector.closeWriteChannel();
    EXPECT_TRUE(lector.waitForFinished(120'000) && lector.exitCode() == 0) << "pdftotext failed";
    QStringList paginas = QString::fromUtf8(lector.readAllStandardOutput()).split('\f');
    // A form feed ends each page, so "a\fb\f" splits into three pieces and the last is empty.
    paginas.removeLast();
    for (QString& pagina : paginas) pagina = pagina.simplified();
    return paginas;
}

}  // namespace

Impresora::Impresora() {
    DesviaImpresion([this](const QString& trabajo, const QByteArray& pdf) {
        trabajos.push_back({trabajo, Paginas(pdf)});
        const QString carpeta = qEnvironmentVariable("RAZOZU_TEST_SHOTS");
        if (!carpeta.isEmpty()) platform::writeFile(carpeta + '/' + trabajo + ".pdf", pdf);
    });
}

Impresora::~Impresora() {
    // The callback holds this, so it has to go before the object does.
    DesviaImpresion({});
}
