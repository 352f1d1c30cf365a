#pragma once

#include "payroll/PeriodoDePago.h"
#include "support/Instalacion.h"
#include "system/Estacion.h"

// A company whose state can be told from how many weeks have been closed, with the test's own record of
// what its workstations acknowledged. Everybody pays off 10.00 of a loan each week; all but the first have
// a bonus that covers it, and the first carries a growing debt.
class Fabrica {
public:
    static constexpr int kEmpleados = 20;
    static inline const QString kNoGuardado = "Su registro NO se guardó";

    // Fills the open installation.
    Fabrica();

    // An order to register, and the row that it should leave. No two are alike.
    struct Checada {
        QString orden;
        QString fila;
    };
    Checada NuevaChecada();
    // Takes note of the terminal's answer, and returns it.
    QString Anota(const Checada& checada, const QString& respuesta);
    // For one that was never answered, which may or may not be stored.
    void AnotaEnDuda(const Checada& checada) { enDuda_ << checada.fila; }
    QString Checa(Estacion& terminal);

    // The first week that is still open.
    PeriodoDePago Semana() const { return Semana(static_cast<int>(cerradas_.size())); }
    QString OrdenDeCalculo() const { return "calcula " + Semana().Texto(); }
    void AnotaCalculo(const QString& respuesta);
    void Calcula(Estacion& oficina) { AnotaCalculo(oficina.Haz(OrdenDeCalculo())); }
    // Takes note that the week last calculated is closed.
    void AnotaCierre() { cerradas_ << calculada_; }
    // Returns the answer.
    QString Cierra(Estacion& oficina);

    // Every acknowledged registration is there once, and no refused one. Returns how many of those in doubt
    // are there too.
    int VerificaChecadas() const;
    // The weeks noted as closed are wholly so, files included, and there is no trace of any other.
    void VerificaCierres() const;
    // All of the above, and the soundness of an SQLite file.
    void Verifica() const;

    qsizetype Confirmadas() const { return confirmadas_.size(); }

private:
    static PeriodoDePago Semana(int numero);
    void VerificaArchivo() const;

    int checadas_ = 0;
    QStringList confirmadas_;
    QSet<QString> enDuda_;
    // Digests of the files.
    QString calculada_;
    QStringList cerradas_;
};

class ConFabrica : public ConAmbosMotores {
protected:
    void SetUp() override;

    std::optional<Fabrica> fabrica;
};
