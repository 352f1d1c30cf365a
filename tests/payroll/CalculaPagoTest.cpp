/*
 * Checks the pay row that CalculaPago builds for one employee by reading it as the grid's own
 * text, cell by cell. The fixture holds a period, an employee and the attendance; helpers change
 * that shared state, and Celdas calculates afresh from what it holds at that moment. Empieza goes
 * before Marca, because it discards the registrations and sets the schedule again. Amounts have
 * four decimals while they are worked out and two once they are paid, so many cases sit on a tie.
 */
#include <gmock/gmock.h>

#include "payroll/CalculaPago.h"
#include "payroll/ColumnasDePago.h"
#include "support/Datos.h"
#include "support/Impresion.h"

// Every expected figure here was worked out by hand.

namespace {

constexpr Turno kOchoHoras{800, 1600, 0, 0};

// The 6th is a Monday.
QDate Julio(int dia) {
    return QDate(2015, 7, dia);
}

class Pago : public testing::Test {
protected:
    // Days 1 to 5 are worked, 6 and 7 are rest. This can be called again for each case of a loop:
    // the registrations go, but leave, instalments and rules stay as they were.
    void Empieza(Turno turno) {
        asistencia = {};
        for (int dia = 1; dia <= 7; ++dia) asistencia.semana.Agrega(turno.En(dia, dia <= 5));
        empleado.horario = asistencia.semana;
    }
    void Marca(int dia, std::initializer_list<int> horas) {
        for (const int hora : horas) asistencia.Agrega(Julio(dia), Hora(hora));
    }
    void Falta(TipoPermiso tipo, int inicio, int fin, int porcentaje) {
        permisos.push_back({tipo, Julio(inicio), Julio(fin), Moneda(porcentaje)});
        empleado.permisos = permisos;
    }
    // For AP the total is a percentage of the gross; for DE it is an amount, charged porPago at a
    // time. A total of 250 with 200 applied leaves 50, so an instalment of 100 charges 50.
    void Da(const char* tipo, int total, int porPago = 0, int aplicado = 0) {
        cuotas.push_back({.tipo = TipoAD::Lee(tipo),
                          .total = Moneda(total),
                          .porPago = Moneda(porPago),
                          .aplicado = Moneda(aplicado)});
        empleado.cuotas = cuotas;
    }

    // The cells of these columns, counted from 1.
    QString Celdas(int primera, int ultima) const {
        const RenglonPago pago = CalculaPago(empleado, asistencia, periodo);
        QStringList celdas;
        for (int columna = primera; columna <= ultima; ++columna) celdas << CeldaDePago(pago, columna - 1);
        return celdas.join(' ');
    }
    QString Dias() const { return Celdas(3, 10); }
    QString Horas() const { return Celdas(11, 16); }
    QString Importes() const { return Celdas(21, 31); }

    PeriodoDePago periodo{Julio(6), Julio(12), FormaPago::kSemanal};
    // 1,000 over 40 scheduled hours is 25 an hour. Overtime counts from 5 hours past the schedule;
    // up to 9 hours are exempt at twice the rate and the rest are taxable at three times.
    EmpleadoAPagar empleado{.reglas = {.forma = FormaPago::kSemanal,
                                       .sueldo = Moneda(1000),
                                       .extrasDesde = 5,
                                       .extrasExentas = 9,
                                       .factorExento = Moneda(2),
                                       .factorGravable = Moneda(3),
                                       .tolerancia = {.retardo = 15, .falta = 45}}};
    Asistencia asistencia;
    std::vector<Permiso> permisos;
    std::vector<CuotaAbierta> cuotas;
};

TEST_F(Pago, UnPorcentajeParteDeLaCentesimaDelBruto) {
    Empieza(kOchoHoras);
    empleado.reglas = {.automatico = false, .porHora = Moneda::DeDiezmilesimas(100'4505)};
    Marca(6, {800, 900});
    Da("AP", 10);
    // The gross is paid as 100.45, and 10 % of that, 10.045, is a tie that goes to 10.04.
    EXPECT_EQ(Celdas(29, 29), "10.04");
}

TEST_F(Pago, UnaTarifaQueEmpataVaAlPar) {
    // 28,283.39 over the 200 hours of February 2015 is exactly 141.41695; 1,000.31 over 40 is 25.00775.
    struct Caso {
        FormaPago forma;
        const char* sueldo;
        Turno turno;
        QDate inicio, fin;
        int diasChecados;
        QString tarifaEHimportes;
    };
    // The rate is rounded before it is multiplied: 160 hours at 141.4170 are 22,626.72, where the
    // unrounded rate would give 22,626.71. In the second case 24 hours at 25.0078 are 600.1872,
    // paid as 600.19.
    const Caso casos[]{{FormaPago::kMensual,
                        "28283.39",
                        {800, 1800, 0, 0},
                        QDate(2015, 2, 1),
                        QDate(2015, 2, 28),
                        16,
                        "141.4170 22,626.72 22,626.72 22,626.72 22,626.72"},
                       {FormaPago::kSemanal, "1000.31", kOchoHoras, Julio(6), Julio(12), 3,
                        "25.0078 600.19 600.19 600.19 600.19"}};
    for (const Caso& caso : casos) {
        Empieza(caso.turno);
        empleado.reglas.forma = periodo.forma = caso.forma;
        empleado.reglas.sueldo = TextoAMoneda(caso.sueldo);
        periodo.inicio = caso.inicio;
        periodo.fin = caso.fin;
        int checados = 0;
        for (QDate dia = caso.inicio; checados < caso.diasChecados; dia = dia.addDays(1)) {
            if (dia.dayOfWeek() > 5) continue;
            asistencia.Agrega(dia, Hora(caso.turno.entrada));
            asistencia.Agrega(dia, Hora(caso.turno.salida));
            ++checados;
        }
        EXPECT_EQ(Celdas(19, 19) + ' ' + Celdas(23, 23) + ' ' + Celdas(27, 28) + ' ' + Celdas(31, 31),
                  caso.tarifaEHimportes)
            << caso.sueldo;
    }
}

TEST_F(Pago, UnPermisoSeRedondeaUnaVezAlPar) {
    // 50 % of 25.1094 for 8.5 hours is exactly 106.71495.
    Empieza({800, 1630, 0, 0});
    empleado.reglas = {.automatico = false, .porHora = TextoAMoneda("25.1094")};
    Falta(TipoPermiso::kIncapacidad, 6, 6, 50);
    // The tie goes to 106.7150, and that is a tie again, which goes to 106.72. Straight to cents
    // it would be 106.71.
    EXPECT_EQ(Celdas(25, 25), "106.72");
}

TEST(CuotaAbierta, UnPorcentajeSeRedondeaUnaVezAlPar) {
    // The calculation, the receipts and the closing all take a percentage this way, and pay it in cents as
    // the receipt shows it: 10.32505 is 10.3250, which is 10.32.
    const CuotaAbierta bono{.tipo = TipoAD::Lee("AP"), .total = Moneda(10)};
    const std::pair<const char*, const char*> casos[]{
        {"103.2505", "10.32"}, {"100.0015", "10"}, {"100.4505", "10.04"}, {"-100.0015", "-10"}};
    // 10 % of 100.4505 is 10.04505, kept as 10.0450 and paid as 10.04; straight to cents it would
    // be 10.05. A negative gross mirrors the positive one.
    for (const auto& [bruto, importe] : casos) {
        EXPECT_EQ(bono.Importe({TextoAMoneda(bruto)}).Texto(), importe) << bruto;
    }
}

TEST_F(Pago, UnaSemanaConDeTodo) {
    Empieza({});
    Marca(6, {800, 1400, 1500, 1800});
    Marca(7, {820, 1400, 1500, 1800});
    Marca(8, {850, 1800});
    Falta(TipoPermiso::kVacaciones, 8, 9, 100);
    Marca(10, {800});
    Da("AP", 10);
    Da("DE", 250, 100, 200);
    Da("XX", 500, 500);

    // The 8th has leave but also registrations, so it counts as worked and vacation is paid for
    // the 9th alone. Friday's single registration makes an absence. The days of 9:00, 8:40 and
    // 8:10 add up to 25:50, and the 20 and 50 minutes late to 1:10.
    EXPECT_EQ(Dias(), "5 3 1 0 0 1 2 1");
    EXPECT_EQ(Horas(), "45:00 27:00 25:50 0:00 0:00 1:10");
    EXPECT_EQ(Celdas(17, 20), "1,000.00 200.0000 22.2222 Auto");
    // 22.2222 x 25.8334 is 574.07498, kept as 574.0750 and paid as 574.08; 199.9998 of vacation is paid as
    // 200.00. The gross is what those add up to.
    EXPECT_EQ(Importes(), "0.00 0.00 574.08 200.00 0.00 0.00 774.08 774.08 77.41 50.00 801.49");
}

TEST_F(Pago, ElTurnoDeNocheCuentaEnElDiaEnQueEmpieza) {
    Empieza(kTurnoDeNoche);
    Marca(6, {2155});
    Marca(7, {603});
    Marca(8, {2220});
    Marca(9, {600});
    Falta(TipoPermiso::kIncapacidad, 9, 9, 50);
    Falta(TipoPermiso::kPermiso, 9, 12, 70);

    // The morning registration closes the shift of the evening before: 8:08 and 7:40 make 15:48.
    // So 6:00 on the 9th does not make that day worked. Two leaves cover the 9th, but it is paid
    // once, at 50 %; the 10th gets the 70 %.
    EXPECT_EQ(Dias(), "5 2 0 1 1 1 1 0");
    EXPECT_EQ(Horas(), "40:00 16:00 15:48 0:00 0:00 0:20");
    EXPECT_EQ(Importes(), "0.00 0.00 395.00 0.00 100.00 140.00 635.00 635.00 0.00 0.00 635.00");
}

TEST_F(Pago, HorasExtraAAmbosLadosDeSusLimites) {
    // Saturday comes on top of 40 hours. 4:59 is no overtime, but one minute more makes all 5
    // hours count. By 19:30 there are 11:30: 9 hours at 50 are 450 and 2:30 at 75 are 187.50. The
    // 1 % is taken from the exempt gross, 1,450.
    const std::tuple<int, QString, QString> casos[]{
        {1259, "44:59 0:00 0:00", "0.00 0.00 1,000.00 0.00 0.00 0.00 1,000.00 1,000.00 10.00 0.00 1,010.00"},
        {1300, "45:00 5:00 0:00",
         "250.00 0.00 1,000.00 0.00 0.00 0.00 1,250.00 1,000.00 12.50 0.00 1,262.50"},
        {1700, "49:00 9:00 0:00",
         "450.00 0.00 1,000.00 0.00 0.00 0.00 1,450.00 1,000.00 14.50 0.00 1,464.50"},
        {1930, "51:30 9:00 2:30",
         "450.00 187.50 1,000.00 0.00 0.00 0.00 1,450.00 1,187.50 14.50 0.00 1,652.00"}};
    // Outside the loop, since Empieza keeps the instalments and each further call would add
    // another 1 %.
    Da("AP", 1);
    for (const auto& [salidaDelSabado, horas, importes] : casos) {
        Empieza(kOchoHoras);
        for (int dia = 6; dia <= 10; ++dia) Marca(dia, {800, 1600});
        Marca(11, {800, salidaDelSabado});
        EXPECT_EQ(Celdas(13, 15), horas);
        EXPECT_EQ(Importes(), importes);
    }
}

TEST_F(Pago, LasTarifasSalenDelMesEnQueTerminaElPeriodo) {
    using enum FormaPago;
    // A month's salary is divided by calendar days for the day and by scheduled hours for the
    // hour: in July 3,000 / 31 is 96.7742, and 3,000 / 184, for 23 working days, is 16.3043.
    const std::tuple<FormaPago, QDate, QString> casos[]{
        {kMensual, Julio(10), "96.7742 16.3043"},      {kMensual, QDate(2016, 2, 1), "103.4483 17.8571"},
        {kQuincenal, Julio(15), "200.0000 34.0909"},   {kQuincenal, Julio(16), "187.5000 31.2500"},
        {kSemanal, Julio(31), "428.5714 75.0000"},     {kDiaria, Julio(1), "3,000.0000 375.0000"},
        {kPorHora, Julio(1), "3,000.0000 3,000.0000"}, {kOtra, Julio(1), "3,000.0000 0.0000"}};
    Empieza(kOchoHoras);
    empleado.reglas.sueldo = Moneda(3000);
    for (const auto& [forma, fin, tarifas] : casos) {
        empleado.reglas.forma = forma;
        // With everything up to the end already paid, no day is left to work out and just the
        // rates matter, even where the end falls before the fixture's start.
        empleado.ultimoPago = periodo.fin = fin;
        EXPECT_EQ(Celdas(18, 19), tarifas) << Nombre(forma);
    }

    empleado.horario = {};
    empleado.reglas.forma = kDiaria;
    EXPECT_EQ(Celdas(19, 19), "0.0000");
    empleado.reglas = {.automatico = false, .porDia = Moneda(310), .porHora = Moneda(41)};
    EXPECT_EQ(Celdas(18, 20), "310.0000 41.0000 Fijo");
}

TEST_F(Pago, Retardos) {
    struct Caso {
        int entrada, salida;
        ReglasDePago reglas;
        QString cuentas;
    };
    const ReglasDePago habituales{.tolerancia = {.retardo = 15, .falta = 45}};
    const ReglasDePago sinRetardo{.tolerancia = {.retardo = 15, .falta = 45}, .perdonaRetardo = true};
    const ReglasDePago sinFalta{.tolerancia = {.retardo = 15, .falta = 45}, .perdonaFalta = true};
    // Reaching a limit is enough: 14 minutes late is nothing, 15 is a late arrival, 45 is an
    // absence as well. A limit of zero switches its count off. Lateness is forgiven if it is made
    // up at the end of the day, to the minute, and each flag covers its own range: perdonaRetardo
    // does not help at 50 minutes, nor perdonaFalta at 20.
    const Caso casos[]{{814, 1600, habituales, "0 0 0:00"},
                       {815, 1700, habituales, "1 0 0:15"},
                       {845, 1700, habituales, "1 1 0:45"},
                       {905, 1600, {.tolerancia = {.retardo = 15, .falta = 90}}, "1 0 1:05"},
                       {905, 1600, {.tolerancia = {.retardo = 15}}, "1 0 1:05"},
                       {905, 1600, {.tolerancia = {.falta = 45}}, "0 0 0:00"},
                       {820, 1620, sinRetardo, "0 0 0:00"},
                       {820, 1619, sinRetardo, "1 0 0:20"},
                       {850, 1650, sinRetardo, "1 1 0:50"},
                       {850, 1650, sinFalta, "0 0 0:00"},
                       {820, 1620, sinFalta, "1 0 0:20"}};
    for (const Caso& caso : casos) {
        Empieza(kOchoHoras);
        Marca(6, {caso.entrada, caso.salida});
        empleado.reglas = caso.reglas;
        EXPECT_EQ(Celdas(9, 10) + ' ' + Celdas(16, 16), caso.cuentas) << &caso - casos;
    }
}

TEST_F(Pago, SigueDesdeElUltimoDiaPagado) {
    Empieza(kOchoHoras);
    Marca(2, {800, 1600});
    Marca(9, {800, 1600});
    Da("AE", 30, 30);
    // Days count from the one after the last payment, even before the period starts: paid up to
    // the 1st, the 2nd and 3rd come in and make 7. Once the whole period is paid, the bonus of 30
    // is not paid either.
    const std::pair<QDate, QString> casos[]{
        {QDate(), "5 1 230.00"}, {Julio(1), "7 2 430.00"}, {Julio(9), "1 0 30.00"}, {Julio(12), "0 0 0.00"}};
    for (const auto& [ultimoPago, esperado] : casos) {
        empleado.ultimoPago = ultimoPago;
        EXPECT_EQ(Celdas(3, 4) + ' ' + Celdas(31, 31), esperado);
    }
}

TEST_F(Pago, UnPermisoDesconocidoNoEsFaltaYElNetoNoBajaDeCero) {
    Empieza(kOchoHoras);
    Marca(6, {800, 1600});
    Falta(TipoPermiso::kOtro, 7, 8, 100);
    Da("DE", 350, 350);
    // The two absences are the 9th and 10th; the days of unknown leave are neither absences nor
    // paid. The net would be 200 - 350, and shows as zero.
    EXPECT_EQ(Dias(), "5 1 0 0 0 2 0 0");
    EXPECT_EQ(Celdas(12, 12), "24:00");
    EXPECT_EQ(Celdas(27, 31), "200.00 200.00 0.00 350.00 0.00");
}

TEST_F(Pago, UnImporteFueraDeRangoFalla) {
    Empieza(kOchoHoras);
    empleado.reglas = {.automatico = false, .porHora = Moneda(INT_MAX), .factorExento = Moneda(INT_MAX)};
    EXPECT_THROW(Importes(), std::runtime_error);
}

}  // namespace
