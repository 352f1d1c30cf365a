#pragma once

#include <QByteArray>
#include <QString>

// A page being written, line by line, in Windows-1252 with CR LF. Characters that the code page lacks
// become numeric entities.
class PaginaHTML {
public:
    // `marcado` is markup: pass every value through EscapaHTML.
    PaginaHTML& Linea(const QString& marcado);

    const QByteArray& Bytes() const { return bytes_; }
    // Replaces the file all at once; throws when it cannot.
    void Guarda(const QString& ruta) const;

private:
    QByteArray bytes_;
};

// Safe in text and in attributes under either kind of quotes.
QString EscapaHTML(const QString& valor);

// The style block of reports and receipts.
void EscribeEstiloHTML(PaginaHTML& pagina);
