/*
 * Exercises the weekly schedule editor by typing times, switching days on and off and saving, then
 * reads the stored rows back. Del finds a control by weekday and name, Teclea types into it, and
 * Turnos returns a schedule as one text line per day. Times are hhmm numbers, so 15 means 00:15.
 */
#include <QTest>
#include <QTimeEdit>

#include "controls/Escritorio.h"
#include "core/Horarios.h"
#include "personnel/frmHorarios.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

using testing::ElementsAre;

namespace {

const QString kGuardados = "Los cambios han sido guardados.";

class Horarios : public ConAmbosMotores {
protected:
    static QWidget& Editor() { return *AbreHija<frmHorarios>(); }

    template <class Tipo = QWidget>
    static Tipo* Del(Qt::DayOfWeek dia, const QString& nombre) {
        // The same name occurs once per day, so this relies on the days being created from Monday
        // to Sunday: Qt counts Monday as 1, hence the subtraction.
        return Editor().findChildren<Tipo*>(nombre).at(dia - 1);
    }

    static void Teclea(Qt::DayOfWeek dia, const QString& nombre, const QString& hhmm) {
        Del(dia, nombre)->setFocus(Qt::TabFocusReason);
        // Typing starts at the hours; after two digits QTimeEdit moves on to the minutes, so
        // "2345" fills both.
        Del<QTimeEdit>(dia, nombre)->setSelectedSection(QTimeEdit::HourSection);
        QTest::keyClicks(Del(dia, nombre), hhmm);
    }

    static QStringList Turnos(int idHorario) {
        return Consulta(
            "SELECT iDiaEnt, iHoraEnt, iDiaSal, iHoraSal, iDiaSalCom, iHoraSalCom, iDiaEntCom, iHoraEntCom, "
            "iActivo FROM DETHORARIO WHERE idHorario = ? ORDER BY iDiaEnt",
            {idHorario});
    }

    Guion guion;
};
EN_AMBOS_MOTORES(Horarios);

TEST_P(Horarios, UnTurnoDeNocheConNombreRepetido) {
    const QStringList delOtro = Turnos(AltaHorario("Velador's"));
    CargaCacheHorarios();

    Escribe(Editor(), "txtNombre", "Velador's");
    Teclea(Qt::Monday, "txtEntrada", "2200");
    Teclea(Qt::Monday, "txtSalida", "0600");
    Teclea(Qt::Monday, "txtSaleCom", "2345");
    Teclea(Qt::Monday, "txtEntraCom", "0015");
    // Copies Monday before any day label is changed, so the other days start with leaving and
    // entering on the same day.
    Pulsa(Editor(), "cmdIgual");
    // Each double click switches the leaving day between the same day and the next. Sunday wraps
    // from 7 to 1, and Friday, clicked twice, is back at 5.
    for (const auto dia : {Qt::Monday, Qt::Sunday, Qt::Friday, Qt::Friday}) {
        QTest::mouseDClick(Del(dia, "lblDiaSalida"), Qt::LeftButton);
    }
    QTest::mouseDClick(Del(Qt::Monday, "lblDiaEntraCom"), Qt::LeftButton);
    // Switches Saturday off; its times are still stored, with a final 0 for inactive.
    Del<QPushButton>(Qt::Saturday, "pnlDia")->click();
    EXPECT_FALSE(Del(Qt::Saturday, "txtEntrada")->isVisible());
    Retrata(Editor());
    guion.Atencion(kGuardados);
    Pulsa(Editor(), "cmdGuardar");

    EXPECT_EQ(Turnos(1), delOtro);
    EXPECT_THAT(Turnos(2), ElementsAre("1|2200|2|600|1|2345|2|15|1", "2|2200|2|600|2|2345|2|15|1",
                                       "3|2200|3|600|3|2345|3|15|1", "4|2200|4|600|4|2345|4|15|1",
                                       "5|2200|5|600|5|2345|5|15|1", "6|2200|6|600|6|2345|6|15|0",
                                       "7|2200|1|600|7|2345|7|15|1"));

    // The editor is back at a new schedule.
    guion.Atencion(kGuardados);
    Pulsa(Editor(), "cmdGuardar");
    EXPECT_EQ(Turnos(3).value(5), "6|800|6|1700|6|0|6|0|1");
    Pulsa(Editor(), "cmdSalir");
    // From 22:00 to 06:00 is 8 hours, and the meal from 23:45 to 00:15 takes 30 minutes, which
    // leaves 7:30.
    EXPECT_EQ(HorasProgramadas(Hoy(), 2), Hora(730));
}

TEST_P(Horarios, RenombrarNoTocaLosTurnos) {
    AltaHorario("Noche", kTurnoDeNoche);
    // A time edit cannot show 24:00, so this value survives only if untouched days are not
    // rewritten from the controls.
    Sql("UPDATE DETHORARIO SET iHoraSal = 2400, iDiaSal = 2 WHERE iDiaEnt = 2");
    const QStringList antes = Turnos(1);
    // The copy was taken before this deletion. On saving, the absent third day is added as an
    // inactive one with default times, and the rest must equal the copy.
    Sql("DELETE FROM DETHORARIO WHERE iDiaEnt = 3");

    Elige(Editor(), "lstHorarios", "Noche");
    EXPECT_EQ(Del<QLabel>(Qt::Monday, "lblDiaSalida")->text(), "Mar");
    Escribe(Editor(), "txtNombre", "Nocturno");
    guion.Atencion(kGuardados);
    Pulsa(Editor(), "cmdGuardar");
    EXPECT_THAT(Consulta("SELECT cHorario FROM HORARIOS"), ElementsAre("Nocturno"));
    EXPECT_EQ(Turnos(1), antes.first(2) << "3|800|3|1700|3|0|3|0|0" << antes.sliced(3));
}

TEST_P(Horarios, UnFalloNoGuardaNadaNiPierdeLoEscrito) {
    AltaHorario("Diurno");
    RechazaEscrituras("DETHORARIO");
    Escribe(Editor(), "txtNombre", "Mixto");
    guion.Error("No se logró guardar el horario.");
    Pulsa(Editor(), "cmdGuardar");
    // The schedule's name goes to another table than its days, so a failure in the days must undo
    // the new name too.
    EXPECT_THAT(Consulta("SELECT cHorario FROM HORARIOS"), ElementsAre("Diurno"));

    Sql("DROP TABLE DETHORARIO");
    guion.Error(kFalloAlLeer);
    Elige(Editor(), "lstHorarios", "Diurno");
    // The list returns to the new schedule, because the one chosen could not be loaded, and the
    // typed name stays.
    EXPECT_EQ(Texto(Editor(), "lstHorarios"), " Nuevo Horario ...");
    EXPECT_EQ(Texto(Editor(), "txtNombre"), "Mixto");
}

TEST_P(Horarios, UnHorarioSinRenglonesSeMuestraComoDescanso) {
    const int idHorario = AltaHorario("Temporada");
    Sql("DELETE FROM DETHORARIO WHERE idHorario = ?", {idHorario});

    Elige(Editor(), "lstHorarios", "Temporada");
    EXPECT_EQ(Texto(Editor(), "txtNombre"), "Temporada");
    EXPECT_FALSE(Del(Qt::Monday, "txtEntrada")->isVisible());
    guion.Atencion(kGuardados);
    Pulsa(Editor(), "cmdGuardar");
    EXPECT_THAT(Consulta("SELECT cHorario FROM HORARIOS"), ElementsAre("Temporada"));
    // With no rows to read, each day counts as a day off, and saving writes them as inactive.
    EXPECT_EQ(Turnos(idHorario).value(0), "1|800|1|1700|1|0|1|0|0");
}

}  // namespace
