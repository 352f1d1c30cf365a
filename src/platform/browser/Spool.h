#pragma once

#include <QStringList>

class QPrinter;

namespace platform {

// These queue a finished PDF. They answer why the print system did not take it, or nothing when it did.

// With the queue's own defaults, but for any `lpOptions`.
QString spoolPdf(const QString& queue, const QString& title, const QByteArray& pdf,
                 const QStringList& lpOptions = {});
// With the copies, sides, colour and paper chosen for the printer.
QString spoolPdf(const QPrinter& printer, const QByteArray& pdf);

}  // namespace platform
