#pragma once

#include <QStringList>

// The two files that each closed period has in the receipts folder: its receipts and its pay grid.
//
// Files cannot take part in a database transaction. So a closing puts them in place just before it commits,
// which means that a committed closing always has them, under a journal that says how to take them back.
// A period whose journal is still there is in doubt: only the database knows whether it was closed.
// Whatever changes the folder throws FileError when it cannot.
class ArchivoDeCorte {
public:
    explicit ArchivoDeCorte(QString claveCorte) : clave_(std::move(claveCorte)) {}

    QString RutaRecibos() const;
    QString RutaDatos() const;

    // Leaves the period in doubt, even when it fails halfway, until one of the next two is called.
    void Coloca(const QByteArray& recibos, const QByteArray& datos) const;
    void Conserva() const;
    // Back to how the folder was before Coloca. May be interrupted and repeated.
    void Revierte() const;

private:
    QString RutaDiario() const;

    QString clave_;
};

// The keys of the periods in the folder, in alphabetical order, and of those left out for being in doubt.
QStringList CortesArchivados();
QStringList CortesEnDuda();
