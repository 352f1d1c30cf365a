// From an empty folder to the second payday, through the forms alone: nothing here writes or reads the
// database. Every figure was worked out by hand.

#include <QTabWidget>
#include <QTcpServer>
#include <QTimeEdit>

#include "app/Inicio.h"
#include "support/Formas.h"
#include "support/Instalacion.h"
#include "support/Movil.h"
#include "support/SensorVirtual.h"
#include "system/Oficinista.h"

namespace {

using testing::ElementsAre;

// The same pair creates the account and opens every session, including the one after the restart,
// so the second login also shows that the account was kept.
const QString kUsuario = "JEFA";
const QString kPassword = "Piñata7";

// The way each one checks in drives two places. ContrataAlPersonal enrolls a finger only for
// kHuella and marks chkSinHuella only for kClave. Checa then types the number, types it with a
// finger waiting, or goes through the web port.
struct Empleado {
    QString numero;
    QString nombre;
    QString apellidos;
    enum { kClave, kHuella, kMovil } checaCon;

    // Must match the text of the employee list, as in "Mora, Luis", because EnElExpediente picks
    // the row by it. The payroll rows write the name without the comma.
    QString EnLaLista() const { return apellidos + ", " + nombre; }
};

const Empleado kAna{"101", "Ana", "Ávila Muñoz", Empleado::kClave};
const Empleado kLuis{"102", "Luis", "Mora", Empleado::kHuella};
const Empleado kZoe{"103", "Zoe", "O'Farrill", Empleado::kMovil};
constexpr int kDedoDeLuis = 1;

// Of 2015. The 2nd is a Monday.
QDate Marzo(int dia) {
    return {2015, 3, dia};
}

// Takes the time as one decimal number: 1930 gives 1930 / 100 = 19 hours and 1930 % 100 = 30
// minutes. Write 900, not 0900, since a leading zero makes a C++ literal octal. The clock stays
// there until the next call.
void SonLas(int hhmm, int dia) {
    FijaReloj(QDateTime(Marzo(dia), QTime(hhmm / 100, hhmm % 100)));
}

// Looks for a piece of the text, case included, so a long page can be checked by the lines that
// matter. The second string is what a failure prints.
MATCHER_P(Dice, texto, std::string("says ") + texto) {
    return arg.contains(texto);
}

// Everyone earns 2,150 for a week of 40 hours: 430 a day, 53.75 an hour.
const QStringList kPrimeraNomina{
    // 20 minutes late once: 39.6667 x 53.75 = 2,132.0851, less a third of her loan.
    "101|Ávila Muñoz Ana|5|5|0|0|0|0|1|0|40:00|40:00|39:40|0:00|0:00|0:20|2,150.00|430.0000|53.7500|Auto|"
    "0.00|0.00|2,132.09|0.00|0.00|0.00|2,132.09|2,132.09|0.00|333.33|1,798.76",
    // Three days of work and two of paid vacation.
    "102|Mora Luis|5|3|2|0|0|0|0|0|40:00|24:00|24:00|0:00|0:00|0:00|2,150.00|430.0000|53.7500|Auto|"
    "0.00|0.00|1,290.00|860.00|0.00|0.00|2,150.00|2,150.00|0.00|0.00|2,150.00",
    // One absence, and 3:30 over her other 32 hours: 2 x 107.50 and 1.5 x 161.25 = 241.875.
    "103|O'Farrill Zoe|5|4|0|0|0|1|0|0|40:00|32:00|35:30|2:00|1:30|0:00|2,150.00|430.0000|53.7500|Auto|"
    "215.00|241.88|1,720.00|0.00|0.00|0.00|1,935.00|1,961.88|0.00|0.00|2,176.88",
    "3|T O T A L E S|15|12|2|0|0|1|1|0|120:00|96:00|99:10|2:00|1:30|0:20|6,450.00|1,290.0000|161.2500||"
    "215.00|241.88|5,142.09|860.00|0.00|0.00|6,217.09|6,243.97|0.00|333.33|6,125.64"};

// Covers the 9th to the 15th. Luis's vacation runs from the 5th to the 9th, so only its Monday
// falls here: 430 worked and 430 of vacation. The net total is 96.67 + 860.00 + 376.25 = 1,332.92.
const QStringList kSegundaNomina{
    // One day of work, less the second third of her loan.
    "101|Ávila Muñoz Ana|5|1|0|0|0|4|0|0|40:00|8:00|8:00|0:00|0:00|0:00|2,150.00|430.0000|53.7500|Auto|"
    "0.00|0.00|430.00|0.00|0.00|0.00|430.00|430.00|0.00|333.33|96.67",
    // The last day of his vacation and one of work.
    "102|Mora Luis|5|1|1|0|0|3|0|0|40:00|8:00|8:00|0:00|0:00|0:00|2,150.00|430.0000|53.7500|Auto|"
    "0.00|0.00|430.00|430.00|0.00|0.00|860.00|860.00|0.00|0.00|860.00",
    // One day, an hour late, which also counts as an absence for lateness: 7 x 53.75.
    "103|O'Farrill Zoe|5|1|0|0|0|4|1|1|40:00|8:00|7:00|0:00|0:00|1:00|2,150.00|430.0000|53.7500|Auto|"
    "0.00|0.00|376.25|0.00|0.00|0.00|376.25|376.25|0.00|0.00|376.25",
    "3|T O T A L E S|15|3|1|0|0|11|1|1|120:00|24:00|23:00|0:00|0:00|1:00|6,450.00|1,290.0000|161.2500||"
    "0.00|0.00|1,236.25|430.00|0.00|0.00|1,666.25|1,666.25|0.00|333.33|1,332.92"};

// Each method is one step of a single long test, not a test of its own. What a step leaves in the
// program, the clock or an open window is what later steps start from, so moving or dropping one
// changes the figures expected further on.
class Recorrido : public ConAmbosMotores, protected Oficinista {
protected:
    // The folder stays empty, but for the address of the server.
    void SetUp() override {
        // The server is asked about only when the case is for PostgreSQL. Without one that case is
        // skipped, not failed, and the other engine still runs.
        if (GetParam() == Motor::PostgreSQL && !UsaPostgreSQL()) {
            GTEST_SKIP() << "Run through ./test or scripts/with-postgres.";
        }
    }

    // The first day.

    void CreaLaPrimeraCuentaYEntra() {
        // Scripted before the start because the form has to be answered while ArrancaYEntra is
        // still running. The notice is queued inside the handler, ahead of the press that brings
        // it up.
        guion.Dialogo("frmABCUsuarios", [this](QWidget& cuenta) {
            Llena(cuenta,
                  {{"txtUsuario", kUsuario}, {"txtPassword", kPassword}, {"txtPassword2", kPassword}});
            guion.Atencion("El usuario se ha agregado.");
            Pulsa(cuenta, "cmdAceptar");
        });
        ArrancaYEntra();
    }

    // Serves both the first start and the restart. Main has to succeed before there is a login
    // window to look for.
    void ArrancaYEntra() {
        ASSERT_TRUE(Main({}));
        // Any free port.
        giPuertoWeb = 0;
        QWidget& login = ALaVista("frmRazozu");
        Llena(login, {{"txtUsuario", kUsuario}, {"txtPassword", kPassword}});
        Pulsa(login, "cmdAceptar");
    }

    // The two texts typed here come back later. "Área" heads the department in the attendance
    // sheet, as "ÁREA: Panadería", and "pase con Rosa" ends the message that a late arrival reads
    // at the terminal.
    void Configura() {
        QWidget& ajustes = Abre("mnuConfig", "frmConfig");
        Pulsa(ajustes, "optTH");
        Marca(ajustes, "chkVoz", false);
        Marca(ajustes, "chkFoto", false);
        Llena(ajustes, {{"txtDepto", "Área"}, {"txtRetardo", "pase con Rosa"}});
        guion.Atencion("La configuración se ha actualizado.");
        Pulsa(ajustes, "cmdAceptar");
    }

    // One entry goes into each catalog, and that matters: ContrataAlPersonal picks no position,
    // department or supervisor, yet expects these three in every row of the employee list.
    void LlenaLosCatalogos() {
        Agrega(Abre("mnuPuestos", "frmPuestos"), "frmABCPuestos", "El puesto se ha agregado.",
               [](QWidget& puesto) { Escribe(puesto, "txtPuesto", "Hornero"); });
        // The name field of the department form is called txtPuesto too, the same as in the form
        // for positions.
        Agrega(Abre("mnuDeptos", "frmDep"), "frmABCDepto", "El departamento se ha agregado.",
               [](QWidget& depto) { Escribe(depto, "txtPuesto", "Panadería"); });
        Agrega(Abre("mnuSupervisores", "frmSupervisor"), "frmABCsupervisor", "El supervisor se ha agregado.",
               [](QWidget& supervisor) { Escribe(supervisor, "txtSupervisor", "Rosa Díaz"); });
    }

    // Eight hours a day, from Monday to Friday.
    void DefineElHorario() {
        QWidget& horario = Abre("mnuHorarios", "frmHorarios");
        Escribe(horario, "txtNombre", "Diurno");
        // From 9 to 14 and from 15 to 18 is 5 + 3 = 8 hours. The hour for the meal is taken off
        // even when nobody checks it: 9:00 to 18:00 alone still counts as 8:00.
        for (const auto& [delLunes, hora] :
             {std::pair("txtEntrada", 9), {"txtSaleCom", 14}, {"txtEntraCom", 15}, {"txtSalida", 18}}) {
            Control<QTimeEdit>(horario, delLunes).setTime({hora, 0});
        }
        // Monday's hours go to the other days first. Only then are the last two days, Saturday and
        // Sunday, turned into days of rest, which leaves the 5 x 8 = 40 hours that the payroll
        // expects.
        Pulsa(horario, "cmdIgual");
        for (QPushButton* descanso : horario.findChildren<QPushButton*>("pnlDia").last(2)) descanso->click();
        guion.Atencion("Los cambios han sido guardados.");
        Pulsa(horario, "cmdGuardar");
    }

    // Overtime is paid from the first hour: two at double, the rest at triple.
    void DefineLaCategoria() {
        // The wage is typed with its thousands comma, as a person would. Over five days of eight
        // hours it gives 2,150 / 5 = 430 a day and 430 / 8 = 53.75 an hour, the base of every
        // amount in both payrolls.
        const auto obreros = [](QWidget& categoria) {
            Llena(categoria, {{"txtCveSueldo", "OB"},
                              {"txtDescSueldo", "Obreros"},
                              {"txtSueldo", "2,150"},
                              {"txtHoraExtraLim", "1"},
                              {"txtHoraExtraMin", "2"}});
            Elige(categoria, "cboFormaPago", "Semanal");
        };
        // This form is saved with cmdGuardar, so the button is named here, unlike in the other
        // calls to Agrega.
        Agrega(Abre("mnuCategorias", "frmCategorias"), "frmSueldo", "La categoría se ha agregado.", obreros,
               "cmdGuardar");
    }

    void ContrataAlPersonal() {
        QWidget& lista = Abre("mnuPersonal", "frmPersonal");
        // Hired from 103 down to 101, while the list is expected from 101 up, so the order of the
        // rows cannot come from the order of entry.
        for (const Empleado& empleado : {kZoe, kLuis, kAna}) {
            Agrega(lista, "frmABCPersonal", "La persona se ha agregado al sistema.", [&](QWidget& ficha) {
                Llena(ficha, {{"txtNumero", empleado.numero},
                              {"txtNombre", empleado.nombre},
                              {"txtApellidos", empleado.apellidos},
                              {"txtRFC", "RFC" + empleado.numero}});
                // Zoe stays unmarked although no finger is enrolled for her. In the list below
                // only Luis has "Si".
                Marca(ficha, "chkSinHuella", empleado.checaCon == Empleado::kClave);
                if (empleado.checaCon != Empleado::kHuella) return;
                // The finger has to be waiting before the button is pressed, because the press
                // opens the reader's dialog and the reading happens inside it.
                PondraElDedo(Dedo(kDedoDeLuis));
                Pulsa(ficha, "cmdHuella");
            });
        }
        EXPECT_THAT(Renglones(lista),
                    ElementsAre("101|Ávila Muñoz, Ana|No|Diurno|Obreros|Hornero|Panadería|Rosa Díaz",
                                "102|Mora, Luis|Si|Diurno|Obreros|Hornero|Panadería|Rosa Díaz",
                                "103|O'Farrill, Zoe|No|Diurno|Obreros|Hornero|Panadería|Rosa Díaz"));
    }

    // At the terminal.

    void PondraElDedo(const QImage& dedo) {
        // Only queues the finger: it reaches the sensor when formMain opens, both when enrolling
        // and when checking in. The image is captured by value because the handler runs after this
        // method has returned.
        guion.Dialogo("formMain", [this, dedo](QWidget&) { sensor.Pon(dedo); });
    }

    // Looked up on each call instead of kept, since ApagaYVuelveAEntrar deletes the window and a
    // stored reference would dangle.
    static QWidget& Terminal() { return ALaVista("frmRiduzevi"); }
    static void AbreElTerminal() { Abre("mnuPrueba", "frmRiduzevi"); }

    // Gives the name line of the screen.
    static QString Teclea(const QString& numero) {
        QWidget& terminal = Terminal();
        // The carriage return at the end acts as the Enter key and submits the number. The label
        // is read right after, and holds either the employee's name or the reason for the refusal,
        // as NadieChecaPorLuis expects.
        QTest::keyClicks(&Control<QLineEdit>(terminal, "txtEntrada"), numero + '\r');
        return Texto(terminal, "pnlNombre");
    }

    // Nobody says whether a check is an entry or an exit; only the clock and the earlier checks
    // tell. Give each person's hours of a day in ascending order. Different people may overlap, so
    // the clock does go back between calls.
    void Checa(const Empleado& empleado, int dia, std::initializer_list<int> horas) {
        for (const int hora : horas) {
            SonLas(hora, dia);
            // Luis was enrolled with Dedo and checks in with DedoMovido of the same number, so the
            // match does not rest on an identical image.
            if (empleado.checaCon == Empleado::kHuella) PondraElDedo(DedoMovido(kDedoDeLuis));
            const QString respuesta =
                empleado.checaCon == Empleado::kMovil
                    ? ChecaPorMovil(Control<QTcpServer>(Terminal(), "wsWeb").serverPort(), empleado.numero)
                    : Teclea(empleado.numero);
            EXPECT_TRUE(respuesta.contains(empleado.nombre)) << dia << ' ' << hora << ": " << respuesta;
        }
    }

    // The gaps are deliberate. Zoe misses Monday, Ana forgets to check out on the 4th, and Luis is
    // away on the 5th and 6th. Zoe's late exits, 20:00 and 19:30, give 10:00 and 9:30 hours, which
    // is 2:00 + 1:30 = 3:30 over her days of eight.
    void TrabajanLaPrimeraSemana() {
        Checa(kAna, 2, {900, 1400, 1500, 1800});
        Checa(kLuis, 2, {900, 1800});

        Checa(kAna, 3, {920});
        // Read before the next check, while the screen still shows the answer to the arrival at
        // 9:20.
        EXPECT_THAT(Texto(Terminal(), "pnlTexto"), Dice("usted ha llegado tarde pase con Rosa"));
        Checa(kAna, 3, {1800});
        Checa(kLuis, 3, {900, 1800});
        Checa(kZoe, 3, {900, 2000});

        Checa(kAna, 4, {900});
        Checa(kLuis, 4, {900, 1800});
        Checa(kZoe, 4, {900, 1930});

        for (const int dia : {5, 6}) {
            Checa(kAna, dia, {900, 1800});
            Checa(kZoe, dia, {900, 1800});
        }
    }

    // Uses another finger with Luis's number, on a day when he has no checks. It calls Teclea
    // directly because Checa would expect his name. The refusal must leave no record: the reports
    // expect plain vacation for him that Friday.
    void NadieChecaPorLuis() {
        SonLas(900, 6);
        PondraElDedo(Dedo(kDedoDeLuis + 1));
        EXPECT_EQ(Teclea(kLuis.numero), "Su huella NO corresponde");
    }

    // One day each. Luis comes on Tuesday because Monday is still vacation. Zoe arrives at 10:00,
    // an hour late, so 10:00 to 18:00 less the meal gives her 7 hours.
    void TrabajanPocoLaSegundaSemana() {
        Checa(kAna, 9, {900, 1800});
        Checa(kLuis, 10, {900, 1800});
        Checa(kZoe, 13, {1000, 1800});
    }

    // In the office.

    void AgregaLaSalidaQueAnaOlvido() {
        QWidget& lista = Busca("mnuRegistro", "frmRepRegistro", Marzo(4), Marzo(4));
        // Before the correction the 4th has Ana's entry alone, plus an entry and an exit for both
        // Luis and Zoe: 1 + 2 + 2 = 5.
        EXPECT_EQ(Renglones(lista).size(), 5);
        Agrega(lista, "frmABCReg", "El registro a sido agregado.", [](QWidget& registro) {
            Llena(registro, {{"txtNumEmp", kAna.numero}, {"txtHora", "1800"}});
            Escribe(registro, "dteFecha", Marzo(4));
            Elige(registro, "cboTipoReg", "Salida");
        });
        EXPECT_THAT(
            Renglones(lista),
            testing::Contains("04/03/2015|101|Ana Ávila Muñoz|18:00|Salida|Diurno|Panadería|Rosa Díaz"));
    }

    // Works the list that a button of the employee list opens.
    void EnElExpediente(const Empleado& empleado, const QString& boton, const QString& lista,
                        const Uso& uso) {
        QWidget& personal = Abre("mnuPersonal", "frmPersonal");
        Elige(personal, "grdDatos", empleado.EnLaLista());
        // The script for the list is queued before the button is pressed, since the list is worked
        // while that press is still being handled.
        guion.Dialogo(lista, uso);
        Pulsa(personal, boton);
    }

    // The range crosses a weekend and the end of the pay period on purpose. Thursday and Friday
    // are paid in the first week and Monday in the second: 2 x 430 = 860, then 430.
    void DaVacacionesALuis() {
        EnElExpediente(kLuis, "cmdVacaciones", "frmFaltoPor", [this](QWidget& lista) {
            Agrega(lista, "frmABCFaltoPor", "El registro se ha agregado.", [](QWidget& vacaciones) {
                Escribe(vacaciones, "dteInicio", Marzo(5));
                Escribe(vacaciones, "dteFin", Marzo(9));
                Escribe(vacaciones, "txtObs", "Boda");
            });
        });
    }

    // The note explains the absence but does not excuse it. The 2nd still shows as FALTÓ in the
    // reports and counts as one absence in the payroll.
    void AnotaLaFaltaDeZoe() {
        Agrega(Abre("mnuAnotaciones", "frmAnotaciones"), "frmABCAnotacion", "La anotación se ha agregado.",
               [](QWidget& nota) {
                   Escribe(nota, "dteFecha", Marzo(2));
                   Llena(nota, {{"txtNumEmp", kZoe.numero}, {"txtNota", "No avisó"}});
               });
    }

    // Both the catalog of types and an employee's own list have this tab control. Switching to its
    // second tab first makes the addition a deduction. It returns the same widget so that it can
    // be wrapped around the argument of Agrega.
    static QWidget& SusDescuentos(QWidget& lista) {
        Control<QTabWidget>(lista, "tabAD").setCurrentIndex(1);
        return lista;
    }

    // The type has to exist before the loan. The loan form is given only the total and the number
    // of payments, so PRE must remain the only deduction type. Each payment is 1000 / 3 = 333.33.
    void PrestaMilPesosAAna() {
        Agrega(SusDescuentos(Abre("mnuAbonoDesc", "frmDescuentos")), "frmABCAD",
               "El descuento se ha agregado.", [](QWidget& tipo) {
                   Llena(tipo, {{"txtCveAD", "PRE"}, {"txtDescAD", "Préstamo"}});
                   Pulsa(tipo, "optTipoE");
               });
        EnElExpediente(kAna, "cmdAbonosDesc", "frmAbonoDesc", [this](QWidget& lista) {
            Agrega(SusDescuentos(lista), "frmABCabonoDesc", "El registro se ha agregado.",
                   [](QWidget& prestamo) {
                       Llena(prestamo, {{"txtTotalDescuento", "1000"}, {"txtNumPagos", "3"}});
                   });
        });
    }

    // The reports.

    static QString LeeYCierraElReporte() {
        // The text is taken before closing, while the viewer is still there. Closing it lets the
        // next report be found under the same window name without confusion.
        QWidget& visor = ALaVista("frmReporte");
        const QString pagina = Pagina(visor);
        visor.close();
        return pagina;
    }

    void RevisaLaHojaDeAsistencias() {
        Busca("mnuRepPersonal", "frmRepAsistencias", Marzo(2), Marzo(8));
        // What comes before the first "EMPLEADO: " is the heading of the page, so mid(1) drops it.
        // The three sheets left are in order of number, and the size is asserted before they are
        // indexed.
        const QStringList hojas = LeeYCierraElReporte().split("EMPLEADO: ").mid(1);
        ASSERT_EQ(hojas.size(), 3);
        EXPECT_THAT(hojas[0], Dice("101 - Ávila Muñoz Ana SUPERVISOR: Rosa Díaz ÁREA: Panadería"));
        EXPECT_THAT(hojas[0], Dice("09:20 18:00 Martes 3 de Marzo del 2015 07:40 0:20"));
        // Shows that the exit added in the office counts like one made at the terminal.
        EXPECT_THAT(hojas[0], Dice("09:00 18:00 Miércoles 4 de Marzo del 2015 08:00"));
        EXPECT_THAT(hojas[1], Dice("Jueves 5 de Marzo del 2015 VACACIONES"));
        EXPECT_THAT(hojas[2], Dice("Lunes 2 de Marzo del 2015 FALTÓ *"));
        EXPECT_THAT(hojas[2], Dice("02/03/2015 No avisó"));
    }

    void RevisaLosRetardos() {
        QStringList renglones = Renglones(Busca("mnuRetardos", "frmRepRetardos", Marzo(2), Marzo(6)));
        // Cells break their text over several lines. Simplified turns each run of white space into
        // one space, and the replacement drops the space left before a bar, so a row compares as a
        // single line.
        for (QString& renglon : renglones) renglon = renglon.simplified().replace(" |", "|");
        // A day without checks for the meal: question marks take the place of its two times, and
        // the hour is still discounted.
        const QString normal = "|09:00- :? :? -18:00 LAB: 08:00";
        EXPECT_THAT(renglones,
                    ElementsAre("101|Ávila Muñoz Ana|Panadería|Rosa Díaz|09:00-14:00 15:00-18:00 LAB: 08:00|"
                                "09:20- :? :? -18:00 LAB: 07:40 RE: 00:20" +
                                    normal.repeated(3),
                                "102|Mora Luis|Panadería|Rosa Díaz" + normal.repeated(3) +
                                    "|VACA- CIONES|VACA- CIONES",
                                "103|O'Farrill Zoe|Panadería|Rosa Díaz|FALTÓ * NOTA|"
                                "09:00- :? :? -20:00 LAB: 10:00|09:00- :? :? -19:30 LAB: 09:30" +
                                    normal.repeated(2)));
    }

    // The search ends on the 8th, yet the vacation is listed with its own end, the 9th. Employees
    // with nothing to report get a line as well.
    void RevisaLasVacaciones() {
        Busca("mnuRepVacIncPerm", "frmRepVac", Marzo(2), Marzo(8));
        EXPECT_THAT(LeeYCierraElReporte(), Dice("101 Ávila Muñoz Ana No se cuenta con permisos. "
                                                "102 Mora Luis 05/03/2015 09/03/2015 Vacaciones 100.00 Boda "
                                                "103 O'Farrill Zoe No se cuenta con permisos."));
    }

    // Payday.

    static QStringList Calcula(QDate desde, QDate hasta) {
        // Leaves the payroll window open. CierraElPeriodo and NoLaPagaDosVeces work on that
        // window, so a call to this has to come before them.
        Busca("mnuRepSueldos", "frmRepSueldos", desde, hasta);
        return Renglones(ALaVista("frmRepDeSueldos"), "sprRep");
    }

    // Gives the page of receipts. There is no printer, so its dialog is cancelled.
    QString CierraElPeriodo() {
        // Filled from inside the handler, which captures it by reference. That works because the
        // handlers run during the press of cmdEdoCta below, before this method returns.
        QString pagina;
        guion.Dialogo("frmImpRecibos", [](QWidget& opciones) { Pulsa(opciones, "cmdAceptar"); });
        guion.Dialogo("frmRecibosPago", [&](QWidget& recibos) {
            pagina = Pagina(recibos);
            // Queued in the order in which they appear: the question, the print dialog and the
            // notice. Cancelling the printer does not stop the closing, as the notice shows.
            guion.Pregunta("Cerrar periodo", "Al imprimir los recibos*", QMessageBox::Yes)
                .Dialogo("QPrintDialog", [](QWidget&) {})
                .Caja(QMessageBox::Warning, "Periodo cerrado", "El periodo se ha cerrado correctamente.");
            Pulsa(recibos, "cmdImprimir");
            // Waits up to 120,000 ms, two minutes, for the receipts window to close, which it may
            // do some time after the press has returned.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !recibos.isVisible(); }, 120'000));
        });
        Pulsa(ALaVista("frmRepDeSueldos"), "cmdEdoCta");
        EXPECT_FALSE(Ventana("frmRepDeSueldos"));
        return pagina;
    }

    void PagaLaPrimeraSemana() {
        EXPECT_EQ(Calcula(Marzo(2), Marzo(8)), kPrimeraNomina);
        // Kept to compare with the copy that the archive shows after the second payday.
        primerosRecibos = CierraElPeriodo();
        // The separator holds the dates of the period, year first: 150302 is the 2nd and 150308
        // the 8th of March 2015. Empty pieces are skipped so that only the three receipts remain.
        const QStringList recibos = primerosRecibos.split("S150302150308", Qt::SkipEmptyParts);
        ASSERT_EQ(recibos.size(), 3);
        EXPECT_THAT(recibos[0],
                    Dice("R.F.C.: RFC101 Faltas: 0 C.U.R.P.: Sueldo por hora: 53.7500 Departamento: "
                         "Panadería Periodo del: 02/03/2015 Puesto: Hornero Al: 08/03/2015"));
        EXPECT_THAT(recibos[0],
                    Dice("REGISTRADAS 2,132.09 PRE Préstamo 333.33 Total de percepciones: 2,132.09 "
                         "Neto a pagar: 1,798.76 Total de deducciones: 333.33"));
        EXPECT_THAT(recibos[1], Dice("REGISTRADAS 1,290.00 VACACIONES 860.00 Total de percepciones: 2,150.00 "
                                     "Neto a pagar: 2,150.00"));
        EXPECT_THAT(recibos[2],
                    Dice("REGISTRADAS 1,720.00 HORAS EXTRAS EXCENTAS 215.00 HORAS EXTRAS GRABABLES "
                         "241.88 Total de percepciones: 2,176.88 Neto a pagar: 2,176.88"));
    }

    // The same dates can still be calculated after the closing, but the last field of the totals
    // row, the net pay, is zero and the button that closes the period is hidden.
    void NoLaPagaDosVeces() {
        EXPECT_EQ(Calcula(Marzo(2), Marzo(8)).last().section('|', -1), "0.00");
        EXPECT_FALSE(Control<QWidget>(ALaVista("frmRepDeSueldos"), "cmdEdoCta").isVisible());
    }

    // Only what the program stored survives this. No account form is scripted this time, since the
    // account already exists.
    void ApagaYVuelveAEntrar() {
        for (const char* ventana : {"frmRiduzevi", "mdiInicio"}) delete &ALaVista(ventana);
        ArrancaYEntra();
    }

    // Asked for from the first of the month, it still starts where the last closing ended.
    void PagaLaSegundaSemana() {
        // From the 1st to the 15th is fifteen days, not seven, hence the warning. The second
        // search, from the 9th to the 15th, expects the same rows and queues no warning.
        guion.Atencion("Su periodo en días no parece coincidir con una semana.*");
        EXPECT_EQ(Calcula(Marzo(1), Marzo(15)), kSegundaNomina);
        Despeja();
        EXPECT_EQ(Calcula(Marzo(9), Marzo(15)), kSegundaNomina);
        EXPECT_THAT(CierraElPeriodo(),
                    Dice("PRE Préstamo 333.33 Total de percepciones: 430.00 Neto a pagar: 96.67"));
    }

    // Two payments of 333.33 make 666.66, so 333.34 is still owed: the odd cent is left for the
    // last payment.
    void AAnaLeQuedaUnPago() {
        EnElExpediente(kAna, "cmdAbonosDesc", "frmAbonoDesc", [](QWidget& lista) {
            EXPECT_EQ(Renglones(lista, "grdDesc").first(),
                      "PRE|Préstamo|1,000.00|3.00|2.00|333.33|666.66|333.34");
        });
    }

    void ConsultaElArchivo() {
        QWidget& archivo = Abre("mnuConsPeriodos", "frmRepPagos");
        ASSERT_THAT(Renglones(archivo, "sprCorte"),
                    ElementsAre("02/03/2015|08/03/2015|Semanal", "09/03/2015|15/03/2015|Semanal"));
        // Clicks the first cell of a closing, as a person would, and gives the payroll it brings
        // up. The click goes to the viewport because that is the widget of a table view that
        // receives the mouse.
        const auto muestra = [&, &cortes = Control<QTableView>(archivo, "sprCorte")](int corte) {
            QTest::mouseClick(cortes.viewport(), Qt::LeftButton, {},
                              cortes.visualRect(cortes.model()->index(corte, 0)).center());
            return Renglones(archivo, "sprRep");
        };
        // The second closing is shown first, so that going back to the first has to change the
        // table. The first also has to be the last one selected, because the receipts compared
        // below are its own.
        EXPECT_EQ(muestra(1), kSegundaNomina);
        EXPECT_EQ(muestra(0), kPrimeraNomina);
        EXPECT_EQ(Pagina(archivo), primerosRecibos);
    }

    // Belongs to the test and not to the program's windows, so the same sensor serves before and
    // after the restart.
    SensorVirtual sensor;
    QString primerosRecibos;
};
EN_AMBOS_MOTORES(Recorrido);

TEST_P(Recorrido, DelPrimerDiaAlSegundoPago) {
    CreaLaPrimeraCuentaYEntra();
    Configura();
    LlenaLosCatalogos();
    DefineElHorario();
    DefineLaCategoria();
    ContrataAlPersonal();
    Despeja();

    AbreElTerminal();
    TrabajanLaPrimeraSemana();
    NadieChecaPorLuis();

    // Monday at 8:00, with the first week over and nobody in yet. The corrections that follow have
    // to come before the reports and the closing, because the expected figures include them.
    SonLas(800, 9);
    AgregaLaSalidaQueAnaOlvido();
    DaVacacionesALuis();
    AnotaLaFaltaDeZoe();
    PrestaMilPesosAAna();
    RevisaLaHojaDeAsistencias();
    RevisaLosRetardos();
    RevisaLasVacaciones();
    PagaLaPrimeraSemana();
    NoLaPagaDosVeces();

    // Restarting between the two paydays makes the second one depend on stored data: the vacation,
    // the loan and the end of the last closing.
    ApagaYVuelveAEntrar();
    AbreElTerminal();
    TrabajanPocoLaSegundaSemana();

    // The Monday after the second week, so that all its checks lie in the past when the payroll is
    // calculated.
    SonLas(800, 16);
    PagaLaSegundaSemana();
    AAnaLeQuedaUnPago();
    ConsultaElArchivo();
}

}  // namespace
