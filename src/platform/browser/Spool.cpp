#include "platform/browser/Spool.h"

#include <QPrinter>
#include <QProcess>

namespace platform {
namespace {

QStringList jobOptions(const QPrinter& printer) {
    QStringList options{"media=" + printer.pageLayout().pageSize().key()};
    if (printer.collateCopies()) options << "collate=true";
    if (printer.pageOrder() == QPrinter::LastPageFirst) options << "outputorder=reverse";
    if (printer.colorMode() == QPrinter::GrayScale) options << "print-color-mode=monochrome";
    options << (printer.duplex() == QPrinter::DuplexNone        ? "sides=one-sided"
                : printer.duplex() == QPrinter::DuplexShortSide ? "sides=two-sided-short-edge"
                                                                : "sides=two-sided-long-edge");
    return options;
}

}  // namespace

QString spoolPdf(const QString& queue, const QString& title, const QByteArray& pdf,
                 const QStringList& lpOptions) {
    QProcess lp;
    lp.start("lp", QStringList{"-d", queue, "-t", title} + lpOptions);
    lp.write(pdf);
    lp.closeWriteChannel();
    if (lp.waitForFinished() && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0) return {};
    const QString cause = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    return QString("La impresora %1 no aceptó el trabajo (%2).")
        .arg(queue, cause.isEmpty() ? lp.errorString() : cause);
}

QString spoolPdf(const QPrinter& printer, const QByteArray& pdf) {
    return spoolPdf(printer.printerName(), printer.docName(), pdf,
                    {"-n", QString::number(printer.copyCount()), "-o", jobOptions(printer).join(' ')});
}

}  // namespace platform
